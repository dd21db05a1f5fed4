#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "app/AutoPlayer.h"
#include "foundation/PlayerPrefsKeys.h"
#include "foundation/ShellModes.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/render/Screenshot.h"
#include "platform/store/Store.h"
#include "quiz/CorrectFalseAnswerSmileController.h"
#include "shell/DialogsController.h"
#include "support/PlayedGame.h"
#include "ui/AccessibilitySettings.h"

namespace {

using K = PlayerPrefsKeys;

constexpr const char* slide = "Screens/MainMenu/SettingsSlide";
constexpr const char* resetDialog = "DialogLayer/Dialogs/ResetGameProgressDialog/DialogWrap";

class Accessibility : public ::testing::Test {
protected:
    void Begin() {
        played.Start();
        played.ReachMainMenu();
        played.game.Advance(1);
    }
    void OpenSettings() {
        played.game.Click("Screens/MainMenu/MainMenueHeader/SettingsBtn");
        played.game.Advance(0.5);
        ASSERT_TRUE(played.game.Shown(slide));
    }
    engine::Store& store() { return played.game.engine().store(); }

    PlayedGame played;
};

// Each switch: off at first, stored when clicked, carried into what it changes, and off again
// at the second click.
TEST_F(Accessibility, EachSwitchIsStoredAndHonoured) {
    struct Case {
        const char* row;
        const char* button;
        const std::string& key;
        std::function<bool()> honoured;
    };
    const Case cases[] = {
        {"LargerTextRow", "LargerTextSwitchBtn", K::SETTINGS_LARGER_TEXT,
         [] { return engine::Text::scale == AccessibilitySettings::largerTextScale; }},
        {"ReducedMotionRow", "ReducedMotionSwitchBtn", K::SETTINGS_REDUCED_MOTION,
         [] { return engine::Animator::reducedMotion && AccessibilitySettings::reducedMotion; }},
        {"AnswerMarksRow", "AnswerMarksSwitchBtn", K::SETTINGS_ANSWER_MARKS,
         [] { return AccessibilitySettings::answerMarks; }},
    };
    engine::ProcessState::ResetAll();
    Begin();
    OpenSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string button = std::string(slide) + "/" + c.row + "/" + c.button;
        EXPECT_FALSE(c.honoured()) << "off by default";
        EXPECT_TRUE(played.game.Shown(button + "/Off"));
        played.game.Click(button);
        EXPECT_EQ(store().GetInt(c.key, -1), 1);
        EXPECT_TRUE(c.honoured());
        EXPECT_TRUE(played.game.Shown(button + "/On"));
        played.game.Click(button);
        EXPECT_EQ(store().GetInt(c.key, -1), 0);
        EXPECT_FALSE(c.honoured());
        EXPECT_TRUE(played.game.Shown(button + "/Off"));
    }
    EXPECT_EQ(engine::Text::scale, 1.f);
}

// With larger text every switch's name is drawn at one size: the rows' capitals stand as tall
// as each other, the longest name ("REDUCED MOTION") not shrunk below the rest.
TEST_F(Accessibility, WithLargerTextEverySwitchNameIsDrawnAtOneSize) {
    engine::ProcessState::ResetAll();
    store().SetInt(K::SETTINGS_LARGER_TEXT, 1);
    Begin();
    OpenSettings();
    engine::Engine& engine = played.game.engine();
    const auto picture =
        engine::Screenshot::RenderToPicture(engine, engine.screenWidth(), engine.screenHeight());
    ASSERT_TRUE(picture);
    const float pixels = engine.screenWidth() / engine.canvasRect().width;
    int first = -1;
    for (const char* row :
         {"SoundRow", "NotificationsRow", "LargerTextRow", "ReducedMotionRow", "AnswerMarksRow"}) {
        const engine::Rect r = played.game.Find(std::string(slide) + "/" + row + "/Label")->WorldRect();
        // the rows of the label's box that hold ink darker than the card
        int top = -1, bottom = -1;
        for (int y = static_cast<int>(r.y * pixels); y < static_cast<int>((r.y + r.height) * pixels); ++y)
            for (int x = static_cast<int>(r.x * pixels); x < static_cast<int>((r.x + r.width) * pixels);
                 ++x) {
                const size_t at = (static_cast<size_t>(y) * picture->width + x) * 4;
                if (picture->rgba[at] < 128) {
                    if (top < 0) top = y;
                    bottom = y;
                    break;
                }
            }
        ASSERT_GE(top, 0) << row << " draws nothing";
        const int height = bottom - top + 1;
        if (first < 0) first = height;
        EXPECT_NEAR(height, first, 2) << row;
    }
}

