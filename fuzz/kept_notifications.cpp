// The desktop host's kept notifications file, read at start, then the due ones taken.
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "app/ScheduledNotifications.h"
#include "support/TempFolder.h"

// Puts each input in place of the kept file, builds the notifications object on that folder and
// takes what is due.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (spdlog::set_level(spdlog::level::off), true);
    static TempFolder folder;
    (void)quiet;
    // Truncation drops a longer previous input's tail; the stream closes before the constructor
    // below runs.
    std::ofstream(folder.path() / engine::ScheduledNotifications::fileName,
                  std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::ScheduledNotifications notifications(folder.path());
    // A fixed time instead of the clock's replays an input against the same moment.
    notifications.TakeDue(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)));
    return 0;
}
