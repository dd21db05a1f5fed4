/*
 * Tests what becomes of the count of answered questions when the game starts again, and when a
 * finished question is reported to the host. Each test drives QuestionsController through a
 * QuizTestGame and then reads the two places where effects show: the store and the calls recorded
 * by the scripted host. Saved values are written first, because the controller acts on them as
 * soon as it is added or called.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DateTimeUtils.h"
#include "platform/store/Store.h"
#include "quiz/QuizTestGame.h"

namespace {

// A start of the game some time after the last return from a pause.
struct RestartCase {
    const char* name;
    std::optional<int> secondsSinceResume;  // none: the app was never paused
    bool sessionGoesOn;
};

class SessionRestart : public ::testing::TestWithParam<RestartCase> {};

TEST_P(SessionRestart, KeepsOrReportsTheFinishedCount) {
    const RestartCase& c = GetParam();
    QuizTestGame quiz;
    quiz.StartBridge();
    // Without a value the key is not written at all, which is how a game that was never paused
    // looks to the controller.
    if (c.secondsSinceResume)
        DateTimeUtils::StoreDateTimeInPlayerPrefs(
            "ONE_SESSION", DateTimeUtils::Now() - std::chrono::seconds(*c.secondsSinceResume));
    // Saved before the controller starts, so that the DirtyCount of 0 checked below, together with
    // the changed value, shows that the controller saved its own reset.
    quiz.store().SetInt("NUM_OF_ANSWERED_QUESTIONS", 7);
    quiz.store().Save();

    // Adding the component is the start under test, so everything it reads must be in the store by
    // now.
    engine::SceneObject holder("QuestionsController", nullptr, &quiz.game.engine());
    holder.AddComponent<QuestionsController>();

    const auto reports = quiz.host.CallsTo("LogEventToFirebaseWithParam");
    if (c.sessionGoesOn) {
        EXPECT_EQ(quiz.store().GetInt("NUM_OF_ANSWERED_QUESTIONS"), 7);
        EXPECT_TRUE(reports.empty());
    } else {
        // The default of -1 tells a stored 0 from a key that was deleted.
        EXPECT_EQ(quiz.store().GetInt("NUM_OF_ANSWERED_QUESTIONS", -1), 0);
        EXPECT_EQ(quiz.store().DirtyCount(), 0u);
        ASSERT_EQ(reports.size(), 1u);
        // The report carries the count from before the reset, as a string.
        EXPECT_EQ(reports[0].args, (engine::HostArgs{std::string("7")}));
    }
}

// The cases close in on the limit from both sides: 28 s still goes on, 30 s no longer does.
INSTANTIATE_TEST_SUITE_P(
    Restarts, SessionRestart,
    ::testing::Values(RestartCase{"NeverPaused", std::nullopt, true}, RestartCase{"After20s", 20, true},
                      RestartCase{"After28s", 28, true}, RestartCase{"After30s", 30, false},
                      RestartCase{"After40s", 40, false}, RestartCase{"ADayLater", 86400, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Which finished questions send their event: q is the position of the question just finished.
struct SamplingCase {
    int32_t q;
    bool sent;
};

class FinishedEvents : public ::testing::TestWithParam<SamplingCase> {};

TEST_P(FinishedEvents, AreSampledEverFewerAlongTheSeries) {
    const SamplingCase& c = GetParam();
    QuizTestGame quiz;
    quiz.StartBridge();
    QuestionsController::currentQuestionIndex = c.q;
    QuestionsController::LogQuestionFinishedIfNedeed();

    const auto test = quiz.host.CallsTo("LogEventForFirebaseRVTest");
    ASSERT_EQ(test.size(), 1u) << "the test channel hears every question";
    EXPECT_EQ(test[0].args, (engine::HostArgs{c.q + 1}));
    const auto events = quiz.FirebaseEvents();
    // The text after EXPECT_TRUE is evaluated only when the check fails, so front() is not called
    // on an empty list.
    if (c.sent)
        EXPECT_EQ(events, (std::vector<std::string>{"question_" + std::to_string(c.q + 1) + "_finished"}));
    else
        EXPECT_TRUE(events.empty()) << events.front();
}

// The cases fit this pattern: all positions up to 20, even ones up to 39, multiples of 3 from 40
// to 69, multiples of 5 from 70 on. So 40 is silent though even, and 72 is silent though a
// multiple of 3.
INSTANTIATE_TEST_SUITE_P(
    Positions, FinishedEvents,
    ::testing::Values(SamplingCase{0, true}, SamplingCase{1, true}, SamplingCase{19, true},
                      SamplingCase{20, true}, SamplingCase{21, false}, SamplingCase{22, true},
                      SamplingCase{39, false}, SamplingCase{40, false}, SamplingCase{41, false},
                      SamplingCase{42, true}, SamplingCase{69, true}, SamplingCase{70, true},
                      SamplingCase{71, false}, SamplingCase{72, false}, SamplingCase{75, true},
                      SamplingCase{1000, true}, SamplingCase{1001, false}));

TEST(FinishedEventsOfAnOutcome, NameTheQuestionJustFinished) {
    QuizTestGame quiz;
    quiz.StartBridge();
    quiz.ParseSeries(30);
    // With 20 finished, the three outcomes fall on positions 20, 21 and 22. Position 21 is not
    // sampled, so question_22_finished is missing from the list.
    quiz.SetFinished(20);
    QuestionsController::refreshStatisticsValues();
    QuestionsController::QuestionAnswerdCorrectly();  // q = 20
    QuestionsController::QuestionSkiped();            // q = 21
    QuestionsController::QuestionTimedOut();          // q = 22
    EXPECT_EQ(quiz.FirebaseEvents(),
              (std::vector<std::string>{"question_21_finished", "question_23_finished"}));
}

// The host hears a question finished only once its outcome is in the file, also when the
// outcome is part of a larger held save; a kill between the two would otherwise leave the host
// a question ahead of the store.
TEST(FinishedEventsOfAnOutcome, FollowTheSaveOfTheOutcome) {
    QuizTestGame quiz;
    quiz.StartBridge();
    quiz.ParseSeries(3);
    std::vector<int> savedWhenTold;
    quiz.host.OnCall("LogEventForFirebaseRVTest", [&](ScriptedHost&, const engine::HostArgs&) {
        // A second store opened on the same file sees only what has been written to it, not what
        // the game's store still holds in memory.
        savedWhenTold.push_back(
            engine::Store(quiz.store().file()).GetInt("NUM_OF_CORRECTLY_ANSWERED_QUESTIONS"));
        return std::optional<engine::HostValue>{};
    });
    QuestionsController::QuestionAnswerdCorrectly();
    {
        // Saves wait until this guard is destroyed at the closing brace. Inside the block the host
        // must still have heard only the first outcome.
        const engine::Store::SavesHeld oneSave(quiz.store());
        QuestionsController::QuestionAnswerdCorrectly();
        EXPECT_EQ(savedWhenTold.size(), 1u) << "told before the held save";
    }
    EXPECT_EQ(savedWhenTold, (std::vector<int>{1, 2}));
}

}  // namespace
