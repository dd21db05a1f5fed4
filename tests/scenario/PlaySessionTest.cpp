#include <gtest/gtest.h>

#include "app/AutoPlayer.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/store/Store.h"
#include "questions/QuestionsController.h"
#include "social/FunFactScreenController.h"
#include "support/PlayedGame.h"

namespace {

using K = PlayerPrefsKeys;

// Thirty questions of the shipped file played from the main menu through the real screens:
// card, answer, feedback, fun fact, next card, with every outcome along the way.
TEST(PlaySession, ThirtyQuestionsWithEveryOutcome) {
    PlayedGame played;
    engine::Store& store = played.game.engine().store();
    store.SetInt(K::LIVES_NUMBER_KEY, 100);  // enough for every wrong answer of the session
    played.Start();
    played.ReachMainMenu();

    AutoPlayer player(
        played.game.engine(),
        {.questions = 30, .correctRate = 0.6, .timeOutRate = 0.12, .skipRate = 0.12, .hintRate = 0.1});
    bool funFactSeen = false;
    const double limit = 60.0 * 31;
    for (double t = 0; t < limit && player.Act(); t += GameHarness::frameSeconds) {
        funFactSeen = funFactSeen || FunFactScreenController::funFactScreenController->shown();
        played.game.Frame();
    }
    ASSERT_EQ(player.questionsPlayed(), 30);
    SCOPED_TRACE(::testing::Message() << "correct " << store.GetInt(K::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS)
                                      << ", wrong " << store.GetInt(K::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS)
                                      << ", skipped " << store.GetInt(K::NUM_OF_SKIPED_QUESTIONS)
                                      << ", timed out " << store.GetInt(K::NUM_OF_TIMED_OUT_QUESTIONS));
    EXPECT_TRUE(funFactSeen);
    EXPECT_GT(store.GetInt(K::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS), 0);
    EXPECT_GT(store.GetInt(K::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS), 0);
    EXPECT_GT(store.GetInt(K::NUM_OF_SKIPED_QUESTIONS), 0);
    EXPECT_GT(store.GetInt(K::NUM_OF_TIMED_OUT_QUESTIONS), 0);
    EXPECT_EQ(QuestionsController::currentQuestionIndex, 30)
        << "the position is the number of finished questions";
}

}  // namespace
