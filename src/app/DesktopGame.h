#pragma once

#include <memory>

#include "app/GameOptions.h"

struct SDL_Window;
namespace engine {
class AudioService;
class DesktopHost;
class Engine;
class Renderer;
class WebRequests;
}  // namespace engine

// The game on the Linux desktop: a phone-shaped window (or an offscreen screen when headless),
// mouse and keys as the phone's touch and back key, the desktop host, real sound and web requests.
class DesktopGame {
public:
    explicit DesktopGame(const GameOptions& options);
    ~DesktopGame();
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;

    // Plays until the game quits, the window closes or the process is interrupted; the exit status.
    // The game hears the start as a return to the front and the end as a pause, as on a phone.
    int Run();

private:
    int Play();
    // Tells the game it goes to the back or comes to the front, once for each change.
    void SetPaused(bool paused);
    void PumpEvents();
    void Frame();
    // Plays frames until the main menu shows behind the loading screen's continue, pressing it
    // as a player would; false when it does not come within a minute of game time.
    bool ReachMainMenu();
    int TakeScreenshot();
    // The bot plays the asked number of questions through the screens.
    int AutoPlay();

    GameOptions options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::AudioService> audio_;  // outlives the game's sound sources
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::WebRequests> web_;
    std::unique_ptr<engine::DesktopHost> host_;
    std::unique_ptr<engine::Renderer> renderer_;
    bool closed_ = false;
    bool paused_ = true;  // until the game runs
};
