/*
 * Plays 16 questions with a bot that picks outcomes at set rates, then compares three accounts of
 * the same game: the bot's own choices, the state left on each question, and the counters in the
 * store. The choices are tallied by kind and by outcome, and the tallies are what the counters
 * must match.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/AutoPlayer.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/ProcessState.h"
#include "platform/store/Store.h"
#include "questions/QuestionModel.h"
#include "support/PlayedGame.h"

namespace {

using K = PlayerPrefsKeys;

// The bot plays through card changes, fun facts and pictures that arrive late: every outcome it
// chose must be the one the game recorded, for each kind of question, and the store's counters
// must add up to its choices.
TEST(BotOutcome, EveryChosenOutcomeIsTheOneRecorded) {
    engine::ProcessState::ResetAll();
    PlayedGame played;
    engine::Store& store = played.game.engine().store();
    // Written before the game starts, so it starts with more lives than there are questions to
    // lose them on.
    store.SetInt(K::LIVES_NUMBER_KEY, 100);
    played.Start();
    played.ReachMainMenu();

    AutoPlayer player(
        played.game.engine(),
        {.questions = 16, .correctRate = 0.5, .timeOutRate = 0.1, .skipRate = 0.15, .hintRate = 0.1});
    // The bot acts, then the game runs one frame. The loop ends when the bot has no more to do or
    // after 17 minutes of game time; in the second case the count below fails.
    for (double t = 0; t < 60.0 * 17 && player.Act(); t += GameHarness::frameSeconds) played.game.Frame();
    ASSERT_EQ(player.questionsPlayed(), 16);

    std::map<QuestionType, int> kinds;
    std::map<QuestionState, int> outcomes;
    for (const AutoPlayer::Choice& choice : player.choices()) {
        ASSERT_NE(choice.question, nullptr);
        EXPECT_EQ(choice.question->Question_State(), choice.outcome)
            << "question " << choice.question->question_ID << " of kind "
            << QuestionTypeName(choice.question->question_Type);
        ++kinds[choice.question->question_Type];
        ++outcomes[choice.outcome];
    }
    EXPECT_EQ(player.choices().size(), 16u) << "one choice for each question played";
    // A kind that never came up reads as 0 from the map and fails here.
    for (QuestionType type : {QuestionType::QA_JSON, QuestionType::guessThePicture_JSON,
                              QuestionType::withoutPicture_JSON, QuestionType::trueFalse_JSON})
        EXPECT_GT(kinds[type], 0) << QuestionTypeName(type);
    // The counters are compared with the tallies directly, so they must have started at 0.
    EXPECT_EQ(store.GetInt(K::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS), outcomes[QuestionState::QuestionAnswerd]);
    EXPECT_EQ(store.GetInt(K::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS),
              outcomes[QuestionState::QuestionAnswerdIncorectly]);
    EXPECT_EQ(store.GetInt(K::NUM_OF_SKIPED_QUESTIONS), outcomes[QuestionState::QuestionSkiped]);
    EXPECT_EQ(store.GetInt(K::NUM_OF_TIMED_OUT_QUESTIONS), outcomes[QuestionState::QuestionTimedOut]);
}

}  // namespace