// Switches stored by an earlier run are in force from the start and shown on the slide.
TEST_F(Accessibility, StoredSwitchesHoldFromTheStart) {
    engine::ProcessState::ResetAll();
    for (const std::string* key :
         {&K::SETTINGS_LARGER_TEXT, &K::SETTINGS_REDUCED_MOTION, &K::SETTINGS_ANSWER_MARKS})
        store().SetInt(*key, 1);
    Begin();
    EXPECT_EQ(engine::Text::scale, AccessibilitySettings::largerTextScale);
    EXPECT_TRUE(engine::Animator::reducedMotion);
    EXPECT_TRUE(AccessibilitySettings::answerMarks);
    OpenSettings();
    if (const char* folder = std::getenv("TT_ACCESSIBILITY_SHOTS"))
        engine::Screenshot::SaveScreen(played.game.engine(), std::string(folder) + "/settings-all-on.png");
    for (const char* path :
         {"LargerTextRow/LargerTextSwitchBtn/On", "ReducedMotionRow/ReducedMotionSwitchBtn/On",
          "AnswerMarksRow/AnswerMarksSwitchBtn/On"})
        EXPECT_TRUE(played.game.Shown(std::string(slide) + "/" + path)) << path;
}

// Counts the shown objects of a name in a tree.
int ShownNamed(const engine::SceneObject& object, const std::string& name) {
    if (!object.activeSelf() || object.destroyed()) return 0;
    int count = object.name() == name ? 1 : 0;
    for (const auto& child : object.children()) count += ShownNamed(*child, name);
    return count;
}

// In the whole game, all three on: when the card turns to its feedback after a wrong answer,
// the answer picked wears its cross and no answer a tick.
TEST_F(Accessibility, AWrongAnswerKeepsItsCrossUnderTheCardsFeedback) {
    engine::ProcessState::ResetAll();
    for (const std::string* key :
         {&K::SETTINGS_LARGER_TEXT, &K::SETTINGS_REDUCED_MOTION, &K::SETTINGS_ANSWER_MARKS})
        store().SetInt(*key, 1);
    store().SetInt(K::LIVES_NUMBER_KEY, 100);
    Begin();
    AutoPlayer player(played.game.engine(),
                      {.questions = 2, .correctRate = 0, .timeOutRate = 0, .skipRate = 0, .hintRate = 0});
    bool checked = false;
    for (double t = 0; t < 120 && player.Act() && !checked; t += GameHarness::frameSeconds) {
        played.game.Frame();
        auto* feedback = CorrectFalseAnswerSmileController::correctFalseAnswerSmileController;
        if (!feedback || !feedback->object().activeInHierarchy() || !feedback->falseSmile ||
            !feedback->falseSmile->activeSelf())
            continue;
        played.game.Advance(0.2);
        int crosses = 0, ticks = 0;
        for (engine::SceneObject* root : played.game.engine().scenes().Roots()) {
            crosses += ShownNamed(*root, AccessibilitySettings::wrongMarkName);
            ticks += ShownNamed(*root, AccessibilitySettings::rightMarkName);
        }
        EXPECT_GE(crosses, 1);
        EXPECT_EQ(ticks, 0);
        if (const char* folder = std::getenv("TT_ACCESSIBILITY_SHOTS"))
            engine::Screenshot::SaveScreen(played.game.engine(),
                                           std::string(folder) + "/feedback-all-on.png");
        checked = true;
    }
    EXPECT_TRUE(checked) << "no feedback after a wrong answer";
}

class AccessibilityMotion : public Accessibility, public ::testing::WithParamInterface<bool> {};

// With reduced motion a dialog stands at its full size in the frame it opens; without, it is
// still growing.
TEST_P(AccessibilityMotion, ReducedMotionShowsADialogWholeInOneFrame) {
    const bool reduced = GetParam();
    engine::ProcessState::ResetAll();
    store().SetInt(K::SETTINGS_REDUCED_MOTION, reduced ? 1 : 0);
    Begin();
    DialogsController::dialogsController->ActivateDialog(DialogMode::ResetGameProgress);
    played.game.Frame();
    const engine::Vec2 scale = played.game.Find(resetDialog)->rect().scale;
    if (reduced) {
        EXPECT_FLOAT_EQ(scale.x, 1);
        EXPECT_FLOAT_EQ(scale.y, 1);
    } else {
        EXPECT_LT(scale.x, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(FullAndReduced, AccessibilityMotion, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });

}  // namespace
