#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/GameHarness.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedHost.h"

namespace engine {
class AudioService;
class WebRequests;
}  // namespace engine

// The whole game started as on a phone: the scripted host answers "FrontHasStarted" with the
// language, the content addresses point at a loopback server, and sounds go to no device.
class PlayedGame {
public:
    struct Options {
        std::string hostLanguage = "ENGLISH";
        GameHarness::Options harness{};
    };

    PlayedGame();
    explicit PlayedGame(Options options);
    ~PlayedGame();

    // Assembles the game and loads the start scene.
    void Start();
    // Frames until `done` holds; false when `seconds` of game time pass first.
    bool RunUntil(const std::function<bool()>& done, double seconds = 30);
    // From the start to the main menu behind the loading screen's continue, pressed as a player
    // would; fails the test when it does not get there.
    void ReachMainMenu();
    bool LoadingScreenShown() const;
    bool ContinueShown() const;
    void PressContinue();

    // The analytics events sent through the host's Firebase channel, in order.
    std::vector<std::string> FirebaseEvents() const;

private:
    std::unique_ptr<engine::AudioService> audio_;  // outlives the game's sound sources

public:
    GameHarness game;
    ScriptedHost host;
    LoopbackServer server;

private:
    std::unique_ptr<engine::WebRequests> web_;
};
