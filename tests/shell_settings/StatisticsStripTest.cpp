/*
 * Plays a game up to the main menu, writes answer counters into the store and compares the strip's
 * line, progress bar and gifts with what those numbers call for. Most cases go through Finished,
 * which stores the counters and has the strip redrawn, and then read the scene straight away. The
 * total and the milestones come from QuestionsController, so the cases are not tied to one size of
 * question set.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/GiftsWrapperController.h"
#include "economy/PackagesExplanationDialog.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/Store.h"
#include "questions/QuestionsController.h"
#include "shell/DialogsController.h"
#include "shell/StatisticsMainScreenController.h"
#include "support/PlayedGame.h"

namespace {

using K = PlayerPrefsKeys;
constexpr const char* strip = "Screens/MainMenu/StatisticsStrip";

class StatisticsStrip : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        played.Start();
        played.ReachMainMenu();
        played.game.Advance(1);
    }
    StatisticsMainScreenController& statistics() {
        return *StatisticsMainScreenController::statisticsMainScreenController;
    }
    // Marks `done` questions finished, as the four counters would after play.
    void Finished(int correct, int wrong, int skipped) {
        // Overwrites the three counters instead of adding to them, so a later call can take the
        // strip back, as Finished(0, 0, 0) does.
        engine::Store& store = played.game.engine().store();
        store.SetInt(K::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS, correct);
        store.SetInt(K::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS, wrong);
        store.SetInt(K::NUM_OF_SKIPED_QUESTIONS, skipped);
        // No frame runs between this and the text and bar expectations, so the redraw is asked for
        // here.
        statistics().SetBottomText();
    }
    // 0 for a full bar, down to -maxHatProgressWidth while every question is still left.
    float RightOffset() { return statistics().totalProgressFill->object().rect().sizeDelta.x; }

    PlayedGame played;
};

TEST_F(StatisticsStrip, TheLineAndTheBarFollowTheQuestionsLeft) {
    const int total = QuestionsController::TotalNumOfQuestions;
    ASSERT_GT(total, 10);
    const float width = statistics().maxHatProgressWidth;
    struct Case {
        int correct, wrong, skipped;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{3, 2, 1}, Case{total - 1, 0, 0}}) {
        Finished(c.correct, c.wrong, c.skipped);
        const int left = total - c.correct - c.wrong - c.skipped;
        SCOPED_TRACE(std::to_string(left) + " left");
        EXPECT_EQ(played.game.TextOf(std::string(strip) + "/BottomStatisticsText"),
                  std::to_string(left) + " questions left to your diploma");
        // With a width of 200 and 100 questions, 3 + 2 + 1 finished leave 94 and an offset of
        // -188. The float width comes first, so nothing is divided as integers.
        EXPECT_NEAR(RightOffset(), -width * left / total, 1e-3);
    }
}

TEST_F(StatisticsStrip, TheFinishedSeriesShowsTheDiplomaLineAndAFullBar) {
    // Wrong answers count as finished too: total - 5 right and 5 wrong leave 0.
    Finished(QuestionsController::TotalNumOfQuestions - 5, 5, 0);
    EXPECT_EQ(played.game.TextOf(std::string(strip) + "/BottomStatisticsText"),
              "Congratulations! You have earned your diploma.");
    EXPECT_EQ(RightOffset(), 0);
}

TEST_F(StatisticsStrip, EachGiftShowsUntilItsMilestoneAndExplainsTheBonus) {
    const auto& milestones = QuestionsController::SpecificQuestionNumbersForBonusArray;
    ASSERT_GE(milestones.size(), 2u);
    GiftsWrapperController& gifts = *GiftsWrapperController::giftsWrapperController;
    EXPECT_TRUE(gifts.firstGift->object().activeInHierarchy());
    EXPECT_TRUE(gifts.secondGift->object().activeInHierarchy());

    // Reaching the milestone exactly is enough to hide its gift.
    Finished(milestones[0].questionIndex, 0, 0);
    EXPECT_FALSE(gifts.firstGift->object().activeSelf());
    EXPECT_TRUE(gifts.secondGift->object().activeSelf());

    Finished(0, 0, 0);
    played.game.Click(std::string(strip) + "/ProgressBar/SecondGift");
    played.game.Advance(0.4);
    // Packages count from 0, so the second gift is 1.
    EXPECT_EQ(PackagesExplanationDialog::indexOfClickedPackage, 1);
    EXPECT_TRUE(DialogsController::dialogsController->IsShown(DialogMode::PackagesExplanationDialog));
}

}  // namespace
