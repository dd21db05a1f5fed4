/*
 * Runs the game in a browser page: it builds the engine and its services around an SDL window,
 * then advances them from the browser's main loop. Each Frame measures the time passed, feeds
 * input to the engine, takes one or many steps and copies the data folder to the page's storage if
 * the store has committed anything. A bot may play instead of a person; its Act runs before each
 * engine step, and when it returns false the session is closed and the page told. The constructor
 * must finish before Start, which sets the frame clock and registers the loop.
 */
#include "web/WebGame.h"

#include <SDL.h>
#include <emscripten/emscripten.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "app/AutoPlayer.h"
#include "app/BotLog.h"
#include "foundation/DeveloperMode.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/AudioService.h"
#include "platform/net/WebRequests.h"
#include "platform/render/Renderer.h"
#include "platform/store/Store.h"
#include "scenes/GameAssembly.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueScreenController.h"
#include "web/PageHost.h"

namespace {

constexpr int framesPerSecond = 30;
constexpr double frameSeconds = 1.0 / 60;  // a simulated frame of the fast bot, as on the desktop
// Simulated frames played in one display frame when the bot plays fast.
constexpr int fastStepsPerFrame = 40;
// A longer gap between frames (a stalled tab) moves the game on by this much only.
constexpr double longestFrameSeconds = 0.25;
// Frames the main menu shows before the page is told it is ready for a screenshot.
constexpr int settleFrames = 60;

// The page's settings for the social login and the native ads, from its host settings.
EM_JS(char*, PageSetting, (const char* name),
      { return stringToNewUTF8(String(Module.page.setting(UTF8ToString(name)))); });
// Copies the data folder to IndexedDB.
EM_JS(void, PageSyncStore, (), { Module.page.syncStore(); });
EM_JS(void, PageBotFinished, (int played), { Module.page.botFinished(played); });
EM_JS(void, PageMainMenuShown, (), { Module.page.mainMenuShown(); });
// The pointers are byte addresses while HEAP32 is indexed in 32-bit elements, hence the shift by
// 2: address 1024 is element 256.
EM_JS(void, PageCanvasSize, (int* width, int* height), {
    const size = Module.page.canvasSize();
    HEAP32[width >> 2] = size[0];
    HEAP32[height >> 2] = size[1];
});

std::string Setting(const char* name) {
    // stringToNewUTF8 allocates the text on the heap, so it is copied and then freed here.
    char* raw = PageSetting(name);
    std::string value(raw);
    std::free(raw);
    return value;
}

// The main loop takes a plain function and hands back the pointer given in Start, so the game
// object has to outlive the loop.
void RunFrame(void* game) {
    static_cast<WebGame*>(game)->Frame();
}

}  // namespace

WebGame* WebGame::current_ = nullptr;

WebGame::WebGame(const GameOptions& options) : options_(options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    DeveloperMode::enabled = options_.developerMode;
    audio_ = std::make_unique<engine::AudioService>();

    int width = 0, height = 0;
    // Asked for first because both the engine and the window are created with this size.
    PageCanvasSize(&width, &height);
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{
        .dataFolder = dataFolder, .randomSeed = options_.seed, .screenWidth = width, .screenHeight = height});
    // Switched to simulated time before the services and the game's objects are built on this
    // engine.
    if (options_.fast) engine_->clock().Simulate(std::chrono::system_clock::now());
    web_ = std::make_unique<engine::WebRequests>(*engine_);
    host_ = std::make_unique<PageHost>();
    // stod and stoi throw on text that is not a number, so such a page setting ends the
    // construction.
    standIns_ = std::make_unique<StandInServices>(
        *engine_, StandInServices::Settings{.loginUserId = Setting("loginUserId"),
                                            .loginOutcome = Setting("loginOutcome"),
                                            .nativeAdFillRate = std::stod(Setting("nativeAdFillRate")),
                                            .nativeAdFailedLoads = std::stoi(Setting("nativeAdFailedLoads")),
                                            .seed = options_.seed});
    window_ = SDL_CreateWindow("Trivia Trail", 0, 0, width, height, 0);
    if (!window_) throw std::runtime_error(std::string("cannot open the canvas: ") + SDL_GetError());
    // The page's canvas keeps its picture between frames: only what changed is drawn again.
    renderer_ = engine::Renderer::ForWindow(window_, true);
    if (!renderer_) throw std::runtime_error("cannot start the renderer");
    // Simulated time is watched by nobody: its frames are not drawn, as on the desktop.
    if (!options_.fast) renderer_->AttachTo(*engine_);
    AssembleGame(*engine_);
    // The baseline is taken after assembly, so only a later commit triggers a copy.
    syncedCommits_ = engine_->store().commits();
    current_ = this;
}

