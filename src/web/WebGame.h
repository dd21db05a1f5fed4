#pragma once

#include <memory>

#include "app/GameOptions.h"
#include "app/StandInServices.h"

struct SDL_Window;
class AutoPlayer;
class PageHost;
namespace engine {
class AudioService;
class Engine;
class Renderer;
class WebRequests;
}  // namespace engine

// The game in a browser's page: the canvas as the phone's screen, touch, mouse and keys as its
// touch and back key, the page as host, sound through the page's audio, fetch for web requests and
// the data folder in IndexedDB. The browser calls Frame once a display frame.
class WebGame {
public:
    // The data folder, kept in IndexedDB by the page.
    static constexpr const char* dataFolder = "/data";

    explicit WebGame(const GameOptions& options);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    static WebGame* Current() { return current_; }

    // Runs the game from the browser's main loop; returns at once.
    void Start();
    // One display frame: input, the bot's turn, the engine's step or steps, and the store synced
    // after a commit.
    void Frame();
    // The page went to the back (hidden) or came to the front.
    void SetPaused(bool paused);
    // The canvas' new size in pixels.
    void Resize(int width, int height);
    // The browser's back button: the phone's back key.
    void BackKey();
    // The page is going away: the progress is saved and synced.
    void Leave();

private:
    void PumpEvents();
    // One step of the game, and of the bot when it plays.
    void Step(double seconds);
    void SyncStoreWhenCommitted();
    void BotFinished();
    // For a screenshot: presses continue on the loading screen as a player would, and tells the
    // page once the main menu has shown for a second.
    void ReachMainMenu();

    static WebGame* current_;

    GameOptions options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::AudioService> audio_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::WebRequests> web_;
    std::unique_ptr<PageHost> host_;
    std::unique_ptr<StandInServices> standIns_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<AutoPlayer> player_;  // while the bot plays
    double lastFrame_ = 0;                // the page's clock at the last frame, in seconds
    uint64_t syncedCommits_ = 0;
    bool continuePressed_ = false;
    int menuFrames_ = -1;  // frames the main menu has shown for; -1: not reaching it
    bool paused_ = true;   // until the game runs
};
