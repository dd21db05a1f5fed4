// The check of a file left cleanly, made once the game runs: at once, the page having one thread.
#include <spdlog/spdlog.h>

#include "platform/store/Store.h"

namespace engine {

void Store::CheckInBackground() {
    if (checkedAtOpen_ || checkStarted_ || !db_) return;
    checkStarted_ = true;
    const std::string found = FindDamage(file_);
    if (found.empty()) return;
    spdlog::error("store: {} is damaged ({}); it is mended at the next start", file_.string(), found);
    damageFound_ = true;
}

bool Store::WaitForCheck() {
    return !damageFound_;
}

}  // namespace engine
