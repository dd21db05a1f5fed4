#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/GameOptions.h"
#include "app/StandInServices.h"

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
    // Progress that could not be saved by the end gives unsavedProgressStatus and a line on stderr.
    int Run();

    static constexpr int unsavedProgressStatus = 3;

    // Runs games on `options` one after another while the bot's time away ends one (a cold start,
    // GameOptions::coldStartHours): each next one starts from the same data folder at the time the
    // player is back, as a new process of the game. `started` and `ended` are told each game.
    static int PlayThrough(GameOptions options, const std::function<void(DesktopGame&)>& started = {},
                           const std::function<void(DesktopGame&)>& ended = {});

    engine::Engine& engine() { return *engine_; }
    engine::DesktopHost& host() { return *host_; }

private:
    int Play();
    // Tells the game it goes to the back or comes to the front, once for each change.
    void SetPaused(bool paused);
    // The player is back in the window after a page opened outside: the game resumes.
    void BackFromAPage();
    void PumpEvents();
    // One frame of the game; the bot's and the start's frames step a fixed 1/60 s.
    void Frame(double stepSeconds = 1.0 / 60);
    // The display's refresh rate for the window, 60 without one.
    double FramesPerSecond() const;
    // Time away from the game: the simulated clock moves on at once, the real one is waited for.
    void PassTime(double seconds);
    // Plays frames until the main menu shows behind the loading screen's continue, pressing it
    // as a player would; false when it does not come within a minute of game time.
    bool ReachMainMenu();
    int TakeScreenshot();
    // The bot plays the asked number of questions or days through the screens, in sessions with
    // time away between them when asked, and keeps its log in the data folder.
    int AutoPlay();

    GameOptions options_;
    std::optional<GameOptions> coldStart_;  // the start that follows the player's time away
    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::AudioService> audio_;  // outlives the game's sound sources
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::WebRequests> web_;
    std::unique_ptr<engine::DesktopHost> host_;
    std::unique_ptr<StandInServices> standIns_;
    std::unique_ptr<engine::Renderer> renderer_;
    bool closed_ = false;
    bool paused_ = true;  // until the game runs
    bool awayOnAPage_ = false;
};
