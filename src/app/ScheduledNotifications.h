#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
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

    // Reads the kept notifications; a missing or broken file holds none (a broken one is logged).
    explicit ScheduledNotifications(std::filesystem::path dataFolder);

    // Schedules a notification, replacing one with the same identifier.
    void Schedule(int32_t id, std::string text, std::chrono::system_clock::time_point due);
    void Cancel(int32_t id);
    // Removes and returns the notifications due at `now`, earliest first.
    std::vector<Notification> TakeDue(std::chrono::system_clock::time_point now);

    const std::vector<Notification>& pending() const { return pending_; }

private:
    void Save() const;

    std::filesystem::path file_;
    std::vector<Notification> pending_;
};

}  // namespace engine
