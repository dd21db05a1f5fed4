/*
 * Walks the game's screens at many sizes, text scales and languages and checks that each shown
 * button and text lies on the canvas. ScreenTour calls CheckScreen at every stop, and CheckScreen
 * sends each root object through the recursive ExpectOnScreen, which narrows a clip rectangle at
 * each mask on the way down. The checks are EXPECTs, so one bad label does not end the tour and a
 * single run reports them all.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/render/Screenshot.h"
#include "platform/store/Store.h"
#include "questions/Language.h"
#include "support/PlayedGame.h"
#include "support/ScreenTour.h"

namespace {

// The defaults let Size{720, 1280} mean normal text in English; larger text and another language
// are added only where a case needs them.
struct Size {
    int width, height;
    bool largerText = false;
    const char* language = "ENGLISH";
};

// The alpha is read after the tint is applied, so a graphic tinted down to 0.01 or less counts as
// hidden even when its own colour is opaque.
bool Visible(const engine::Graphic& g) {
    return g.enabled() && (g.color * g.tint).a > 0.01f;
}

// Every shown button and text of the tree, clipped by the masks above it, must lie on the screen.
void ExpectOnScreen(engine::SceneObject& object, engine::Rect clip, const engine::Rect& screen,
                    const std::string& where) {
    // Stops the whole branch: children of an inactive or destroyed object are not visited.
    if (!object.activeSelf() || object.destroyed()) return;
    engine::Rect r = object.WorldRect();
    // The clip is passed by value, so a mask narrows it for this object and its children but not
    // for its siblings. With a clip from 0 to 100 and a mask from 80 to 150, 80 to 100 is left. If
    // the two do not meet, the width is held at 0 and nothing below can pass the size test.
    if (object.GetComponent<engine::RectMask>()) {
        float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
        float x1 = std::min(clip.x + clip.width, r.x + r.width),
              y1 = std::min(clip.y + clip.height, r.y + r.height);
        clip = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    auto* button = object.GetComponent<engine::Button>();
    auto* text = object.GetComponent<engine::Text>();
    bool shown = (button && button->enabled()) || (text && Visible(*text) && !text->text.empty());
    // A button whose own graphic cannot be seen is left out, but a button with no graphic at all
    // still counts.
    if (auto* graphic = object.GetComponent<engine::Graphic>(); button && graphic && !Visible(*graphic))
        shown = false;
    float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
    float x1 = std::min(clip.x + clip.width, r.x + r.width),
          y1 = std::min(clip.y + clip.height, r.y + r.height);
    // Only the part the masks leave visible is judged, so a list row scrolled out of its mask is
    // skipped rather than reported.
    if (shown && x1 > x0 && y1 > y0) {
        constexpr float slack = 1;
        EXPECT_TRUE(x0 >= screen.x - slack && y0 >= screen.y - slack &&
                    x1 <= screen.x + screen.width + slack && y1 <= screen.y + screen.height + slack)
            << where << ": " << object.name() << (text ? " \"" + text->text + "\"" : std::string()) << " at "
            << x0 << "," << y0 << " to " << x1 << "," << y1 << " off a screen of " << screen.width << "x"
            << screen.height;
    }
    for (const auto& child : object.children()) ExpectOnScreen(*child, clip, screen, where);
}

void CheckScreen(PlayedGame& played, const std::string& name) {
    engine::Engine& engine = played.game.engine();
    std::string where =
        name + " at " + std::to_string(engine.screenWidth()) + "x" + std::to_string(engine.screenHeight());
    SCOPED_TRACE(where);
    engine::Rect screen = engine.canvasRect();
    // Starts far larger than any screen. Starting from the screen itself would cut off the very
    // parts that stick out, and the check could never fail.
    engine::Rect everything{-1e6f, -1e6f, 2e6f, 2e6f};
    for (engine::SceneObject* root : engine.scenes().Roots())
        ExpectOnScreen(*root, everything, screen, where);
    // Saves a picture of each stop when the variable names a folder. It comes after the checks,
    // which do not stop the function, so a failing screen is saved too.
    if (const char* folder = std::getenv("TT_SCREEN_FIT_SHOTS")) {
        std::filesystem::create_directories(folder);
        engine::Screenshot::SaveScreen(
            engine, std::string(folder) + "/" + Language::SELECTED_LANGUAGE() + "-" +
                        std::to_string(engine.screenWidth()) + "x" + std::to_string(engine.screenHeight()) +
                        (engine::Text::scale > 1 ? "-larger" : "") + "-" + name + ".png");
    }
}

class ScreenFit : public ::testing::TestWithParam<Size> {};

// The loading screen, the main menu, a question of each kind, the fun fact, the shop, the diploma
// screens, the credits scrolled to their end and the wheel, on phones,
// tablets and wide windows, with normal and with larger text: nothing shown leaves the screen.
TEST_P(ScreenFit, NoShownButtonOrTextLeavesTheScreen) {
    const Size size = GetParam();
    // The parameter cases can share one process, so static state left by the previous size is
    // cleared before the game is built.
    engine::ProcessState::ResetAll();
    PlayedGame played(
        {.hostLanguage = size.language, .harness = {.screenWidth = size.width, .screenHeight = size.height}});
    played.game.engine().store().SetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, 100);
    played.game.engine().store().SetInt(PlayerPrefsKeys::SETTINGS_LARGER_TEXT, size.largerText ? 1 : 0);
    // A fixed date, moved only by the frames: the same tour draws the same countdowns every time.
    played.game.engine().clock().Simulate(
        std::chrono::system_clock::time_point(std::chrono::seconds(1772442000)));
    played.Start();
    ScreenTour::Walk(played, [&](const std::string& name) { CheckScreen(played, name); });
}

INSTANTIATE_TEST_SUITE_P(
    Phones_Tablets_Windows, ScreenFit,
    ::testing::Values(Size{720, 1280}, Size{1080, 2340}, Size{1440, 3200}, Size{1536, 2048}, Size{2048, 1536},
                      Size{720, 1280, true}, Size{1080, 2340, true}, Size{1440, 3200, true},
                      Size{1536, 2048, true}, Size{2048, 1536, true}, Size{1080, 2340, false, "ARABIC"},
                      Size{1536, 2048, false, "ARABIC"}, Size{2048, 1536, false, "ARABIC"},
                      Size{1080, 2340, false, "JAPANESE"}, Size{1536, 2048, false, "JAPANESE"},
                      Size{1080, 2340, false, "THAI"}, Size{1536, 2048, false, "THAI"}),
    [](const auto& info) {
        // Test names must be unique and may hold only letters, digits and underscores, for example
        // 1080x2340_LargerText or 1080x2340_ARABIC. The language is turned into a std::string
        // first because comparing two const char* would compare addresses.
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
               (info.param.largerText ? "_LargerText" : "") +
               (std::string(info.param.language) == "ENGLISH" ? "" : "_" + std::string(info.param.language));
    });

}  // namespace
