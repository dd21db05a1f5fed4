/*
 * Plays a question under two accessibility settings and checks what the player then sees. The
 * first half picks one answer and looks for a tick or a cross on it and on an answer left alone,
 * over each mix of switch, question kind and pick. The second half turns reduced motion on and
 * lets a question run out. A setting takes effect in two steps, a write to the store and then a
 * load from it, and both halves do this before the question starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/render/Screenshot.h"
#include "platform/store/Store.h"
#include "questions/QuestionsController.h"
#include "quiz_screens/QuizScreensScene.h"
#include "ui/AccessibilitySettings.h"

namespace {

using quiz_screens::QuizScreensScene;

const std::string kText = "QuestionMultipleChoiseText";
const std::string kTrueFalse = "QuestionTrueFalse";
// The header's clock, read as text and so compared with strings.
const std::string kSeconds = "Canvas/Headers/QuestionsHeader/Timer/RemainingTime";

// The three choices that make up a case; with two values each they give the eight cases listed
// below.
struct MarkCase {
    bool marksOn;
    bool trueFalse;
    bool pickRight;
};

class AnswerMarks : public QuizScreensScene, public ::testing::WithParamInterface<MarkCase> {
public:
    // Writing the store alone is not enough: AccessibilitySettings works from what Load last read,
    // so the load has to follow the write.
    void Switch(const std::string& key, bool on) {
        engine::Store& store = game.engine().store();
        store.SetInt(key, on ? 1 : 0);
        AccessibilitySettings::Load(store);
    }
    // A mark is looked up by name as a direct child of the answer's object.
    bool MarkShown(const std::string& answer, const char* mark) const { return Shown(answer + "/" + mark); }
};

// A tick on the answer that turned right, a cross on one that turned wrong, only with the
// switch on, and nothing on the answers left alone.
TEST_P(AnswerMarks, ATickOnARightAnswerACrossOnAWrongOneOnlyWithTheSwitchOn) {
    const MarkCase c = GetParam();
    // True is the right answer of the true-or-false question and Jupiter that of the other, which
    // the picks below rely on.
    if (c.trueFalse)
        AddTrueFalseQuestion("1", true);
    else
        AddTextQuestion("1", {{"Mercury", false}, {"Venus", false}, {"Jupiter", true}, {"Saturn", false}});
    AddTrueFalseQuestion("2", true);
    Build();
    // Set after Build and before StartQuestion, so the question starts with the switch already in
    // place.
    Switch(PlayerPrefsKeys::SETTINGS_ANSWER_MARKS, c.marksOn);
    StartQuestion();

    const std::string screen = c.trueFalse ? kTrueFalse : kText;
    const std::string answers = ScreenPath(screen, "/Input/Answers/");
    std::string picked, other;
    if (c.trueFalse) {
        // With two answers, the one not picked is the opposite one: a wrong pick of False also
        // checks that True gets no tick.
        picked = answers + (c.pickRight ? "True" : "False");
        other = answers + (c.pickRight ? "False" : "True");
    } else {
        // The slot is found by the text it shows, so the test does not depend on the order of the
        // answers.
        picked = answers + AnswerSlotShowing(screen, c.pickRight ? "Jupiter" : "Venus");
        other = answers + AnswerSlotShowing(screen, "Mercury");
    }
    // Checked before the click, so a mark found afterwards must come from the pick.
    for (const char* mark : {AccessibilitySettings::rightMarkName, AccessibilitySettings::wrongMarkName})
        EXPECT_FALSE(MarkShown(picked, mark)) << mark << " before the pick";
    Click(picked);
    game.Frame();
    // Pictures are saved only when the variable names a folder, and a render that gives no picture
    // is passed over without failing the test. A wrong choice with the switch on is saved as
    // marks-on-choice-wrong.png.
    if (const char* folder = std::getenv("TT_QUIZ_SCREENSHOTS")) {
        auto picture = engine::Screenshot::RenderToPicture(game.engine(), 1080, 1920);
        if (picture)
            picture->SavePng(std::string(folder) + "/marks-" + (c.marksOn ? "on-" : "off-") +
                             (c.trueFalse ? "true-false-" : "choice-") + (c.pickRight ? "right" : "wrong") +
                             ".png");
    }
    // With the switch off both expectations are false; with it on exactly one of them is true.
    EXPECT_EQ(MarkShown(picked, AccessibilitySettings::rightMarkName), c.marksOn && c.pickRight);
    EXPECT_EQ(MarkShown(picked, AccessibilitySettings::wrongMarkName), c.marksOn && !c.pickRight);
    for (const char* mark : {AccessibilitySettings::rightMarkName, AccessibilitySettings::wrongMarkName})
        EXPECT_FALSE(MarkShown(other, mark)) << mark << " on an answer not picked";
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, AnswerMarks,
                         ::testing::Values(MarkCase{true, false, true}, MarkCase{true, false, false},
                                           MarkCase{true, true, true}, MarkCase{true, true, false},
                                           MarkCase{false, false, true}, MarkCase{false, false, false},
                                           MarkCase{false, true, true}, MarkCase{false, true, false}),
                         [](const auto& info) {
                             // Joins the three values into a name such as OnTrueFalseWrong, which
                             // is different for each case.
                             return std::string(info.param.marksOn ? "On" : "Off") +
                                    (info.param.trueFalse ? "TrueFalse" : "MultipleChoice") +
                                    (info.param.pickRight ? "Right" : "Wrong");
                         });

class ReducedMotion : public QuizScreensScene {};

// The clock a question is answered against is the rules' own: reduced motion leaves it alone.
TEST_F(ReducedMotion, KeepsTheQuestionClockAtThirtySeconds) {
    AddTrueFalseQuestion("1", true);
    AddTrueFalseQuestion("2", false);
    Build();
    game.engine().store().SetInt(PlayerPrefsKeys::SETTINGS_REDUCED_MOTION, 1);
    AccessibilitySettings::Load(game.engine().store());
    // Load has to pass the setting on to the animator; without that the rest would only test the
    // ordinary clock.
    ASSERT_TRUE(engine::Animator::reducedMotion);
    BeginQuestion();
    EXPECT_EQ(TextOf(kSeconds), "30");
    // At 29 of the 30 seconds the question must still be open and the clock must not show 0 yet.
    Advance(29);
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(), QuestionState::QuestionUnanswered);
    EXPECT_NE(TextOf(kSeconds), "0");
    // 31 seconds in all, one past the limit, so the time-out does not hang on the exact frame.
    Advance(2);
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(), QuestionState::QuestionTimedOut);
}

}  // namespace
