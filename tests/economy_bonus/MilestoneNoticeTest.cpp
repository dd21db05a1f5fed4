/*
 * Plays one question in the real game and watches what its milestone reward does to the notice,
 * the lives and the screens that follow. Play sets the milestone, lets the bot answer and records
 * what shows from frame to frame until the fun fact opens. The tests then judge those records, so
 * they have to call Play first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "economy/BonusOnFinishedQuestion.h"
#include "economy/BonusSpecificQuestion.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionDataController.h"
#include "quiz/QuestionInputDataCard.h"
#include "quiz/QuestionInputDataController.h"
#include "shell/DialogsController.h"
#include "social/FunFactScreenController.h"
#include "support/PlayedGame.h"
#include "ui/Hint_Life_Skip_Controller.h"

namespace {

// The real game, its next question made a milestone worth `reward` lives, answered right by the bot.
class MilestoneNotice : public ::testing::Test {
protected:
    void Play(int reward, int inARowBefore = 0) {
        engine::ProcessState::ResetAll();
        played.Start();
        played.ReachMainMenu();
        // Taken at the menu, before the bot answers, so the tests can measure the gain alone.
        livesBefore = Hint_Life_Skip_Controller::ReturnNumberOfLives();
        // A milestone is reached by the count of finished questions, this one included.
        const int32_t finished = QuestionsController::currentQuestionIndex + 1;
        // With currentQuestionIndex at 4, the milestones are questions 5 and 55. The second lies
        // beyond the single question played, so its 9 lives must not show up in the count.
        QuestionsController::SpecificQuestionNumbersForBonusArray = {{finished, reward}, {finished + 50, 9}};
        QuestionsController::NumberOfQuestionsAnsweeredCorrectlyInRow = inARowBefore;
        // The rates leave nothing to chance: the bot answers right and neither skips nor takes a
        // hint.
        AutoPlayer bot(played.game.engine(),
                       {.questions = 1, .correctRate = 1, .skipRate = 0, .hintRate = 0});
        // Ends at the fun fact or after 60 seconds of game time. The tests assert FunFactShown
        // first, which tells the two apart.
        for (double t = 0; t < 60 && !FunFactShown(); t += GameHarness::frameSeconds) {
            bot.Act();
            played.game.Frame();
            if (const BonusSpecificQuestion* shown = Notice(); shown && shown->object().activeInHierarchy()) {
                noticeSeen = true;
                const std::string label = shown->noOfLives->text;
                // A label stands for many frames, so it is noted when it changes: +5, +5, +4 is
                // kept as +5, +4.
                if (labels.empty() || labels.back() != label) labels.push_back(label);
            }
            if (auto* dialogs = DialogsController::dialogsController; dialogs && dialogs->containerShown())
                dialogSeen = true;
        }
    }
    // Follows the last card of the deck to its notice and gives null while a link on the way is
    // absent, as before the deck exists. The check for an empty deck must come before back().
    static BonusSpecificQuestion* Notice() {
        auto* deck = QuestionInputDataController::questionInputDataController;
        if (!deck || deck->QuestionCards.empty()) return nullptr;
        QuestionDataController* face = deck->QuestionCards.back().dataController->ShownFace();
        return face && face->bonusOnFinishedQuestion ? face->bonusOnFinishedQuestion->bonusSpecificQuestion
                                                     : nullptr;
    }
    static bool FunFactShown() {
        auto* funFact = FunFactScreenController::funFactScreenController;
        return funFact && funFact->object().activeInHierarchy();
    }

    PlayedGame played;
    int livesBefore = 0;
    bool noticeSeen = false;
    bool dialogSeen = false;
    std::vector<std::string> labels;
};

TEST_F(MilestoneNotice, AFiveLifeRewardSendsFiveHeartsCountingDown) {
    Play(5);
    ASSERT_TRUE(FunFactShown()) << "the fun fact follows the last heart";
    EXPECT_TRUE(noticeSeen);
    // The last entry is empty: once the fifth heart has left, no number remains.
    EXPECT_EQ(labels, (std::vector<std::string>{"+5", "+4", "+3", "+2", "+1", ""}));
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), livesBefore + 5);
    played.game.Advance(0.5);
    EXPECT_FALSE(Notice()->object().activeInHierarchy()) << "the notice hides after the fun fact opens";
    // Asked again half a second later, to catch a heart that pays after the fun fact has opened.
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), livesBefore + 5) << "no heart pays twice";
}

// With no hearts to send, the game must still reach the fun fact and leave the lives as they were.
TEST_F(MilestoneNotice, ARewardOfNothingGoesOnAtOnce) {
    Play(0);
    ASSERT_TRUE(FunFactShown());
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), livesBefore);
}

// Three right in a row on a milestone question: the milestone wins over the streak.
TEST_F(MilestoneNotice, BeatsAStreakOfThree) {
    // Two right answers before this one make the streak 3. The lives grow by the milestone's 3
    // alone, and no dialog opens along the way.
    Play(3, 2);
    ASSERT_TRUE(FunFactShown());
    EXPECT_TRUE(noticeSeen);
    EXPECT_FALSE(dialogSeen);
    EXPECT_EQ(QuestionsController::NumberOfQuestionsAnsweeredCorrectlyInRow, 3);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), livesBefore + 3);
}

}  // namespace
