// In the desktop window a mouse drag, the wheel and the keys scroll lists as a finger does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/DesktopGame.h"
#include "app/GameOptions.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScrollLayout.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueScreenController.h"
#include "social/CreditsScreenController.h"
#include "support/TempFolder.h"

namespace {

// Runs one step of a script each frame, moving on when the step says it is done.
class FrameScript : public engine::Component {
public:
    // A step that returns false is run again on the next frame; one that returns true hands over
    // to the step after it. At most one step runs per frame.
    std::vector<std::function<bool()>> steps;
    size_t next = 0;
    int frames = 0;

    void Update() override {
        // Asks the game to quit once the script is through, or after 3600 frames if a step never
        // finishes. Only next tells the two apart, which is why the test checks it after the run.
        if (++frames > maxFrames || next == steps.size()) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            return;
        }
        if (steps[next]()) ++next;
    }

private:
    static constexpr int maxFrames = 60 * 60;
};

// The headless screen is 1080x1920 pixels: pixels and canvas units are the same.
void PushButton(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = int(x);
    event.button.y = int(y);
    SDL_PushEvent(&event);
}

void PushMotion(float x, float y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    // Marks the left button as held, so the motion counts as part of a drag.
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = int(x);
    event.motion.y = int(y);
    SDL_PushEvent(&event);
}

void PushWheel(float x, float y, float notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    // SDL carries the turn twice, as a fraction and as whole notches. Both are filled so that they
    // agree; a negative turn scrolls towards the end of the list.
    event.wheel.preciseY = notches;
    event.wheel.y = int(notches);
    event.wheel.mouseX = int(x);
    event.wheel.mouseY = int(y);
    SDL_PushEvent(&event);
}

void PushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

TEST(DesktopScroll, AMouseDragTheWheelAndTheArrowKeysScrollTheCreditsToTheMusicRow) {
    TempFolder folder;
    GameOptions options;
    options.dataDir = folder.path() / "data";
    options.headless = true;
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    options.seed = 5;
    DesktopGame desktop(options);
    auto& script =
        engine::Engine::Get().scenes().keepAliveRoot().AddChild("Script").AddComponent<FrameScript>();

    // Null until the credits are open. The steps capture these locals by reference and run only
    // inside Run, so the locals must stay alive until it returns.
    engine::ScrollLayout* scroll = nullptr;
    engine::Rect list{};
    int wait = 0;
    std::vector<float> offsets;  // after each way of scrolling
    auto record = [&] {
        offsets.push_back(scroll->scrollOffset());
        return true;
    };
    // Holds the script for ten frames so that the game can handle the events just pushed. Every
    // copy of this step shares the one counter, which is back at a multiple of ten whenever a wait
    // ends, so each wait is ten calls long.
    auto settle = [&] { return ++wait % 10 == 0; };
    script.steps = {
        [] {
            // Retried each frame until the continue button exists, is visible and can be pressed;
            // then a press and a release at its centre click it.
            auto* loader = LoaderController::loaderController;
            if (!loader || !loader->continueBtn->object().activeInHierarchy() ||
                !loader->continueBtn->interactable())
                return false;
            const engine::Rect r = loader->continueBtn->object().WorldRect();
            PushButton(SDL_MOUSEBUTTONDOWN, r.x + r.width / 2, r.y + r.height / 2);
            PushButton(SDL_MOUSEBUTTONUP, r.x + r.width / 2, r.y + r.height / 2);
            return true;
        },
        [&] {
            // The credits are opened directly rather than through a menu button, but only once the
            // loading screen is gone and the menu shows.
            auto* menu = MainMenueScreenController::mainMenueScreenController;
            if (LoaderController::LoadingScreenShown() || !menu || !menu->shown()) return false;
            CreditsScreenController::creditsScreenController->Activate(true);
            return true;
        },
        [&] {
            // The ten frames let the credits lay out their rows before the list's rectangle is
            // read.
            if (!settle()) return false;
            engine::SceneObject& rows =
                *CreditsScreenController::creditsScreenController->VerticalLayoutParrent;
            scroll = rows.GetComponent<engine::ScrollLayout>();
            list = rows.WorldRect();
            // A drag held still before letting go: no glide.
            const float x = list.x + list.width * 0.75f, top = list.y + 300, bottom = list.y + 1100;
            PushButton(SDL_MOUSEBUTTONDOWN, x, bottom);
            // Moves from 1100 to 300 below the top of the list in steps of 100, which is 800
            // pixels upwards and so a scroll offset of 800.
            for (float y = bottom; y >= top; y -= 100) PushMotion(x, y);
            return true;
        },
        settle,
        [&] {
            // Released where the last motion ended, ten frames later.
            PushButton(SDL_MOUSEBUTTONUP, list.x + list.width * 0.75f, list.y + 300);
            return true;
        },
        settle,
        record,
        [&] {
            PushWheel(list.x + list.width / 2, list.y + list.height / 2, -2);
            return true;
        },
        settle,
        record,
        [&] {
            PushKey(SDLK_DOWN);
            return true;
        },
        settle,
        record,
        [&] {
            PushKey(SDLK_END);
            return true;
        },
        settle,
        record,
        [&] {
            // Stored straight after the offset the End key gave, so offsets[3] and offsets[4] can
            // be compared. It is read before Home moves the list back.
            offsets.push_back(scroll->maxOffset());
            PushKey(SDLK_HOME);
            return true;
        },
        settle,
        record,
    };
    EXPECT_EQ(desktop.Run(), 0);

    // Checked first, because the offsets are complete only if every step ran.
    ASSERT_EQ(script.next, script.steps.size()) << "the script stuck at step " << script.next;
    ASSERT_EQ(offsets.size(), 6u);
    // Read while desktop is still in scope, so the list it points to still exists.
    const float line = scroll ? scroll->lineStep : 0;
    EXPECT_FLOAT_EQ(offsets[0], 800) << "the mouse drag";
    // Two notches move two line steps on from the drag's 800, and the down key below adds a third.
    EXPECT_FLOAT_EQ(offsets[1], 800 + 2 * line) << "the wheel";
    EXPECT_FLOAT_EQ(offsets[2], 800 + 3 * line) << "the down key";
    EXPECT_FLOAT_EQ(offsets[3], offsets[4]) << "the end key: the music row";
    EXPECT_GT(offsets[4], 0);
    EXPECT_EQ(offsets[5], 0) << "the home key";
}

}  // namespace
