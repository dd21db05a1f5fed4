/*
 * Ends a question of each kind by a right pick, by wrong picks, by a skip or by letting the clock
 * run out, and checks what is left behind. The same table feeds two tests: one looks at the state,
 * counter, lives and blocked screen, the other at how the changes reach the store's file. The
 * order inside an answer matters as much as the result, so the first test also reads the snapshot
 * the scene took when the feedback was called. Both tests add the questions, build the scene, set
 * the lives and only then start the question.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Engine.h"
#include "platform/store/Store.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionsHeaderController.h"
#include "quiz_screens/QuizScreensScene.h"
#include "quiz_screens/TypeTextKeys.h"

namespace {

using quiz_screens::QuizScreensScene;

enum class Kind { Image, Text, TrueFalse, TypeText };
enum class Action { PickRight, PickAllWrong, Skip, WaitOut };

// Maps a kind to the name of its screen, which ScreenPath then turns into a path in the scene.
const char* ScreenOf(Kind kind) {
    switch (kind) {
        case Kind::Image:
            return "QuestionMultipleChoiseImage";
        case Kind::Text:
            return "QuestionMultipleChoiseText";
        case Kind::TrueFalse:
            return "QuestionTrueFalse";
        case Kind::TypeText:
            return "QuestionTypeText";
    }
    // Reached only for a value outside the enum, since each kind returns from the switch.
    return "";
}

// One way of ending a question and the traces it must leave.
struct OutcomeCase {
    const char* name;
    Kind kind;
    Action action;
    QuestionState state;
    // Points into the text of a PlayerPrefsKeys string and does not copy it, so that string has to
    // outlive the cases.
    const char* counter;
    // Three for a picture or text question answered wrongly throughout, one for a wrong
    // true-or-false pick, a skip or a time-out, none for a right answer.
    int livesLost;
    // Picks are settled before the feedback starts; a skip or a time-out takes its life
    // afterwards. For a right answer nothing is lost, so the flag makes no difference.
    bool livesChargedBeforeFeedback;
};

class AnswerOutcomes : public QuizScreensScene, public ::testing::WithParamInterface<OutcomeCase> {
protected:
    // Madrid is the right answer of the three kinds that have words, and False that of the
    // true-or-false question; Act counts on both.
    void AddQuestion(Kind kind) {
        const std::vector<std::pair<std::string, bool>> answers = {
            {"Lisbon", false}, {"Madrid", true}, {"Porto", false}, {"Seville", false}};
        switch (kind) {
            case Kind::Image:
                AddImageQuestion("1", answers);
                break;
            case Kind::Text:
                AddTextQuestion("1", answers);
                break;
            case Kind::TrueFalse:
                AddTrueFalseQuestion("1", false);
                break;
            case Kind::TypeText:
                AddTypeTextQuestion("1", "Madrid");
                break;
        }
        // A second question follows, so the position has somewhere to move to after the first one
        // ends.
        AddTrueFalseQuestion("2", true);
    }

    // Carries out the action through the screen's own buttons and clock, and needs the question to
    // be started and showing.
    void Act(Kind kind, Action action) {
        const std::string screen = ScreenOf(kind);
        switch (action) {
            case Action::PickRight:
                if (kind == Kind::TrueFalse)
                    Click(ScreenPath(screen, "/Input/Answers/False"));
                else if (kind == Kind::TypeText)
                    quiz_screens::TypeWord(*this, "MADRID");
                else
                    Click(ScreenPath(screen, "/Input/Answers/" + AnswerSlotShowing(screen, "Madrid")));
                break;
            case Action::PickAllWrong:
                // There is a single wrong answer here, so one click ends the question.
                if (kind == Kind::TrueFalse) {
                    Click(ScreenPath(screen, "/Input/Answers/True"));
                    break;
                }
                // Each of the three wrong picks costs a life, so 5 lives become 2. No typed
                // question is paired with this action in the table.
                for (const char* wrong : {"Lisbon", "Porto", "Seville"})
                    Click(ScreenPath(screen, "/Input/Answers/" + AnswerSlotShowing(screen, wrong)));
                break;
            case Action::Skip:
                Click(ScreenPath(screen, "/Input/HelpBar/SkipBtn"));
                break;
            case Action::WaitOut:
                // One second past the 30-second clock for the kinds with answers to pick. A typed
                // question runs longer: its time-out has to fall between 44 and 46 seconds,
                // because the commit test splits the wait there.
                Advance(kind == Kind::TypeText ? 46 : 31);
                break;
        }
    }
};

TEST_P(AnswerOutcomes, StoresTheStateRecordsTheOutcomeAndBlocksTheScreen) {
    const OutcomeCase& c = GetParam();
    AddQuestion(c.kind);
    Build();
    // Five lives are enough for the costliest case, which takes three, so running out of lives
    // does not come into play.
    SetLives(5);
    StartQuestion();
    ASSERT_TRUE(Shown(ScreenPath(ScreenOf(c.kind)))) << "the screen of the question's kind shows";
    ASSERT_FALSE(Shown("Canvas/ResumeQuestionScreen")) << "a first showing runs its clock at once";

    Act(c.kind, c.action);
    game.Frame();

    // The position has already moved on to 1, but currentQuestion still refers to the question
    // just ended, so its state can be read here.
    QuestionModel& question = *QuestionsController::currentQuestion;
    EXPECT_EQ(question.Question_State(), c.state);
    // Exactly one, so an outcome recorded twice would fail as well.
    EXPECT_EQ(StoredCounter(c.counter), 1);
    EXPECT_EQ(QuestionsController::currentQuestionIndex, 1) << "the position moved on";
    EXPECT_EQ(Lives(), 5 - c.livesLost);
    EXPECT_TRUE(Shown("Canvas/UserInputBlocker")) << "nothing can be touched during the feedback";
    EXPECT_TRUE(header().timerPaused);

    // The checks below read entry 0, so the test stops here if no feedback was called.
    ASSERT_EQ(feedback.size(), 1u) << "the card shows the feedback once";
    EXPECT_TRUE(feedback[0].activate);
    EXPECT_EQ(feedback[0].state, c.state) << "the state is stored before the feedback reads it";
    EXPECT_TRUE(feedback[0].blockerShown);
    // The counter as it stood when the feedback was called: 1 for a right answer, 0 for the other
    // outcomes.
    EXPECT_EQ(feedback[0].correctCounter, c.state == QuestionState::QuestionAnswerd ? 1 : 0)
        << "the outcome is recorded before the feedback";
    // For a picture question answered wrongly the snapshot already shows 2 lives; for a skipped
    // one it still shows 5, though 4 are left at the end.
    EXPECT_EQ(feedback[0].lives, c.livesChargedBeforeFeedback ? 5 - c.livesLost : 5)
        << "a skip or a time-out takes its life after the feedback has started";
}

// A kill at any moment after the answer keeps all of it, or none: it reaches the file in one commit.
TEST_P(AnswerOutcomes, TheOutcomeAndAllThatComesWithItAreOneCommit) {
    const OutcomeCase& c = GetParam();
    AddQuestion(c.kind);
    Build();
    SetLives(5);
    StartQuestion();
    const engine::Store& store = engine::Engine::Get().store();
    // A time-out is counted from just before the clock runs out.
    const int wait = c.kind == Kind::TypeText ? 46 : 31;
    // For a 31-second wait, 29 seconds pass here and the last 2 after the count is taken.
    if (c.action == Action::WaitOut) Advance(wait - 2);
    // Read once the question is running, so commits made by building and starting it do not count.
    const uint64_t before = store.commits();

    if (c.action == Action::WaitOut)
        Advance(2);
    else
        Act(c.kind, c.action);
    game.Frame();

    // One commit: the lives the wrong picks cost and the question's showing go with the outcome.
    EXPECT_EQ(store.commits() - before, 1u);
    EXPECT_EQ(store.DirtyCount(), 0u) << "nothing the answer changed is left unsaved";
    // A second store opened on the same file sees only what was written there, not what the
    // running store holds in memory.
    EXPECT_EQ(engine::Store(store.file()).GetInt(c.counter), 1) << "the counter is in the file";
}

INSTANTIATE_TEST_SUITE_P(
    EachKindToEachOutcome, AnswerOutcomes,
    ::testing::Values(
        OutcomeCase{"PictureRight", Kind::Image, Action::PickRight, QuestionState::QuestionAnswerd,
                    PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS.c_str(), 0, true},
        OutcomeCase{"PictureAllWrong", Kind::Image, Action::PickAllWrong,
                    QuestionState::QuestionAnswerdIncorectly,
                    PlayerPrefsKeys::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS.c_str(), 3, true},
        OutcomeCase{"PictureSkipped", Kind::Image, Action::Skip, QuestionState::QuestionSkiped,
                    PlayerPrefsKeys::NUM_OF_SKIPED_QUESTIONS.c_str(), 1, false},
        OutcomeCase{"PictureTimedOut", Kind::Image, Action::WaitOut, QuestionState::QuestionTimedOut,
                    PlayerPrefsKeys::NUM_OF_TIMED_OUT_QUESTIONS.c_str(), 1, false},
        OutcomeCase{"TextRight", Kind::Text, Action::PickRight, QuestionState::QuestionAnswerd,
                    PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS.c_str(), 0, true},
        OutcomeCase{"TextAllWrong", Kind::Text, Action::PickAllWrong,
                    QuestionState::QuestionAnswerdIncorectly,
                    PlayerPrefsKeys::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS.c_str(), 3, true},
        OutcomeCase{"TextSkipped", Kind::Text, Action::Skip, QuestionState::QuestionSkiped,
                    PlayerPrefsKeys::NUM_OF_SKIPED_QUESTIONS.c_str(), 1, false},
        OutcomeCase{"TextTimedOut", Kind::Text, Action::WaitOut, QuestionState::QuestionTimedOut,
                    PlayerPrefsKeys::NUM_OF_TIMED_OUT_QUESTIONS.c_str(), 1, false},
        OutcomeCase{"TrueFalseRight", Kind::TrueFalse, Action::PickRight, QuestionState::QuestionAnswerd,
                    PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS.c_str(), 0, true},
        OutcomeCase{"TrueFalseWrong", Kind::TrueFalse, Action::PickAllWrong,
                    QuestionState::QuestionAnswerdIncorectly,
                    PlayerPrefsKeys::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS.c_str(), 1, true},
        OutcomeCase{"TrueFalseSkipped", Kind::TrueFalse, Action::Skip, QuestionState::QuestionSkiped,
                    PlayerPrefsKeys::NUM_OF_SKIPED_QUESTIONS.c_str(), 1, false},
        OutcomeCase{"TrueFalseTimedOut", Kind::TrueFalse, Action::WaitOut, QuestionState::QuestionTimedOut,
                    PlayerPrefsKeys::NUM_OF_TIMED_OUT_QUESTIONS.c_str(), 1, false},
        OutcomeCase{"TypedRight", Kind::TypeText, Action::PickRight, QuestionState::QuestionAnswerd,
                    PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS.c_str(), 0, true},
        OutcomeCase{"TypedSkipped", Kind::TypeText, Action::Skip, QuestionState::QuestionSkiped,
                    PlayerPrefsKeys::NUM_OF_SKIPED_QUESTIONS.c_str(), 1, false},
        OutcomeCase{"TypedTimedOut", Kind::TypeText, Action::WaitOut, QuestionState::QuestionTimedOut,
                    PlayerPrefsKeys::NUM_OF_TIMED_OUT_QUESTIONS.c_str(), 1, false}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

}  // namespace
