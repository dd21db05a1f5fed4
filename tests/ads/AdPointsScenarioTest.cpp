// The ad points as a player meets them, on the scripted host: the loading screen's continue,
// the fun-fact continue, and the hint-video offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/InterstitialController.h"
#include "ads/VideoAdDialog.h"
#include "ads/VideoController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "shell/DialogsController.h"
#include "shell/MainMenueScreenController.h"
#include "social/FunFactScreenChildController.h"
#include "social/FunFactScreenController.h"
#include "support/PlayedGame.h"

namespace {

// The first argument of each recorded call to the method. A call without arguments, or whose first
// one is not a string, throws and so fails the test.
std::vector<std::string> FirstArgs(const ScriptedHost& host, const std::string& method) {
    std::vector<std::string> texts;
    for (const auto& call : host.CallsTo(method)) texts.push_back(std::get<std::string>(call.args.at(0)));
    return texts;
}

// The controller's pointer is checked before it is used, since a caller polls this while the menu
// may not exist yet. The menu counts as shown only once the loading screen is gone as well.
bool MainMenuShown(const PlayedGame& played) {
    return !played.LoadingScreenShown() && MainMenueScreenController::mainMenueScreenController &&
           MainMenueScreenController::mainMenueScreenController->shown();
}

// ---- the loading screen's continue ----

TEST(EntryAd, TheLoadingScreenStaysWhileTheAdIsOpenAndLeavesWhenItCloses) {
    PlayedGame played;
    // The host answers from inside the request itself, so the ad is reported open before
    // ShowInterstitial has returned to the game.
    played.host.OnCall("ShowInterstitial", [](ScriptedHost& h, const engine::HostArgs&) {
        h.Send("InterstitialOpened", "true");
        return std::optional<engine::HostValue>{};
    });
    played.Start();
    ASSERT_TRUE(played.RunUntil([&] { return played.ContinueShown(); }));
    played.PressContinue();
    EXPECT_EQ(FirstArgs(played.host, "ShowInterstitial"), std::vector<std::string>{"entry_continue"});
    // The ten seconds go well past the two after which an unanswered request lets the player in:
    // an opened ad has to hold the screen beyond that timeout.
    EXPECT_FALSE(played.RunUntil([&] { return !played.LoadingScreenShown(); }, 10)) << "the ad is still open";
    EXPECT_FALSE(played.game.Shown("Services/BlackBackgroundForPreInterstitialState"))
        << "the ad hid the cover";

    played.host.Send("InterstitialOpened", "false");
    EXPECT_TRUE(played.RunUntil([&] { return MainMenuShown(played); }, 3));
}

// No handler is set for ShowInterstitial, so the request gets no answer and only the timeout can
// end the wait.
TEST(EntryAd, AHostThatNeverAnswersLetsThePlayerInAfterTwoSecondsBehindTheCover) {
    PlayedGame played;
    played.Start();
    ASSERT_TRUE(played.RunUntil([&] { return played.ContinueShown(); }));
    played.PressContinue();
    EXPECT_TRUE(played.game.Shown("Services/BlackBackgroundForPreInterstitialState"));
    // At 1.9 seconds the loading screen must still stand. The next wait then allows up to 2 more,
    // which covers the rest of the timeout and the change to the menu.
    EXPECT_FALSE(played.RunUntil([&] { return !played.LoadingScreenShown(); }, 1.9));
    EXPECT_TRUE(played.RunUntil([&] { return MainMenuShown(played); }, 2));
    EXPECT_FALSE(played.game.Shown("Services/BlackBackgroundForPreInterstitialState"));
    // The timeout lets the player on without asking the host a second time.
    EXPECT_EQ(played.host.CallsTo("ShowInterstitial").size(), 1u);
}

// ---- the fun-fact continue, with an ad on every continue ----

class FunFactAd : public ::testing::Test {
protected:
    // Takes the game to an open fun-fact screen after a correct answer, with each continue due for
    // an ad. The order matters: the pacing values are sent before the menu is reached, and the
    // recorded calls are cleared only after it.
    void SetUp() override {
        played.Start();
        // The host sent no break question: the after-break values apply from the first answer on.
        played.host.Send("SetTimeBetweenAdsAfterBreakQuestion", "0");
        // A time of 0 leaves the pacing to the count, and a count of 1 makes each continue due.
        played.host.Send("SetQuestionNumberForShowingAdAfterBreakQuestion", "1");
        played.ReachMainMenu();
        // Drops the calls recorded on the way to the menu, so that the tests count their own
        // requests alone.
        played.host.ClearCalls();

        QuestionsController::StartNewQuestion(false);
        played.game.Frame();
        // A fatal failure in SetUp also keeps the test's body from running, so nothing below uses
        // a null question.
        ASSERT_NE(QuestionsController::currentQuestion, nullptr);
        // The question is set to answered directly and the controller told of it, with no answer
        // button pressed.
        QuestionsController::currentQuestion->Question_State(QuestionState::QuestionAnswerd);
        QuestionsController::QuestionAnswerdCorrectly();
        FunFactScreenController::funFactScreenController->ActivateScreen(true);
        played.game.Advance(0.6);
    }

    // Reads the static pointer anew at each call; it may be used only once SetUp has brought the
    // screen up.
    static FunFactScreenChildController& FunFact() {
        return *FunFactScreenChildController::funFactScreenChildController;
    }
    // The animator's switch serves as the sign that the screen moves on, so the tests need not
    // wait for an animation to end.
    static bool GoesOn() { return FunFact().animator->GetBool("funFactSwitcher"); }
    // The frame after the click lets the game act on the press before a test looks at the result.
    void PressContinue() {
        FunFact().ContinueButton->Click();
        played.game.Frame();
    }

