#include "app/DesktopGame.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "app/AutoPlayer.h"
#include "app/BotLog.h"
#include "app/DesktopHost.h"
#include "app/FramePacer.h"
#include "app/HostOverlays.h"
#include "foundation/ContentAddresses.h"
#include "foundation/DeveloperMode.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "platform/engine/DesktopDevice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/DataFileWriter.h"
#include "platform/media/AudioService.h"
#include "platform/net/WebRequests.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/store/Store.h"
#include "scenes/GameAssembly.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueScreenController.h"

namespace {

std::atomic<bool> interrupted{false};

void OnSignal(int) {
    interrupted = true;
}

constexpr double frameSeconds = 1.0 / 60;
// The longest step simulated time takes at once when nothing moves: a clock counting down in an
// update moves on by at most this much.
constexpr double longestQuietStep = 1;
// The bot's play stops when no question is finished for this long: the game is stuck.
constexpr double secondsWithoutProgress = 600;

// The window shows the phone's screen scaled to fit the display.
void FitToDisplay(int screenWidth, int screenHeight, int& width, int& height) {
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    double scale = std::min(1.0, 0.9 * usable.h / screenHeight);
    width = static_cast<int>(screenWidth * scale);
    height = static_cast<int>(screenHeight * scale);
}

// Whether the environment itself asks SDL for a driver without windows.
bool WindowlessDriverAskedFor() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && (std::string(asked) == "offscreen" || std::string(asked) == "dummy");
}

// The keys that type no text but mean something to the game: typing, and scrolling lists.
std::string KeyText(const SDL_KeyboardEvent& key) {
    static const std::pair<SDL_Keycode, const char*> names[] = {
        {SDLK_RETURN, "Return"}, {SDLK_BACKSPACE, "Backspace"}, {SDLK_UP, "Up"},     {SDLK_DOWN, "Down"},
        {SDLK_PAGEUP, "PageUp"}, {SDLK_PAGEDOWN, "PageDown"},   {SDLK_HOME, "Home"}, {SDLK_END, "End"},
    };
    for (const auto& [code, name] : names)
        if (key.keysym.sym == code) return name;
    return {};
}

}  // namespace

DesktopGame::DesktopGame(const GameOptions& options) : options_(options) {
    if (options_.headless) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    // A window that cannot open is an error, not a game running unseen on a driver without one.
    if (!options_.headless && !WindowlessDriverAskedFor()) {
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "offscreen" || driver == "dummy" || driver.empty()) {
            const char* display = std::getenv("DISPLAY");
            SDL_Quit();
            throw std::runtime_error("cannot open a window on the display \"" +
                                     std::string(display ? display : "") +
                                     "\" (use --headless to play without one)");
        }
    }
    DeveloperMode::enabled = options_.developerMode;
    audio_ = std::make_unique<engine::AudioService>();

    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{
        .dataFolder = options_.dataDir,
        .packedRoot = options_.assetsDir.empty() ? std::string(TT_ASSETS_DIR) : options_.assetsDir.string(),
        .randomSeed = options_.seed,
        .screenWidth = options_.screenWidth,
        .screenHeight = options_.screenHeight,
        .sharedPicturesSeen = options_.keepSharedPictures});
    // Simulated time starts before anything reads the date, the host's kept notifications first.
    if (options_.fast)
        engine_->clock().Simulate(options_.startTime ? std::chrono::system_clock::time_point(
                                                           std::chrono::seconds(*options_.startTime))
                                                     : std::chrono::system_clock::now());
    if (const std::string stored = engine_->store().GetString(PlayerPrefsKeys::CURRENT_LANGUAGE_KEY);
        !options_.language.empty() && !stored.empty() && stored != options_.language)
        spdlog::warn(
            "--language {} is not used: this data folder plays in {} (a new --data-dir starts in {})",
            options_.language, stored, options_.language);
    // Every address moves to the content server asked for, before anything is fetched.
    if (!options_.contentBase.empty() && !ContentAddresses::Current().ReplaceBase(options_.contentBase))
        throw std::runtime_error("the content base " + options_.contentBase +
                                 " is not an http or https address");
    web_ = std::make_unique<engine::WebRequests>(*engine_);
    if (options_.fast)
        web_->SimulateLatency(
            {.minSeconds = options_.webLatencySeconds,
             .maxSeconds = options_.webLatencyMaxSeconds.value_or(options_.webLatencySeconds),
             .seed = options_.seed});
    // Shared and saved pictures go to the user's pictures folder only from a window a person plays.
    host_ = std::make_unique<engine::DesktopHost>(
        *engine_, engine::DesktopHost::Options{
                      .language = options_.language,
                      .picturesFolder = options_.headless ? std::filesystem::path{}
                                                          : engine::DesktopHost::UserPicturesFolder(),
                      .keepPictures = options_.keepSharedPictures,
                      .seed = options_.seed});
    const engine::HostSettings& settings = host_->settings();
    standIns_ = std::make_unique<StandInServices>(
        *engine_, StandInServices::Settings{.loginUserId = settings.loginUserId,
                                            .loginOutcome = settings.loginOutcome,
                                            .nativeAdFillRate = settings.nativeAdFillRate,
                                            .nativeAdFailedLoads = settings.nativeAdFailedLoads,
                                            .seed = options_.seed});
    if (options_.headless) {
        renderer_ = engine::Renderer::Offscreen(options_.screenWidth, options_.screenHeight);
    } else {
        int width = 0, height = 0;
        FitToDisplay(options_.screenWidth, options_.screenHeight, width, height);
        window_ = SDL_CreateWindow("Trivia Trail", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_RESIZABLE);
        if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
        renderer_ = engine::Renderer::ForWindow(window_);
    }
    if (!renderer_) throw std::runtime_error("cannot start the renderer");
    // Simulated time is watched by nobody: frames are not drawn, screenshots draw their own.
    if (!options_.fast) renderer_->AttachTo(*engine_);
    AssembleGame(*engine_);
    HostOverlays::Build(engine_->scenes().keepAliveRoot(), *host_);
    // In a window a page opened outside is the phone's trip away from the app: the game is paused
    // until the window is back in use.
    if (auto* device = dynamic_cast<engine::DesktopDevice*>(&engine_->device()); device && !options_.headless)
        device->onPageOpened = [this] {
            awayOnAPage_ = true;
            SetPaused(true);
        };
}

