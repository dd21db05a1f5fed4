#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The desktop host's local notifications, kept in notifications.json in the data folder so that
// those that come due while the game is closed are shown at its next start.
class ScheduledNotifications {
public:
    struct Notification {
        int32_t id = 0;
        std::string text;
        std::chrono::system_clock::time_point due;
    };
    static constexpr const char* fileName = "notifications.json";
    // Bounds of what is kept: a notification's text is a line or two with an answer in it, and the
    // game keeps a handful. A file over its bound is not read; an entry over one is dropped.
    static constexpr size_t maxTextBytes = 4096;
    static constexpr size_t maxPending = 64;
    static constexpr uintmax_t maxFileBytes = 1u << 20;
    // The latest due time kept, in seconds since 1970: as far as the clock can count.
    static constexpr int64_t maxDueSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::duration::max()).count();

    // Reads the kept notifications; a missing or broken file holds none, and an entry that is not
    // readable or out of its bounds is dropped (both logged).
    explicit ScheduledNotifications(std::filesystem::path dataFolder);

    // Schedules a notification, replacing one with the same identifier; one past the bounds is
    // logged and not kept.
    void Schedule(int32_t id, std::string text, std::chrono::system_clock::time_point due);
    void Cancel(int32_t id);
    // Removes and returns the notifications due at `now`, earliest first.
    std::vector<Notification> TakeDue(std::chrono::system_clock::time_point now);

    const std::vector<Notification>& pending() const { return pending_; }

private:
    // Whether a notification is within the bounds, with room for it; logs one that is not.
    bool Keeps(int32_t id, std::string_view text, int64_t dueSeconds) const;
    void Save() const;

    std::filesystem::path file_;
    std::vector<Notification> pending_;
};

}  // namespace engine