WebGame::~WebGame() {
    current_ = nullptr;
    // The game's objects go while the engine and services still exist, and before the save, so
    // that anything they store on the way out is included. The members are then released by hand,
    // users before what they use: the player and renderer before the engine, and the audio last of
    // them.
    engine_->DestroyAllObjects();
    engine_->store().Save();
    PageSyncStore();
    player_.reset();
    renderer_.reset();
    standIns_.reset();
    host_.reset();
    web_.reset();
    engine_.reset();
    audio_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void WebGame::Start() {
    if (options_.autoplay) {
        player_ = std::make_unique<AutoPlayer>(
            *engine_, AutoPlayer::Options{.questions = *options_.autoplay,
                                          .correctRate = options_.correctRate,
                                          .hintRate = options_.hintRate,
                                          .streakVideoRate = options_.streakVideoRate,
                                          .askFriendRate = options_.askFriendRate,
                                          .shareFunFactRate = options_.shareFunFactRate,
                                          .videoRate = options_.videoRate,
                                          .shopRate = options_.shopRate,
                                          .logFile = std::filesystem::path(dataFolder) / BotLog::fileName});
        host_->onAd = [this](bool video, const std::string& location, bool watched) {
            // The callback can outlast the bot, so the pointer is tested at each ad.
            if (player_) player_->AdSeen(video, location, watched);
        };
        player_->SessionStarted();
    }
    // From 0 upward the value counts menu frames; a negative one means that nobody is waiting for
    // the menu.
    if (options_.screenshot == "main-menu") menuFrames_ = 0;
    SDL_StartTextInput();
    SetPaused(false);
    // Set just before the loop starts, so the first frame does not count the time spent loading.
    // The clock gives milliseconds, the game uses seconds.
    lastFrame_ = emscripten_get_now() / 1000;
    // Thirty frames a second, not the display's rate: every clock of the game is paced by the time
    // that passed, and at 60 an idle question costs a fifth more of the page's CPU.
    emscripten_set_main_loop_arg(RunFrame, this, framesPerSecond, false);
}

void WebGame::Frame() {
    const double now = emscripten_get_now() / 1000;
    // A 10 s stall counts as 0.25 s, and a clock that steps backwards as 0.
    const double elapsed = std::clamp(now - lastFrame_, 0.0, longestFrameSeconds);
    lastFrame_ = now;
    // Events come before the steps, so input takes effect in the same frame.
    PumpEvents();
    if (menuFrames_ >= 0) ReachMainMenu();
    // Forty steps of 1/60 s are about 0.67 s of game time per display frame, some 20 times real
    // speed at 30 frames a second. While a web request is in flight only one step is taken,
    // because the reply arrives in real time and the simulated clock would race ahead of it. The
    // loop tests player_ again since a step may end the session.
    if (options_.fast && player_ && web_->inFlight() == 0)
        for (int i = 0; i < fastStepsPerFrame && player_; ++i) Step(frameSeconds);
    else
        Step(options_.fast ? frameSeconds : elapsed);
    // Once per frame rather than per step, so the commits of forty fast steps cost a single copy.
    SyncStoreWhenCommitted();
}

void WebGame::Step(double seconds) {
    // On the bot's last turn the engine is not stepped; later steps run without a bot.
    if (player_ && !player_->Act()) {
        BotFinished();
        return;
    }
    engine_->Step(seconds);
}

void WebGame::ReachMainMenu() {
    auto* loader = LoaderController::loaderController;
    if (!loader) return;
    // The flag limits this to one tap, made at the button's centre as a player would: x 100 and
    // width 40 give 120.
    if (!continuePressed_ && loader->continueBtn && loader->continueBtn->object().activeInHierarchy() &&
        loader->continueBtn->interactable()) {
        engine::Rect r = loader->continueBtn->object().WorldRect();
        engine_->input().Tap({r.x + r.width / 2, r.y + r.height / 2});
        continuePressed_ = true;
    }
    auto* menu = MainMenueScreenController::mainMenueScreenController;
    if (LoaderController::LoadingScreenShown() || !menu || !menu->shown()) return;
    // Only frames with the menu up and the loading screen gone get this far; 60 of them take about
    // two seconds at 30 a second.
    if (++menuFrames_ < settleFrames) return;
    // Going negative stops Frame from calling this method again, so the page is told once.
    menuFrames_ = -1;
    PageMainMenuShown();
}

void WebGame::BotFinished() {
    player_->SessionEnded();
    spdlog::info("played {} questions{}", player_->questionsPlayed(),
                 player_->reachedDiploma() ? ", to the diploma" : "");
    // Read before the reset below destroys the player that holds it.
    const int played = player_->questionsPlayed();
    player_.reset();
    host_->onAd = nullptr;
    // Saved and synced before the page hears of the end, so the copy has been requested by the
    // time it reacts.
    engine_->store().Save();
    SyncStoreWhenCommitted();
    PageBotFinished(played);
}

void WebGame::SyncStoreWhenCommitted() {
    // Comparing commit counts avoids copying the folder on frames in which nothing was stored.
    const uint64_t commits = engine_->store().commits();
    if (commits == syncedCommits_) return;
    syncedCommits_ = commits;
    PageSyncStore();
}

void WebGame::PumpEvents() {
    auto& input = engine_->input();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
                input.PointerDown(renderer_->PixelToCanvas({float(event.button.x), float(event.button.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                input.PointerUp(renderer_->PixelToCanvas({float(event.button.x), float(event.button.y)}));
                break;
            case SDL_MOUSEMOTION:
                // Movement matters only as a drag, so it is dropped unless the left button is
                // held.
                if (event.motion.state & SDL_BUTTON_LMASK)
                    input.Push({engine::InputEventType::PointerMove,
                                renderer_->PixelToCanvas({float(event.motion.x), float(event.motion.y)}),
                                {}});
                break;
            // Handles just the keys that yield no text; typed characters arrive as SDL_TEXTINPUT,
            // which Start switches on.
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                    input.BackKey();
                else if (event.key.keysym.sym == SDLK_RETURN)
                    input.Key("Return");
                else if (event.key.keysym.sym == SDLK_BACKSPACE)
                    input.Key("Backspace");
                break;
            case SDL_TEXTINPUT:
                input.Key(event.text.text);
                break;
        }
    }
}

void WebGame::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // The notice goes out before the save, so whatever the game stores in response to a pause is
    // saved with it.
    engine_->SendApplicationPause(paused);
    if (paused) {
        engine_->store().Save();
        SyncStoreWhenCommitted();
    }
}

void WebGame::Resize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    engine_->SetScreenSize(width, height);
    // The renderer draws only what changed, so after a change of size it has to be told that the
    // whole picture is stale.
    renderer_->Invalidate();
}

void WebGame::BackKey() {
    engine_->input().BackKey();
}

void WebGame::Leave() {
    SetPaused(true);
    engine_->store().Save();  // also when the page was hidden first
    SyncStoreWhenCommitted();
}
