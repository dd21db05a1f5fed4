/*
 * Takes the wheel through four moments in turn: at rest, a bonus waiting, spinning and paying. It
 * runs once for each pairing of two languages with two screen sizes. At each moment it walks the
 * object tree under the wheel, checks its active texts, and saves a picture if a folder is named.
 * The moments build on each other: the collect button clicked for the spin shows only once the
 * bonus waits, and the reward comes from that same spin.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "economy_wheel/WheelGame.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/render/Screenshot.h"

namespace {

struct ShotCase {
    const char* language;
    int width;
    int height;
};

// Every shown text under the object: filled, and inside the screen.
void ExpectTextsOnScreen(const engine::SceneObject& object, const engine::Rect& screen,
                         const std::string& where) {
    // An inactive object ends the walk here, so a text below it may be empty or off the screen
    // without failing.
    if (!object.activeSelf()) return;
    if (auto* text = object.GetComponent<engine::Text>()) {
        const engine::Rect r = object.WorldRect();
        EXPECT_FALSE(text->text.empty()) << where << ": " << object.name() << " has no text";
        // One unit of slack is left on each side. On a screen from 0 to 1080, a right edge at 1081
        // passes and one at 1082 fails.
        EXPECT_TRUE(r.x >= screen.x - 1 && r.y >= screen.y - 1 &&
                    r.x + r.width <= screen.x + screen.width + 1 &&
                    r.y + r.height <= screen.y + screen.height + 1)
            << where << ": " << object.name() << " leaves the screen";
    }
    for (const auto& child : object.children()) ExpectTextsOnScreen(*child, screen, where);
}

class WheelScreenshots : public ::testing::TestWithParam<ShotCase> {};

// The wheel at rest, spinning and paying, in a left-to-right and a right-to-left language, on a
// phone and a tablet. TT_WHEEL_SHOTS names a folder to keep the pictures in.
TEST_P(WheelScreenshots, EveryTextIsFilledAndOnTheScreen) {
    const ShotCase& c = GetParam();
    WheelGame g({.hostLanguage = c.language, .harness = {.screenWidth = c.width, .screenHeight = c.height}});
    g.videoReady = true;
    engine::Engine& engine = g.played.game.engine();
    const engine::Rect screen = engine.canvasRect();
    const std::string where =
        std::string(c.language) + " " + std::to_string(c.width) + "x" + std::to_string(c.height);
    auto shot = [&](const char* name) {
        ExpectTextsOnScreen(WheelGame::Wheel().object(), screen, where + " " + name);
        // The texts are checked before this, so the test does its work even with no folder set.
        if (const char* folder = std::getenv("TT_WHEEL_SHOTS")) {
            std::filesystem::create_directories(folder);
            engine::Screenshot::SaveScreen(engine, std::string(folder) + "/" + c.language + "-" +
                                                       std::to_string(c.width) + "x" +
                                                       std::to_string(c.height) + "-" + name + ".png");
        }
    };

    WheelGame::TakeBonus(std::chrono::seconds(754));
    WheelGame::Wheel().ActivateScreen(true);
    g.played.game.Advance(1.2);
    // An assertion that stops the case: the later steps would mean nothing from a wrong state.
    ASSERT_TRUE(g.Shown(WheelGame::videoBtn));
    shot("rest");

    WheelGame::TakeBonus(std::chrono::seconds(3600));
    g.played.game.Advance(0.6);
    ASSERT_TRUE(g.Shown(WheelGame::collectBtn));
    shot("bonus-waiting");

    g.played.game.Click(WheelGame::collectBtn);
    g.played.game.Advance(1.3);
    ASSERT_TRUE(WheelGame::Wheel().spinning());
    shot("spinning");

    ASSERT_TRUE(g.RunUntilReward());
    g.played.game.Advance(0.3);
    shot("reward");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, WheelScreenshots,
                         ::testing::Values(ShotCase{"ENGLISH", 1080, 1920}, ShotCase{"ARABIC", 1080, 1920},
                                           ShotCase{"ENGLISH", 1536, 2048}, ShotCase{"ARABIC", 1536, 2048}),
                         [](const auto& info) {
                             // Gives names such as ENGLISH_1080. The height is left out, so a new
                             // case that repeats both language and width would clash, as names
                             // within a suite must be unique.
                             return std::string(info.param.language) + "_" + std::to_string(info.param.width);
                         });

}  // namespace
