/*
 * Takes a player without lives to the main menu and checks what the dialog behind the play button
 * offers: a video for lives, a free bonus or its countdown, and the way back. The fixture empties
 * the lives, PressPlay opens the dialog, and the tests then act as player, device and host by
 * clicking, changing the network and sending how an ad ended. Timed parts are checked after
 * running game time, long enough for the dialog to look again at video and bonus. The last tests
 * do the same for the dialog that explains a milestone, which reads its milestone from static
 * state set before it opens.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/AndroidHintTestNotEnoughLivesDialog.h"
#include "economy/LifeBonusController.h"
#include "economy/PackagesExplanationDialog.h"
#include "economy/WheelOfFortuneScreenController.h"
#include "economy_dialogs/DialogsGame.h"
#include "foundation/DateTimeUtils.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionScreens.h"
#include "shell/MainMenueScreenController.h"
#include "ui/Hint_Life_Skip_Controller.h"

namespace {

using Dialog = AndroidHintTestNotEnoughLivesDialog;
// Ends in a slash, so a button's name can be added directly.
constexpr const char* path = "DialogLayer/Dialogs/AndroidHintTestNotEnoughLivesDialog/DialogWrap/";

bool MainMenuShown() {
    auto* menu = MainMenueScreenController::mainMenueScreenController;
    return menu && menu->shown();
}

bool QuestionShown() {
    return QuestionScreens::questionScreens && QuestionScreens::questionScreens->ShownScreen();
}

// Makes the bonus look as if it was collected `ago` before now. State and time go together: the
// state says that it is taken, the stored time says when it comes back. One second leaves nearly
// the whole hour, 3600 seconds leave nothing.
void TakeBonus(std::chrono::seconds ago) {
    LifeBonusController::setBonusState(LifeBonusController::BonusState::BonusCollected);
    DateTimeUtils::StoreDateTimeInPlayerPrefs(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY,
                                              DateTimeUtils::Now() - ago);
}

// Out of lives at the main menu: the play button opens the dialog.
class OutOfLives : public ::testing::Test {
protected:
    void SetUp() override {
        // Taking away the whole balance gives exactly zero, however many lives a new player starts
        // with.
        Hint_Life_Skip_Controller::ChangeNumberOfLives(-Hint_Life_Skip_Controller::ReturnNumberOfLives());
    }
    // Opens the dialog only while there are no lives. A failed ASSERT in here leaves just this
    // function, and the calling test goes on.
    void PressPlay() {
        g.played.game.Click("Screens/MainMenu/Buttons/PlayBtn");
        g.played.game.Advance(0.6);
        ASSERT_TRUE(g.IsShown(DialogMode::AndroidHintTestNotEnoughLives));
    }
    static Dialog& D() { return *Dialog::androidHintTestNotEnoughLivesDialog; }

    DialogsGame g;
};

TEST_F(OutOfLives, AWatchedVideoGivesFiveLivesAndTheNextQuestionAtOnce) {
    PressPlay();
    ASSERT_TRUE(D().WatchVideoBtn->object().activeInHierarchy());
    g.played.game.Click(std::string(path) + "WatchVideoBtn");
    EXPECT_EQ(g.FirstArgs("PlayVideoAds"), std::vector<std::string>{"dlg_nomore_liv_fb_test"});
    EXPECT_TRUE(g.IsShown(DialogMode::AndroidHintTestNotEnoughLives)) << "open while the video plays";

    // VideoEnds runs a single frame, so the five lives and the closed dialog checked next must
    // both be there by that frame.
    g.VideoEnds(true);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), 5);
    EXPECT_FALSE(g.AnyDialogShown());
    // Nothing is clicked between the video's end and this wait, so the question can only come from
    // the dialog going on with the play that was asked for.
    EXPECT_TRUE(g.played.RunUntil(QuestionShown, 1.5)) << "the next question starts without another press";
}

TEST_F(OutOfLives, AVideoNotWatchedToTheEndGivesNothing) {
    PressPlay();
    g.played.game.Click(std::string(path) + "WatchVideoBtn");
    g.VideoEnds(false);
    // A full second, so that lives or a question that came late would still be caught.
    g.played.game.Advance(1);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), 0);
    EXPECT_TRUE(g.IsShown(DialogMode::AndroidHintTestNotEnoughLives));
    EXPECT_FALSE(QuestionShown());
}

// Two separate conditions hide the button, the device's network and the host's answer. Each is
// switched off while the other still holds, so neither can stand in for the other.
TEST_F(OutOfLives, TheVideoButtonShowsOnlyWhileAVideoCanBePlayedOnline) {
    PressPlay();
    EXPECT_TRUE(D().WatchVideoBtn->object().activeInHierarchy());
    g.played.game.device().reachability = engine::NetworkReachability::NotReachable;
    g.played.game.Advance(0.6);
    EXPECT_FALSE(D().WatchVideoBtn->object().activeInHierarchy()) << "offline";
    g.played.game.device().reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    g.played.game.Advance(0.6);
    EXPECT_TRUE(D().WatchVideoBtn->object().activeInHierarchy());
    g.videoReady = false;
    g.played.game.Advance(1.1);
    EXPECT_FALSE(D().WatchVideoBtn->object().activeInHierarchy()) << "the host has no video";
    EXPECT_TRUE(D().ExitBtn->object().activeInHierarchy()) << "the way back stays";
}

// Without a video the bonus takes the video's place and the card closes up, the way back as far
// below the bonus as before; with a video again, all is as it was.
TEST_F(OutOfLives, WithoutAVideoTheBonusTakesItsPlaceAndTheCardLeavesNoGap) {
    // The rectangles of one moment, kept so that the layouts with and without a video can be
    // compared after the card has changed.
    struct Look {
        engine::Rect card, bonus, exit;
    };
    auto look = [&] {
        // The bonus has two faces, collect and countdown, and the active one is measured.
        engine::SceneObject* bonus = D().collectPart->activeSelf() ? D().collectPart : D().timerPart;
        return Look{D().DialogWrap->WorldRect(), bonus->WorldRect(), D().ExitBtn->object().WorldRect()};
    };
    // Measured from the card's own top edge, since the card may move as its height changes. With
    // the card at 100 and a part at 300 that is 80 high, the middle is 300 + 40 - 100 = 240.
    auto middle = [](const engine::Rect& r, const engine::Rect& card) { return r.y + r.height / 2 - card.y; };
    PressPlay();
    g.played.game.Advance(0.5);  // opened
    const Look withVideo = look();
    const engine::Rect video = D().WatchVideoBtn->object().WorldRect();
    // The y axis grows downwards here: with a video, the bonus starts at or below the video
    // button's lower edge.
    EXPECT_GE(withVideo.bonus.y, video.y + video.height);

    g.videoReady = false;
    g.played.game.Advance(1.1);
    ASSERT_FALSE(D().WatchVideoBtn->object().activeInHierarchy());
    const Look without = look();
    EXPECT_NEAR(middle(without.bonus, without.card), middle(video, withVideo.card), 0.5f);
    // The card must lose more than the button's height, so the space around the button has to go
    // with it.
    EXPECT_LT(without.card.height, withVideo.card.height - video.height);
    EXPECT_NEAR(without.exit.y - without.bonus.y, withVideo.exit.y - withVideo.bonus.y, 0.5f);

    g.videoReady = true;
    g.played.game.Advance(1.1);
    ASSERT_TRUE(D().WatchVideoBtn->object().activeInHierarchy());
    // The earlier layout has to come back within half a unit, so hiding and showing the button
    // leaves no lasting shift.
    const Look again = look();
    EXPECT_NEAR(again.card.height, withVideo.card.height, 0.5f);
    EXPECT_NEAR(again.bonus.y, withVideo.bonus.y, 0.5f);
}

TEST_F(OutOfLives, AWaitingBonusIsCollectedThroughItsAdAndOpensTheWheel) {
    PressPlay();
    EXPECT_TRUE(D().collectPart->activeInHierarchy()) << "a new player finds the bonus waiting";
    EXPECT_FALSE(D().timerPart->activeInHierarchy());
    EXPECT_EQ(g.played.game.TextOf(std::string(path) + "collectPart/collectBonusBtn/Label"),
              "COLLECT FREE LIVES");
    EXPECT_EQ(g.played.game.TextOf(std::string(path) + "collectPart/collectBonusBtn/Reward"), "+3");

    g.played.game.Click(std::string(path) + "collectPart/collectBonusBtn");
    // The click asks for the ad first, and the wheel is checked with no frame run in between.
    EXPECT_EQ(g.FirstArgs("ShowInterstitial"),
              std::vector<std::string>{"android_hint_test_collect_life_dialog_nomore_life"});
    EXPECT_FALSE(WheelOfFortuneScreenController::wheelOfFortuneScreenController->shown())
        << "the wheel waits for the ad";
    // The host reports the ad twice, "true" as it opens and "false" as it closes. The wheel is
    // expected after the second message.
    g.played.host.Send("InterstitialOpened", "true");
    g.played.game.Advance(1);
    g.played.host.Send("InterstitialOpened", "false");
    g.played.game.Advance(0.5);
    EXPECT_TRUE(WheelOfFortuneScreenController::wheelOfFortuneScreenController->shown());
    EXPECT_FALSE(g.AnyDialogShown()) << "the wheel is not left under the dialog";
}

// No InterstitialOpened is sent at all, so the wheel has to come from the game's own waiting,
// within five seconds.
TEST_F(OutOfLives, TheBonusCollectGoesOnWhenTheHostNeverAnswers) {
    PressPlay();
    g.played.game.Click(std::string(path) + "collectPart/collectBonusBtn");
    EXPECT_TRUE(g.played.RunUntil(
        [] { return WheelOfFortuneScreenController::wheelOfFortuneScreenController->shown(); }, 5));
}

TEST_F(OutOfLives, ATakenBonusShowsItsCountdownAfterThePrefixAndTurnsOverWhenTheHourIsUp) {
    // Set before the dialog opens, so that it comes up with the countdown instead of the collect
    // button.
    TakeBonus(std::chrono::seconds(1));
    PressPlay();
    EXPECT_FALSE(D().collectPart->activeInHierarchy());
    ASSERT_TRUE(D().timerPart->activeInHierarchy());
    // Searching backwards from position 0 matches only at the start of the text, which makes this
    // a prefix check. An hour less one second is 00:59:59, and leaving the last digit open lets
    // the countdown run on while the dialog opens.
    EXPECT_EQ(D().bonusTimer->text.rfind("Free life in 00:59:5", 0), 0u) << D().bonusTimer->text;

    // Moves the collection a full hour back while the dialog is open, so it has to turn over by
    // itself, without being opened again.
    TakeBonus(std::chrono::seconds(3600));
    g.played.game.Advance(0.6);
    EXPECT_TRUE(D().collectPart->activeInHierarchy());
    EXPECT_EQ(LifeBonusController::getBonusState(), LifeBonusController::BonusState::BonusNotCollected);
}

TEST_F(OutOfLives, BackToMenuAndTheBackKeyBothLeaveForTheMainMenu) {
    // Both ways run in one game, so the second round also shows that the play button opens the
    // dialog again after it was left.
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "button");
        PressPlay();
        if (backKey) {
            // The key press is only put in here; the frame after it lets the game act on it.
            g.played.game.engine().input().BackKey();
            g.played.game.Frame();
        } else {
            g.played.game.Click(std::string(path) + "ExitBtn");
        }
        g.played.game.Advance(0.3);
        EXPECT_FALSE(g.AnyDialogShown());
        EXPECT_TRUE(MainMenuShown());
        EXPECT_FALSE(g.IsShown(DialogMode::Quit)) << "the key went to the dialog, not to the quit question";
    }
}

// ---- the milestone explanation ----

class MilestoneExplanation : public ::testing::Test {
protected:
    DialogsGame g;
};

TEST_F(MilestoneExplanation, ExplainsTheClickedMilestoneWithItsPicture) {
    QuestionsController::SpecificQuestionNumbersForBonusArray = {{40, 3}, {120, 7}};
    // One dialog object serves both rounds, so title and picture must be renewed on the second
    // opening and not kept from the first.
    auto& dialog = *PackagesExplanationDialog::packagesExplanationDialog;
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        // Set before opening. The index chooses both the milestone in the title, as 0 gives
        // question 40 with 3 lives, and the picture in the sprite array.
        PackagesExplanationDialog::indexOfClickedPackage = index;
        g.Open(DialogMode::PackagesExplanationDialog);
        EXPECT_EQ(dialog.DialogTitle->text, index == 0 ? "Reach question 40 and win 3 free lives!"
                                                       : "Reach question 120 and win 7 free lives!");
        EXPECT_EQ(dialog.packageImage->picture, dialog.packageSpritesArray[static_cast<size_t>(index)]);
        // Without this check, two missing pictures would count as equal above.
        ASSERT_NE(dialog.packageImage->picture, nullptr);
    }
    EXPECT_NE(dialog.packageSpritesArray[0], dialog.packageSpritesArray[1]);
}

TEST_F(MilestoneExplanation, OkCloseAndTheBackKeyLeaveForTheMainMenu) {
    // The first two are button names that complete the scene path below; the third stands for the
    // key and is told apart by its text.
    for (const char* way : {"OKBtn", "ExitBtn", "back key"}) {
        SCOPED_TRACE(way);
        g.Open(DialogMode::PackagesExplanationDialog);
        if (std::string(way) == "back key") {
            g.played.game.engine().input().BackKey();
            g.played.game.Frame();
        } else {
            g.played.game.Click(std::string("DialogLayer/Dialogs/PackagesExplanationDialog/DialogWrap/") +
                                way);
        }
        g.played.game.Advance(0.3);
        EXPECT_FALSE(g.AnyDialogShown());
        EXPECT_TRUE(MainMenuShown());
    }
}

TEST_F(MilestoneExplanation, AMilestoneThatIsNotThereLeavesTheTitleEmpty) {
    QuestionsController::SpecificQuestionNumbersForBonusArray = {{40, 3}};
    // With one milestone the only valid index is 0, so 1 lies just past the end. The dialog still
    // opens, with an empty title.
    PackagesExplanationDialog::indexOfClickedPackage = 1;
    g.Open(DialogMode::PackagesExplanationDialog);
    EXPECT_EQ(PackagesExplanationDialog::packagesExplanationDialog->DialogTitle->text, "");
}

}  // namespace
