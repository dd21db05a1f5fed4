/*
 * Checks what finishing a question does to the quiz: the counter that grows, the position, the
 * session count, the diploma and the bonus. Recording an outcome and deciding its bonus are two
 * separate calls, and the record comes first where milestones matter, since those are matched
 * against the finished count. The streak, by contrast, is kept by the bonus decision itself.
 * Results live in static members of QuestionsController and in the store, so tests that preset
 * counters write them to the store and then refresh the statics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz/MilestoneTable.h"
#include "quiz/QuizTestGame.h"

namespace {

using Bonus = QuestionsController::FinishedQuestionBonus;

// Function and member pointers let one test body serve all four outcomes; mirror points to the
// static copy of the stored counter.
struct OutcomeCase {
    const char* name;
    void (*record)();
    const char* counter;
    int32_t* mirror;
};

class Outcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(Outcome, AddsToItsCounterAndMovesThePosition) {
    const OutcomeCase& c = GetParam();
    QuizTestGame quiz;
    quiz.ParseSeries(10);
    // Four ones put the position at 4 of 10. One more outcome gives 2 in its own counter, a sum of
    // 5 and 5 questions left. Starting from 1 rather than 0 also shows up a counter that is
    // overwritten instead of increased.
    quiz.SetFinished(1, 1, 1, 1);
    // SetFinished writes to the store alone; this brings the static values in line with it.
    QuestionsController::refreshStatisticsValues();

    c.record();
    EXPECT_EQ(quiz.store().GetInt(c.counter), 2);
    EXPECT_EQ(*c.mirror, 2);
    EXPECT_EQ(QuestionsController::currentQuestionIndex, 5);
    EXPECT_EQ(QuestionsController::TotalNumOfLeftQuestions, 5);
    // One outcome was recorded in this game, so this is 1 although the stored counters add up to
    // 5.
    EXPECT_EQ(QuestionsController::numOfAnsweredQuestion, 1);
    int32_t total = 0;
    for (const char* key : {"NUM_OF_CORRECTLY_ANSWERED_QUESTIONS", "NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS",
                            "NUM_OF_SKIPED_QUESTIONS", "NUM_OF_TIMED_OUT_QUESTIONS"})
        total += quiz.store().GetInt(key);
    EXPECT_EQ(total, 5) << "only its own counter grows";
    EXPECT_EQ(quiz.store().DirtyCount(), 0u);
}

// The closing lambda turns the case name into the test's suffix, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Four, Outcome,
    ::testing::Values(OutcomeCase{"Correct", &QuestionsController::QuestionAnswerdCorrectly,
                                  "NUM_OF_CORRECTLY_ANSWERED_QUESTIONS",
                                  &QuestionsController::TotalNumOfAnsweredQuestions},
                      OutcomeCase{"Incorrect", &QuestionsController::QuestionAnswerdIncorrectly,
                                  "NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS",
                                  &QuestionsController::TotalNumOfIncorectAnswerdQuestions},
                      OutcomeCase{"Skipped", &QuestionsController::QuestionSkiped, "NUM_OF_SKIPED_QUESTIONS",
                                  &QuestionsController::TotalNumOfSkipedQuestions},
                      OutcomeCase{"TimedOut", &QuestionsController::QuestionTimedOut,
                                  "NUM_OF_TIMED_OUT_QUESTIONS",
                                  &QuestionsController::TotalNumOfTimedOutQuestions}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither outcome is correct, yet the second one leaves no question, and that alone earns the
// diploma.
TEST(OutcomeOfTheLastQuestion, FinishesTheQuiz) {
    QuizTestGame quiz;
    quiz.ParseSeries(2);
    QuestionsController::QuestionTimedOut();
    EXPECT_EQ(QuestionsController::currentDiplomaState, QuestionsController::DiplomaState::NotAchieved);
    QuestionsController::QuestionAnswerdIncorrectly();
    EXPECT_EQ(QuestionsController::currentDiplomaState, QuestionsController::DiplomaState::Achieved);
    QuestionsController::StartNewQuestion(true);
    EXPECT_EQ(quiz.shown, (std::vector<std::string>{"CertificateScreen"}));
}

TEST(SessionCount, TenthFinishedQuestionOfASessionAsksForReviewButNotTheEleventh) {
    QuizTestGame quiz;
    quiz.ParseSeries(20);
    // The three outcomes take this counter to 9, 10 and 11, and the check holds at exactly 10.
    quiz.store().SetInt("NUM_OF_ANSWERED_QUESTIONS", 8);
    QuestionsController::QuestionSkiped();
    EXPECT_FALSE(QuestionsController::IsTenQuestionAnseredCorrect());
    QuestionsController::QuestionAnswerdIncorrectly();
    EXPECT_TRUE(QuestionsController::IsTenQuestionAnseredCorrect()) << "whatever the outcomes were";
    QuestionsController::QuestionAnswerdCorrectly();
    EXPECT_FALSE(QuestionsController::IsTenQuestionAnseredCorrect());
    EXPECT_EQ(quiz.store().GetInt("NUM_OF_ANSWERED_QUESTIONS"), 11);
}

TEST(SessionCount, ReachingTheBreakNumberSwitchesToTheAfterBreakValues) {
    // With a break number of 3, counts 1 and 2 stay below it and the third outcome sets the flag.
    // 0 and 1 are already reached by the first outcome, and the flag then stays set.
    const struct {
        int32_t breakNumber;
        std::vector<bool> setAfterEachOutcome;
    } cases[] = {{0, {true, true, true}}, {1, {true, true, true}}, {3, {false, false, true}}};
    for (const auto& c : cases) {
        QuizTestGame quiz;
        quiz.ParseSeries(5);
        CommunicationController::breakNumber = c.breakNumber;
        for (size_t i = 0; i < c.setAfterEachOutcome.size(); ++i) {
            QuestionsController::QuestionAnswerdCorrectly();
            EXPECT_EQ(quiz.store().GetInt("UseAfterBreakQuestionValues", 0) == 1, c.setAfterEachOutcome[i])
                << "break " << c.breakNumber << ", outcome " << i + 1;
        }
        EXPECT_EQ(quiz.store().DirtyCount(), 0u);
    }
}

// The bonus after each finished question, for a run of outcomes.
TEST(Streak, BringsLivesAtThreeAndHintsAtEveryFifth) {
    QuizTestGame quiz;
    using enum QuestionState;
    struct Step {
        QuestionState state;
        int32_t streak;
        Bonus bonus;
    };
    std::vector<Step> steps;
    // A streak of exactly 3 gives one life, while 5, 10, 15 and 20 give the other bonus. 6, 9, 12
    // and 18 bring nothing, so the rule for three does not repeat within a run.
    for (int32_t n = 1; n <= 20; ++n)
        steps.push_back({QuestionAnswerd, n,
                         n == 3       ? Bonus::AnswersInRowOneBonusLife
                         : n % 5 == 0 ? Bonus::AnswersInRowTwoBonusLives
                                      : Bonus::None});
    steps.push_back({QuestionAnswerdIncorectly, 0, Bonus::None});
    steps.push_back({QuestionAnswerd, 1, Bonus::None});
    steps.push_back({QuestionAnswerd, 2, Bonus::None});
    // A skip at a streak of 2 throws it away: the next correct answer counts as 1, not 3.
    steps.push_back({QuestionSkiped, 0, Bonus::None});
    steps.push_back({QuestionAnswerd, 1, Bonus::None});
    steps.push_back({QuestionTimedOut, 0, Bonus::None});
    steps.push_back({QuestionUnanswered, 0, Bonus::None});
    // After a reset the third answer pays again, so the bonus belongs to the run and not to the
    // whole game.
    for (int i = 0; i < 3; ++i)
        steps.push_back({QuestionAnswerd, i + 1, i == 2 ? Bonus::AnswersInRowOneBonusLife : Bonus::None});

    for (size_t i = 0; i < steps.size(); ++i) {
        // This call also updates the streak, so it must come before the streak is read, and the
        // steps depend on their order.
        EXPECT_EQ(QuestionsController::DecideBonusOnFinishedQuestion(steps[i].state), steps[i].bonus)
            << "step " << i;
        EXPECT_EQ(QuestionsController::NumberOfQuestionsAnsweeredCorrectlyInRow, steps[i].streak)
            << "step " << i;
    }
}

struct MilestoneCase {
    int32_t total;
    SpecificQuestionIndexBonusClass first, second;
};

class Milestones : public ::testing::TestWithParam<MilestoneCase> {};

// The fifth is taken in whole numbers first and then tripled: 999 / 5 is 199 and 3 * 199 is 597,
// whereas 999 * 3 / 5 would be 599. Below 5 questions both positions are 0.
TEST_P(Milestones, AreAFifthAndThreeFifthsOfTheSeries) {
    const MilestoneCase& c = GetParam();
    QuestionsController::TotalNumOfQuestions = c.total;
    MilestoneTable::FormSpecificQuestionsBonusArrayList();
    EXPECT_EQ(QuestionsController::SpecificQuestionNumbersForBonusArray,
              (std::vector<SpecificQuestionIndexBonusClass>{c.first, c.second}));
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, Milestones,
    ::testing::Values(MilestoneCase{1000, {200, 5}, {600, 10}}, MilestoneCase{999, {199, 5}, {597, 10}},
                      MilestoneCase{309, {61, 5}, {183, 10}}, MilestoneCase{5, {1, 5}, {3, 10}},
                      MilestoneCase{4, {0, 5}, {0, 10}}, MilestoneCase{1, {0, 5}, {0, 10}},
                      MilestoneCase{0, {0, 5}, {0, 10}}));

TEST(Milestone, ReachedByTheFinishedCountWhateverTheOutcomeAndWinsOverAStreak) {
    QuizTestGame quiz;
    quiz.ParseSeries(1000);
    MilestoneTable::FormSpecificQuestionsBonusArrayList();

    // 195 finished plus four correct answers makes 199 and a streak of 4, so the next correct
    // answer brings the first milestone and a fifth in a row together.
    quiz.SetFinished(195, 0);
    QuestionsController::refreshStatisticsValues();
    for (int i = 0; i < 4; ++i) {
        QuestionsController::QuestionAnswerdCorrectly();
        QuestionsController::DecideBonusOnFinishedQuestion(QuestionState::QuestionAnswerd);
    }
    QuestionsController::QuestionAnswerdCorrectly();
    EXPECT_EQ(QuestionsController::currentQuestionIndex, 200);
    EXPECT_EQ(QuestionsController::DecideBonusOnFinishedQuestion(QuestionState::QuestionAnswerd),
              Bonus::SpecificQuestionBonus)
        << "streak 5 and the first milestone: only the milestone";
    EXPECT_EQ(QuestionsController::lastAchievedSpecificQuestionIndexBonus,
              (SpecificQuestionIndexBonusClass{200, 5}));

    // Overwrites the counters with 599 finished so that one incorrect answer lands on 600: a
    // milestone goes by position, not by correctness.
    quiz.SetFinished(599, 0, 0, 0);
    QuestionsController::refreshStatisticsValues();
    QuestionsController::QuestionAnswerdIncorrectly();
    EXPECT_EQ(QuestionsController::DecideBonusOnFinishedQuestion(QuestionState::QuestionAnswerdIncorectly),
              Bonus::SpecificQuestionBonus);
    EXPECT_EQ(QuestionsController::lastAchievedSpecificQuestionIndexBonus,
              (SpecificQuestionIndexBonusClass{600, 10}));

    // At 601 no milestone matches, and the last achieved one is kept rather than cleared.
    QuestionsController::QuestionAnswerdIncorrectly();
    EXPECT_FALSE(QuestionsController::SpecificQuestionNumBonusLivesAchieved());
    EXPECT_EQ(QuestionsController::lastAchievedSpecificQuestionIndexBonus,
              (SpecificQuestionIndexBonusClass{600, 10}));
}

// 4 / 5 is 0, so both milestones sit at position 0, while the finished count is already 1 to 4
// whenever the bonus is decided.
TEST(Milestone, ShortSeriesNeverReachesOne) {
    QuizTestGame quiz;
    quiz.ParseSeries(4);
    MilestoneTable::FormSpecificQuestionsBonusArrayList();
    for (int i = 0; i < 4; ++i) {
        QuestionsController::QuestionSkiped();
        EXPECT_NE(QuestionsController::DecideBonusOnFinishedQuestion(QuestionState::QuestionSkiped),
                  Bonus::SpecificQuestionBonus);
    }
}

}  // namespace
