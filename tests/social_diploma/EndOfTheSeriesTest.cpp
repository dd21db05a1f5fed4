/*
 * Plays a bank of two questions to its end and checks which screen the player lands on: the
 * certificate for a finished series, the explanation for an unfinished one. The fixture starts the
 * game, empties the question controller's static bank and fills it again, so the length of the
 * series is known. The diploma state follows from the stored count of right answers and is brought
 * up to date by refreshStatisticsValues, which therefore has to run after a change to the bank or
 * the store. In the first two tests an AutoPlayer acts as the player, one action and one frame at
 * a time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AutoPlayer.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/DataFiles.h"
#include "platform/media/PictureLoader.h"
#include "platform/store/Store.h"
#include "questions/QuestionMultipleChoiseTextModel.h"
#include "questions/QuestionsController.h"
#include "shell/MainMenueScreenController.h"
#include "social/CertificateScreenController.h"
#include "social/DiplomaExplanationScreenController.h"
#include "social/TakeDiplomaScreenShoot.h"
#include "support/PlayedGame.h"
#include "support/TestBank.h"

namespace {

// The questions differ in their id alone, and one of the four answers is right. The remaining time
// is set to the full answering time, so a question does not start with its clock run down.
std::unique_ptr<QuestionModel> TextQuestion(const std::string& id) {
    auto question = std::make_unique<QuestionMultipleChoiseTextModel>();
    question->Question_ID(id);
    question->question_Text = "Which one is right?";
    question->answers = {{"Right", true}, {"Wrong", false}, {"Also wrong", false}, {"Not this", false}};
    question->RemainingQuestionTime(QuestionMultipleChoiseTextModel::timeToAnswerQuestion);
    return question;
}

// The started game with its bank swapped for a series of two questions.
class EndOfTheSeries : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        // Has to be stored before Start, so that the game comes up with ten lives.
        played.game.engine().store().SetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, 10);
        played.Start();
        played.ReachMainMenu();
        QuestionsController::questionsDictionary.clear();
        QuestionsController::questionSchedule.clear();
        AddToBank(TextQuestion("diploma-1"), QuestionType::withoutPicture_JSON);
        AddToBank(TextQuestion("diploma-2"), QuestionType::withoutPicture_JSON);
        QuestionsController::refreshStatisticsValues();
        // With no right answer out of two the series is open. If it already counted as finished,
        // reaching the certificate would prove nothing.
        ASSERT_EQ(QuestionsController::currentDiplomaState, QuestionsController::DiplomaState::NotAchieved);
    }

    // A null screen counts as not shown, so the static controller pointers can be passed in
    // unchecked.
    bool Shows(const engine::Component* screen) const {
        return screen && screen->object().activeInHierarchy();
    }

    PlayedGame played;
};

TEST_F(EndOfTheSeries, ThePlayerWhoFinishesTheLastQuestionLandsOnTheCertificateWithItsPicture) {
    // Fifty is more than the bank holds, so the run ends at the diploma and not at the bot's own
    // limit. Answering right every time makes two questions enough.
    AutoPlayer player(played.game.engine(),
                      {.questions = 50, .correctRate = 1, .skipRate = 0, .hintRate = 0});
    // Gives up after 120 seconds of game time, or earlier once the bot has nothing left to do.
    for (double t = 0; t < 120 && player.Act(); t += GameHarness::frameSeconds) played.game.Frame();

    EXPECT_TRUE(player.reachedDiploma());
    EXPECT_EQ(player.questionsPlayed(), 2);
    EXPECT_EQ(QuestionsController::currentDiplomaState, QuestionsController::DiplomaState::Achieved);
    EXPECT_TRUE(Shows(CertificateScreenController::certificateScreenController));
    EXPECT_EQ(QuestionsController::ReturnPlayerStatus(), "Trivia Genius");
    const engine::PictureHandle picture = engine::PictureLoader::Load(
        played.game.engine().dataFiles(), TakeDiplomaScreenShoot::GenerateDiplomaTempImagePath(), 64 << 20);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 607);
    EXPECT_EQ(picture->height, 1080);
    // The bot saved it and shared it once, each with the picture written.
    EXPECT_EQ(played.host.CallsTo("SaveDiploma").size(), 1u);
    EXPECT_EQ(played.host.CallsTo("ShareDiploma").size(), 1u);
    EXPECT_EQ(played.FirebaseEvents().back(), "diploma_achieved");
}

TEST_F(EndOfTheSeries, AFinishedSeriesStartsNoQuestionAndTheStatisticsLeadToTheDiploma) {
    engine::Store& store = played.game.engine().store();
    // Two right answers in a bank of two finish the series without a question being played. The
    // refresh below carries the stored count over into the diploma state.
    store.SetInt(PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS, 2);
    store.Save();
    QuestionsController::refreshStatisticsValues();

    QuestionsController::StartNewQuestion(false);
    played.game.Frame();
    EXPECT_TRUE(Shows(CertificateScreenController::certificateScreenController));

    // The bot, started on the menu of a finished series, goes to the diploma through the statistics.
    played.game.engine().input().BackKey();
    played.game.Advance(0.2);
    ASSERT_TRUE(Shows(MainMenueScreenController::mainMenueScreenController));
    AutoPlayer player(played.game.engine(), {.questions = 5});
    for (double t = 0; t < 30 && player.Act(); t += GameHarness::frameSeconds) played.game.Frame();
    EXPECT_TRUE(player.reachedDiploma());
    EXPECT_EQ(player.questionsPlayed(), 0);
}

TEST_F(EndOfTheSeries, AnUnfinishedSeriesShowsTheExplanationFromTheStatistics) {
    QuestionsController::refreshStatisticsValues();
    played.game.Advance(0.2);
    // The same strip that leads to the certificate in a finished series opens the explanation
    // here, at none of two.
    played.game.Click("Screens/MainMenu/StatisticsStrip");
    EXPECT_TRUE(Shows(DiplomaExplanationScreenController::diplomaExplanationScreenController));
    EXPECT_FALSE(Shows(CertificateScreenController::certificateScreenController));
}

}  // namespace