    PlayedGame played;
};

TEST_F(FunFactAd, TheScreenGoesOnOnlyWhenTheAdClosesAndASecondPressIsDropped) {
    PressContinue();
    EXPECT_EQ(FirstArgs(played.host, "ShowInterstitial"), std::vector<std::string>{"fun_fact_continue"});
    // The host has not answered the first press, so its request is still pending and this one must
    // not reach the host.
    PressContinue();
    EXPECT_EQ(played.host.CallsTo("ShowInterstitial").size(), 1u);

    played.host.Send("InterstitialOpened", "true");
    // Longer than the two-second timeout, which must no longer apply once the ad is open.
    played.game.Advance(5);
    EXPECT_FALSE(GoesOn());
    played.host.Send("InterstitialOpened", "false");
    played.game.Frame();
    EXPECT_TRUE(GoesOn());
}

// The host reports the opening but never the closing. The way out is then the return of the focus,
// followed by a wait of about three seconds.
TEST_F(FunFactAd, AnAdThatNeverClosesLetsThePlayerOnOnceTheGameHasItsFocusBack) {
    PressContinue();
    played.host.Send("InterstitialOpened", "true");
    played.game.engine().SendApplicationFocus(false);
    // However long the ad lasts, the screen stays as long as the game is without its focus.
    played.game.Advance(30);
    EXPECT_FALSE(GoesOn());
    played.game.engine().SendApplicationFocus(true);
    // Just over the three seconds that the game still gives the host to report the closing.
    played.game.Advance(3.2);
    EXPECT_TRUE(GoesOn());
}

// ---- the hint-video offer ----

class HintVideoOffer : public ::testing::Test {
protected:
    // The handler is set before Start so that the first check already gets an answer. It reads
    // videoReady at each call, which lets a test change the host's answer while the dialog is
    // open.
    void SetUp() override {
        played.host.OnCall("CheckVideoAds", [this](ScriptedHost& h, const engine::HostArgs&) {
            h.Send("VideoAdsChecked", videoReady ? "true" : "false");
            return std::optional<engine::HostValue>{};
        });
        played.Start();
        played.ReachMainMenu();
        played.host.ClearCalls();
        DialogsController::dialogsController->ActivateDialog(
            DialogsController::DialogMode::WatchVideoAdDialog);
        played.game.Advance(0.6);
    }

    static VideoAdDialog& Dialog() { return *VideoAdDialog::videoAdDialog; }
    static bool Shown() {
        return DialogsController::dialogsController->IsShown(
            DialogsController::DialogMode::WatchVideoAdDialog);
    }
    // The child must exist and carry a Text, as neither pointer is checked.
    static std::string Label(engine::SceneObject& object, const char* child) {
        return object.Find(child)->GetComponent<engine::Text>()->text;
    }

    PlayedGame played;
    bool videoReady = true;
};

TEST_F(HintVideoOffer, ShowsItsTextsAndOffersTheVideoOnlyWhileOneCanBeHad) {
    EXPECT_EQ(Label(*Dialog().DialogWrap, "Title"), "HINT");
    EXPECT_EQ(Label(Dialog().WatchVideoAd->object(), "Label"), "WATCH VIDEO");
    EXPECT_TRUE(Dialog().WatchVideoAd->interactable());

    videoReady = false;
    // Nothing tells the dialog of the change: it has to ask the host again by itself, and 1.1
    // seconds leave time for that.
    played.game.Advance(1.1);
    EXPECT_FALSE(Dialog().WatchVideoAd->interactable());
    // The click goes to the button by its path in the scene, so it is the button's own state that
    // has to stop it.
    played.game.Click("DialogLayer/Dialogs/VideoAdDialog/DialogWrap/WatchVideoAd");
    EXPECT_TRUE(played.host.CallsTo("PlayVideoAds").empty()) << "a button that cannot be pressed";

    videoReady = true;
    played.game.Advance(1.1);
    EXPECT_TRUE(Dialog().WatchVideoAd->interactable());
    // videoReady stays true, so the lost network alone must turn the button off.
    played.game.device().reachability = engine::NetworkReachability::NotReachable;
    played.game.Advance(0.6);
    EXPECT_FALSE(Dialog().WatchVideoAd->interactable()) << "no video offline";
    // The dialog has been up for about 3.4 seconds (0.6 + 1.1 + 1.1 + 0.6), so five checks mean
    // that it asks more often than once a second.
    EXPECT_GE(played.host.CallsTo("CheckVideoAds").size(), 5u) << "checked again while shown";
}

TEST_F(HintVideoOffer, WatchingPlaysTheHintVideoAndClosesTheDialog) {
    played.game.Click("DialogLayer/Dialogs/VideoAdDialog/DialogWrap/WatchVideoAd");
    EXPECT_EQ(FirstArgs(played.host, "PlayVideoAds"), std::vector<std::string>{"hint_video"});
    EXPECT_EQ(VideoController::lastVideoLocationInvokeType, VideoController::VideoLocationType::HINT_VIDEO);
    EXPECT_FALSE(Shown());
    // Counted after the dialog has closed; two more seconds would hold several checks if it went
    // on asking.
    const auto checks = played.host.CallsTo("CheckVideoAds").size();
    played.game.Advance(2);
    EXPECT_EQ(played.host.CallsTo("CheckVideoAds").size(), checks) << "no checks once hidden";
}

TEST_F(HintVideoOffer, ClosingPlaysNoVideo) {
    played.game.Click("DialogLayer/Dialogs/VideoAdDialog/DialogWrap/ExitBtn");
    EXPECT_FALSE(Shown());
    // SetUp cleared the recorded calls, so an empty list means no video since the menu.
    EXPECT_TRUE(played.host.CallsTo("PlayVideoAds").empty());
}

}  // namespace
