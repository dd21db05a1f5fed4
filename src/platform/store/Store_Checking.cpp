// The check of a file left cleanly, made once the game runs: on a thread of its own.
#include <spdlog/spdlog.h>

#include "platform/store/Store.h"

namespace engine {

void Store::CheckInBackground() {
    if (checkedAtOpen_ || checkStarted_ || !db_) return;
    checkStarted_ = true;
    checker_ = std::thread([this, file = file_] {
        const std::string found = FindDamage(file);
        if (found.empty()) return;
        spdlog::error("store: {} is damaged ({}); it is mended at the next start", file.string(), found);
        damageFound_ = true;
    });
}

bool Store::WaitForCheck() {
    if (checker_.joinable()) checker_.join();
    return !damageFound_;
}

}  // namespace engine
