#pragma once

#include <sys/socket.h>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Device.h"

namespace engine {

// The Linux desktop as a device: language from the locale, pages opened with the desktop's opener
// (no shell), and reachability from the network interfaces and the content server. Without a
// usable interface, or while the content server refuses or does not answer a connection, the
// network reads as not reachable. A forced value (set by the desktop host) replaces all of that.
class DesktopDevice : public Device {
public:
    DesktopDevice() = default;
    ~DesktopDevice() override;
    DesktopDevice(const DesktopDevice&) = delete;
    DesktopDevice& operator=(const DesktopDevice&) = delete;

    // Seconds between connection tests of the content server, and how long one may take.
    static constexpr double probeSeconds = 1;
    static constexpr double probeTimeoutSeconds = 3;

    NetworkReachability internetReachability() const override;
    std::string systemLanguage() const override;
    // Starts the opener and reaps it when it ends; tells onPageOpened once it has started.
    void OpenURL(const std::string& url) override;
    // Called when a page opens outside the game: on a phone the app goes to the back then.
    std::function<void()> onPageOpened;

    // The server whose reachability counts, from any of its http or https addresses; an address
    // that names no server (or whose name does not resolve) leaves the interfaces alone to decide.
    void SetContentServer(const std::string& url);
    // Reachability as the desktop has it set; nullopt: the real one.
    void ForceReachability(std::optional<NetworkReachability> forced) { forced_ = forced; }
    std::optional<NetworkReachability> forcedReachability() const { return forced_; }

private:
    using Clock = std::chrono::steady_clock;

    // Whether an interface other than the loopback is up.
    static bool NetworkInterfaceUp();
    // Moves the connection test on without waiting: finishes the one under way or starts the next.
    void Probe() const;
    void CloseProbe() const;

    std::optional<NetworkReachability> forced_;
    bool hasServer_ = false;
    bool serverOnLoopback_ = false;
    sockaddr_storage server_{};
    socklen_t serverLength_ = 0;

    // The connection test of the content server.
    mutable int probeSocket_ = -1;
    mutable Clock::time_point probeStarted_{};
    mutable Clock::time_point lastProbeEnded_{};
    mutable std::optional<bool> serverAnswers_;
};

}  // namespace engine
