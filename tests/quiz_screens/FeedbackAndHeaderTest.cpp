/*
 * Checks the parts that react once a question has ended, and the header's jump button. Most tests
 * set the question's state by hand and then build the piece under test on the scene's canvas, so
 * the piece is tried apart from the play that normally leads to it. The watcher test uses a small
 * animator of its own and counts what its states set off. The last two tests build the scene
 * without and with developer mode.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "quiz/CloseCorrectfalseAnswerAnim.h"
#include "quiz/CorrectFalseAnswerSmileController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/QuestionSolvedStateScript.h"
#include "quiz/ResetShakeStateScript.h"
#include "quiz/WrongAnswerDialog.h"
#include "quiz_screens/QuizScreensScene.h"
#include "quiz_screens/RecordingDeck.h"
#include "scenes/QuestionArea.h"

namespace {

using quiz_screens::QuizScreensScene;

class Feedback : public QuizScreensScene {
public:
    // Questions go in before Build, and Build comes before StartQuestion. The second question
    // keeps the first from being the last one.
    void SetUpTrueFalse() {
        AddTrueFalseQuestion("1", true);
        AddTrueFalseQuestion("2", false);
        Build();
        StartQuestion();
    }
    // Needs Build to have run, since Find gives null for an object that is not in the scene.
    engine::SceneObject& canvas() const { return *game.Find("Canvas"); }
};

// The face and the sound expected for one way a question can end.
struct FaceCase {
    const char* name;
    QuestionState state;
    bool smile;
    const char* sound;
};

class FeedbackFace : public Feedback, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FeedbackFace, SmilesOnlyForARightAnswer) {
    const FaceCase& c = GetParam();
    SetUpTrueFalse();
    // The state is set directly, with no answer given, so the face can depend on nothing else.
    QuestionsController::currentQuestion->Question_State(c.state);
    engine::SceneObject& card = canvas().AddChild("Card");
    // The card is inactive while it is put together, because turning it on makes the controller
    // choose a face and both faces must be set by then.
    card.SetActive(false);
    engine::SceneObject& smile = card.AddChild("Smile");
    engine::SceneObject& sad = card.AddChild("Sad");
    auto& face = card.AddComponent<CorrectFalseAnswerSmileController>();
    face.correctSmile = &smile;
    face.falseSmile = &sad;

    card.SetActive(true);
    // The controller also publishes itself through a static pointer, which must now refer to this
    // one.
    EXPECT_EQ(CorrectFalseAnswerSmileController::correctFalseAnswerSmileController, &face);
    EXPECT_EQ(smile.activeSelf(), c.smile);
    // Exactly one of the two faces shows, whichever state the question is in.
    EXPECT_EQ(sad.activeSelf(), !c.smile);
    EXPECT_EQ(LastEffect(), c.sound);
}

INSTANTIATE_TEST_SUITE_P(
    Feedback, FeedbackFace,
    ::testing::Values(
        FaceCase{"Right", QuestionState::QuestionAnswerd, true, "QUESTION_ANSWERD_CORRECTLY"},
        FaceCase{"Wrong", QuestionState::QuestionAnswerdIncorectly, false, "QUESTION_ANSWERD_INCORRECTLY"},
        FaceCase{"Skipped", QuestionState::QuestionSkiped, false, "QUESTION_ANSWERD_INCORRECTLY"},
        FaceCase{"TimedOut", QuestionState::QuestionTimedOut, false, "QUESTION_ANSWERD_INCORRECTLY"}),
    [](const auto& info) { return std::string(info.param.name); });

// A looping state that holds after its length, carrying the three watchers.
std::shared_ptr<const engine::AnimatorController> WatchedStates() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("shake", engine::AnimatorController::ParameterType::Int);
    // Carries no watchers, so nothing fires until the test plays Held.
    controller->AddState("Idle", 0.1f, true);
    // At 0.3 seconds the state is short enough to loop several times within the test.
    controller->AddState("Held", 0.3f, true)
        .Behaviour<CloseCorrectfalseAnswerAnim>()
        .Behaviour<QuestionSolvedStateScript>()
        .Behaviour<ResetShakeStateScript>();
    return controller;
}

TEST_F(Feedback, EachWatcherActsOncePerEntryWhenItsStateHasPlayedOut) {
    SetUpTrueFalse();
    int solved = 0;
    // Counts the calls that reach the deck when a question is reported solved.
    deck->onSolved = [&solved] { ++solved; };
    auto& animator = canvas().AddChild("Watched").AddComponent<engine::Animator>(WatchedStates());
    game.Frame();
    // A value other than 0, so that the reset can be seen.
    animator.SetInteger("shake", 1);
    animator.Play("Held");
    // Drops what was recorded before, so the sizes below count only calls from the watchers.
    feedback.clear();

    // 0.25 seconds is still short of the state's 0.3.
    Advance(0.25);
    EXPECT_EQ(solved, 0) << "not before the state's length";
    EXPECT_EQ(animator.GetInteger("shake"), 1);
    // 1.75 seconds in all, more than five lengths of the state, yet each watcher may act only
    // once.
    Advance(1.5);
    EXPECT_EQ(solved, 1) << "once, however long the state goes on";
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_FALSE(feedback[0].activate) << "the closed feedback hides the deck's face";
    EXPECT_EQ(animator.GetInteger("shake"), 0);

    // Playing the state it is already in counts as a new entry and arms the watchers again; 0.5
    // seconds is past the length once more.
    animator.Play("Held");
    Advance(0.5);
    EXPECT_EQ(solved, 2) << "again for a new entry";
    EXPECT_EQ(feedback.size(), 2u);
}

struct TitleCase {
    const char* name;
    QuestionState state;
    // The number of the localized text, so the test does not depend on the wording. A question
    // left unanswered shares number 12 with one that timed out.
    int text;
};

class WrongAnswerTitle : public Feedback, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(WrongAnswerTitle, NamesHowTheQuestionEndedAndShowsTheRightAnswer) {
    AddTextQuestion("1", {{"Oslo", true}, {"Bergen", false}, {"Narvik", false}, {"Tromso", false}});
    Build();
    StartQuestion();
    // No answer is picked, so the dialog has to find Oslo from the question itself.
    QuestionsController::currentQuestion->Question_State(GetParam().state);
    // Built under the canvas, which is why the paths below begin with Canvas.
    WrongAnswerDialog& dialog = BuildWrongAnswerDialog(canvas());
    dialog.ActivateDialog(true);
    game.Frame();
    EXPECT_EQ(TextOf("Canvas/WrongAnswerDialog/DialogWrap/Title"),
              XmlParserController::ReturnLocalizedText(GetParam().text, true));
    EXPECT_EQ(TextOf("Canvas/WrongAnswerDialog/DialogWrap/CorrectAnswer"), "Oslo");

    Advance(0.4);
    Click("Canvas/WrongAnswerDialog/DialogWrap/ContinueBtn");
    EXPECT_EQ(LastEffect(), "STANDARD_BTN_CLICK");
    EXPECT_TRUE(dialog.shown()) << "its buttons only play the click";
}

INSTANTIATE_TEST_SUITE_P(Feedback, WrongAnswerTitle,
                         ::testing::Values(TitleCase{"Wrong", QuestionState::QuestionAnswerdIncorectly, 10},
                                           TitleCase{"Skipped", QuestionState::QuestionSkiped, 11},
                                           TitleCase{"TimedOut", QuestionState::QuestionTimedOut, 12},
                                           TitleCase{"Unanswered", QuestionState::QuestionUnanswered, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// The button is missing from the scene altogether, not just hidden.
TEST_F(Feedback, WithoutDeveloperModeThereIsNoJumpButton) {
    AddTrueFalseQuestion("1", true);
    Build();
    StartQuestion();
    EXPECT_EQ(game.Find("Canvas/Headers/QuestionsHeader/JumpToLastQuestion"), nullptr);
}

// The jump sets the counter of right answers and the position together. With one question loaded,
// position 210 has no question behind it, so the question screen must close.
TEST_F(Feedback, InDeveloperModeTheJumpButtonJumpsTo210) {
    AddTrueFalseQuestion("1", true);
    Build({.developerMode = true});
    StartQuestion();
    Click("Canvas/Headers/QuestionsHeader/JumpToLastQuestion");
    EXPECT_EQ(StoredCounter(PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS), 210);
    EXPECT_EQ(QuestionsController::currentQuestionIndex, 210);
    EXPECT_FALSE(Shown("Canvas/QuestionScreens/QuestionTrueFalse")) << "no question there: the main screen";
}

}  // namespace
