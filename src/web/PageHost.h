#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/host/HostActivity.h"

// The page as the game's host activity: every call goes to the page's host script, which answers
// it as the desktop host does, and the script's messages come back through Receive.
class PageHost : public engine::HostActivity {
public:
    PageHost();
    ~PageHost() override;

    static PageHost* Current() { return current_; }

    std::optional<engine::HostValue> Call(const std::string& method, const engine::HostArgs& args) override;

    // A message of the page's host script to the game.
    void Receive(std::string name, std::string text) { SendMessage(std::move(name), std::move(text)); }

    // A full-screen ad the page showed: an interstitial as it opens, a video as it ends.
    std::function<void(bool video, const std::string& location, bool watched)> onAd;

private:
    static PageHost* current_;
};