DesktopGame::~DesktopGame() {
    // The game's objects leave first, while the host they tell about it is still there.
    engine_->DestroyAllObjects();
    engine_->store().Save();
    renderer_.reset();
    engine::Screenshot::ReleaseRenderer();
    standIns_.reset();
    host_.reset();
    web_.reset();
    engine_.reset();
    audio_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void DesktopGame::PumpEvents() {
    auto& input = engine_->input();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A press in the window is a return too, for an opener that never took the focus.
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_KEYDOWN || event.type == SDL_FINGERDOWN)
            BackFromAPage();
        switch (event.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (host_->fullScreenAd()) host_->CloseFullScreenAd();
                input.PointerDown(renderer_->PixelToCanvas({float(event.button.x), float(event.button.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                input.PointerUp(renderer_->PixelToCanvas({float(event.button.x), float(event.button.y)}));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.state & SDL_BUTTON_LMASK)
                    input.Push({engine::InputEventType::PointerMove,
                                renderer_->PixelToCanvas({float(event.motion.x), float(event.motion.y)}),
                                {}});
                break;
            case SDL_MOUSEWHEEL: {
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                input.Wheel(renderer_->PixelToCanvas({float(event.wheel.mouseX), float(event.wheel.mouseY)}),
                            flip * event.wheel.preciseY);
                break;
            }
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                    input.BackKey();
                } else if (event.key.keysym.sym == SDLK_F7 && options_.developerMode) {
                    host_->ShowNativeAd();  // the developer's key for the native ad view
                } else if (auto text = KeyText(event.key); !text.empty()) {
                    input.Key(text);
                }
                break;
            case SDL_TEXTINPUT:
                input.Key(event.text.text);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        renderer_->Invalidate();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        renderer_->Invalidate();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        SetPaused(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        engine_->SendApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        BackFromAPage();
                        engine_->SendApplicationFocus(true);
                        break;
                }
                break;
        }
    }
}

void DesktopGame::Frame(double stepSeconds) {
    PumpEvents();
    // A simulated frame never waits for the wall clock: a file on its way to the disk lands
    // before it, and a request ends after its simulated latency.
    if (options_.fast) engine::DataFileWriter::WaitForWritesUnderWay();
    engine_->Step(stepSeconds);
}

double DesktopGame::FramesPerSecond() const {
    SDL_DisplayMode mode{};
    if (window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 1 / frameSeconds;
}

void DesktopGame::PassTime(double seconds) {
    if (seconds <= 0) return;
    if (options_.fast)
        engine_->clock().Advance(seconds);
    else
        for (double left = seconds; left > 0 && !interrupted; left -= 0.1)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

bool DesktopGame::ReachMainMenu() {
    constexpr double limit = 60;
    bool pressed = false;
    for (double waited = 0; waited < limit && !engine_->quitRequested(); waited += frameSeconds) {
        Frame();
        auto* loader = LoaderController::loaderController;
        if (!loader) continue;
        if (!pressed && loader->continueBtn && loader->continueBtn->object().activeInHierarchy() &&
            loader->continueBtn->interactable()) {
            engine::Rect r = loader->continueBtn->object().WorldRect();
            engine_->input().Tap({r.x + r.width / 2, r.y + r.height / 2});
            pressed = true;
        }
        if (!LoaderController::LoadingScreenShown() && MainMenueScreenController::mainMenueScreenController &&
            MainMenueScreenController::mainMenueScreenController->shown())
            return true;
    }
    return false;
}

int DesktopGame::TakeScreenshot() {
    if (!ReachMainMenu()) {
        spdlog::error("the main menu did not show within a minute of game time");
        return 1;
    }
    // The entry animation settles unseen: only the screen it ends on is drawn, for the picture.
    renderer_->Detach();
    for (int i = 0; i < 60; ++i) Frame();
    renderer_->AttachTo(*engine_);
    if (!engine::Screenshot::SaveScreen(*engine_, options_.screenshot.string())) return 1;
    spdlog::info("screenshot written to {}", options_.screenshot.string());
    return 0;
}

int DesktopGame::AutoPlay() {
    const bool sessions = options_.sessionMinutes.has_value();
    AutoPlayer player(*engine_, {.questions = options_.autoplay.value_or(INT_MAX),
                                 .correctRate = options_.correctRate,
                                 .skipRate = options_.skipRate,
                                 .hintRate = options_.hintRate,
                                 .streakVideoRate = options_.streakVideoRate,
                                 .askFriendRate = options_.askFriendRate,
                                 .shareFunFactRate = options_.shareFunFactRate,
                                 .videoRate = options_.videoRate,
                                 .shopRate = options_.shopRate,
                                 .churn = {.base = options_.churnBase,
                                           .perEmptyEnd = options_.churnPerEmptyEnd,
                                           .perAd = options_.churnPerAd,
                                           .perWrongStreak = options_.churnPerWrongStreak},
                                 .videoCloseRate = options_.videoCloseRate,
                                 .answerSeconds = options_.answerSeconds,
                                 .readingCharsPerSecond = options_.readingCharsPerSecond,
                                 .sessionMinutes = options_.sessionMinutes.value_or(0),
                                 .gapMinutes = options_.gapMinutes,
                                 .sessionSpread = options_.sessionSpread,
                                 .gapSpread = options_.gapSpread,
                                 .dayPattern = options_.dayPattern,
                                 .leaveWhenStuck = sessions,
                                 .screenshotDir = options_.screenshotDir,
                                 .logFile = options_.dataDir / BotLog::fileName,
                                 .carried = options_.botCarry});
    host_->onAd = [&player](const engine::DesktopHost::AdSeen& ad) {
        player.AdSeen(ad.kind == engine::DesktopHost::AdSeen::Kind::RewardedVideo, ad.location, ad.watched);
    };
    const double startedAt =
        options_.botCarry ? options_.botCarry->startedAt : engine_->clock().SecondsSinceEpoch();
    auto daysPassed = [&] {
        return options_.days > 0 && engine_->clock().SecondsSinceEpoch() - startedAt >= options_.days * 86400;
    };
    int status = 0;
    bool playing = true;
    double playedSinceProgress = 0;  // seconds of play since the last question finished
    int lastPlayed = 0;
    player.SessionStarted();
    while (playing) {
        const double sessionEnd = sessions ? engine_->time().unscaledTime() + player.SessionSeconds()
                                           : std::numeric_limits<double>::max();
        while (engine_->time().unscaledTime() < sessionEnd) {
            if (interrupted || engine_->quitRequested() || daysPassed() || !player.Act()) {
                playing = false;
                break;
            }
            if (sessions && player.wantsToLeave()) break;
            // Simulated time skips the frames in which nothing moves and nothing comes due.
            const double step =
                options_.fast
                    ? std::clamp(std::min({engine_->QuietSeconds(longestQuietStep), player.SecondsToNextAct(),
                                           sessionEnd - engine_->time().unscaledTime()}),
                                 frameSeconds, longestQuietStep)
                    : frameSeconds;
            const auto& ad = host_->fullScreenAd();
            if (player.ClosesVideo(ad && ad->kind == engine::DesktopHost::Overlay::Kind::RewardedVideo, step))
                host_->CloseFullScreenAd();
            if (player.questionsPlayed() != lastPlayed) {
                lastPlayed = player.questionsPlayed();
                playedSinceProgress = 0;
            } else if ((playedSinceProgress += step) > secondsWithoutProgress) {
                spdlog::error("the game did not move on from {}: {} questions played", player.ScreenOnTop(),
                              player.questionsPlayed());
                playing = false;
                status = 1;
                break;
            }
            Frame(step);
        }
        player.SessionEnded();
        if (!playing || !player.ComesBack()) break;
        // Away from the game as from a phone's app: paused, the time passes, notifications come due.
        SetPaused(true);
        engine_->store().Save();
        const double gap = player.GapSeconds();
        if (options_.coldStartHours > 0 && gap >= options_.coldStartHours * 3600) {
            // The system ends the game while the player is away; it starts again when they are back.
            coldStart_ = options_;
            coldStart_->startTime = static_cast<int64_t>(engine_->clock().SecondsSinceEpoch() + gap);
            coldStart_->botCarry = player.Carry(startedAt);
            if (options_.seed != 0) coldStart_->seed = options_.seed + coldStart_->botCarry->coldStarts;
            break;
        }
        PassTime(gap);
        host_->ShowDueNotifications();
        if (daysPassed()) break;
        SetPaused(false);
        player.SessionStarted();
    }
    host_->onAd = nullptr;
    spdlog::info("played {} questions{}", player.questionsPlayed(),
                 player.reachedDiploma() ? ", to the diploma" : "");
    return status;
}

void DesktopGame::BackFromAPage() {
    if (!awayOnAPage_) return;
    awayOnAPage_ = false;
    SetPaused(false);
}

void DesktopGame::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    engine_->SendApplicationPause(paused);
}

int DesktopGame::PlayThrough(GameOptions options, const std::function<void(DesktopGame&)>& started,
                             const std::function<void(DesktopGame&)>& ended) {
    for (;;) {
        std::optional<GameOptions> next;
        int status = 0;
        {
            DesktopGame game(options);
            if (started) started(game);
            status = game.Run();
            if (ended) ended(game);
            next = game.coldStart_;
        }
        if (!next || status != 0) return status;
        // A new process: nothing of the game's state is left but what its files keep.
        engine::ProcessState::ResetAll();
        options = std::move(*next);
    }
}

int DesktopGame::Run() {
    interrupted = false;
    const auto previousInterrupt = std::signal(SIGINT, OnSignal);
    const auto previousTerminate = std::signal(SIGTERM, OnSignal);
    SetPaused(false);
    int status = Play();
    SetPaused(true);
    std::signal(SIGINT, previousInterrupt);
    std::signal(SIGTERM, previousTerminate);
    // A run whose progress did not reach the disk ends in failure, whatever else it did.
    engine::Store& store = engine_->store();
    if (!store.Save()) {
        std::cerr << "trivia-trail: progress could not be saved to " << store.file().string() << ": "
                  << store.failure() << "\n";
        if (status == 0) status = unsavedProgressStatus;
    }
    return status;
}

int DesktopGame::Play() {
    if (!options_.screenshot.empty()) return TakeScreenshot();
    if (options_.autoplay || options_.days > 0) return AutoPlay();
    if (!options_.headless) SDL_StartTextInput();
    // The game's time is the wall clock's, paced to the display (or 60 Hz headless); simulated
    // time steps a frame at a time without waiting.
    FramePacer pacer(FramesPerSecond());
    while (!closed_ && !interrupted && !engine_->quitRequested()) {
        if (options_.fast) {
            Frame();
            continue;
        }
        // Idle or not, a frame takes its share of a second: the loop never spins. Until the next
        // one is due, ended transfers and writes are taken as they come.
        Frame(pacer.Step(FramePacer::Clock::now()));
        engine_->gap().RunUntil(pacer.NextFrame(FramePacer::Clock::now()));
    }
    return 0;
}
