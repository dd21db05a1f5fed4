#include "app/DesktopGame.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <csignal>
#include <stdexcept>

#include "app/AutoPlayer.h"
#include "app/DesktopHost.h"
#include "app/HostOverlays.h"
#include "foundation/DeveloperMode.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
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

// The window shows the phone's screen scaled to fit the display.
void FitToDisplay(int screenWidth, int screenHeight, int& width, int& height) {
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    double scale = std::min(1.0, 0.9 * usable.h / screenHeight);
    width = static_cast<int>(screenWidth * scale);
    height = static_cast<int>(screenHeight * scale);
}

std::string KeyText(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_RETURN) return "Return";
    if (key.keysym.sym == SDLK_BACKSPACE) return "Backspace";
    return {};
}

}  // namespace

DesktopGame::DesktopGame(const GameOptions& options) : options_(options) {
    if (options_.headless) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    DeveloperMode::enabled = options_.developerMode;
    audio_ = std::make_unique<engine::AudioService>();

    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{.dataFolder = options_.dataDir,
                                                                    .randomSeed = options_.seed,
                                                                    .screenWidth = options_.screenWidth,
                                                                    .screenHeight = options_.screenHeight});
    web_ = std::make_unique<engine::WebRequests>(*engine_);
    host_ = std::make_unique<engine::DesktopHost>(
        *engine_, engine::DesktopHost::Options{.language = options_.language, .seed = options_.seed});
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
    renderer_->AttachTo(*engine_);
    AssembleGame(*engine_);
    HostOverlays::Build(engine_->scenes().keepAliveRoot(), *host_);
}

DesktopGame::~DesktopGame() {
    // The game's objects leave first, while the host they tell about it is still there.
    engine_->DestroyAllObjects();
    engine_->store().Save();
    renderer_.reset();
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
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                    input.BackKey();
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
                        engine_->SendApplicationFocus(true);
                        break;
                }
                break;
        }
    }
}

void DesktopGame::Frame() {
    PumpEvents();
    engine_->Step(frameSeconds);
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
    for (int i = 0; i < 60; ++i) Frame();  // let the entry animation settle
    if (!engine::Screenshot::SaveScreen(*engine_, options_.screenshot.string())) return 1;
    spdlog::info("screenshot written to {}", options_.screenshot.string());
    return 0;
}

int DesktopGame::AutoPlay() {
    AutoPlayer player(*engine_, {.questions = *options_.autoplay,
                                 .correctRate = options_.correctRate,
                                 .streakVideoRate = options_.streakVideoRate,
                                 .screenshotDir = options_.screenshotDir});
    // A question takes well under a minute of game time; more means the game is stuck.
    const double limit = 60.0 * (*options_.autoplay + 1);
    for (double played = 0; played < limit; played += frameSeconds) {
        if (interrupted || engine_->quitRequested()) return 0;
        if (!player.Act()) {
            spdlog::info("played {} questions", player.questionsPlayed());
            return 0;
        }
        Frame();
    }
    spdlog::error("the game did not move on: {} of {} questions played", player.questionsPlayed(),
                  *options_.autoplay);
    return 1;
}

void DesktopGame::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    engine_->SendApplicationPause(paused);
}

int DesktopGame::Run() {
    interrupted = false;
    const auto previousInterrupt = std::signal(SIGINT, OnSignal);
    const auto previousTerminate = std::signal(SIGTERM, OnSignal);
    SetPaused(false);
    const int status = Play();
    SetPaused(true);
    std::signal(SIGINT, previousInterrupt);
    std::signal(SIGTERM, previousTerminate);
    return status;
}

int DesktopGame::Play() {
    if (!options_.screenshot.empty()) return TakeScreenshot();
    if (options_.autoplay) return AutoPlay();
    if (!options_.headless) SDL_StartTextInput();
    Uint64 next = SDL_GetTicks64();
    while (!closed_ && !interrupted && !engine_->quitRequested()) {
        Frame();
        next += static_cast<Uint64>(frameSeconds * 1000);
        Uint64 now = SDL_GetTicks64();
        if (next > now)
            SDL_Delay(static_cast<Uint32>(next - now));
        else
            next = now;
    }
    return 0;
}
