/*
 * Presses the main menu's buttons in a started game and checks what opens, what the host is asked
 * for and which funnel events go out. The fixture brings the game to the menu, lets the entry
 * animation finish and then empties the host's call record. Tests prepare their case by writing
 * directly to the store, the device or the controllers' static state, then click and let game time
 * pass before looking, since many results appear only after some frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/LifeBonusController.h"
#include "economy/WheelOfFortuneScreenController.h"
#include "foundation/CommunicationController.h"
#include "foundation/DateTimeUtils.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/Store.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionScreens.h"
#include "shell/DialogsController.h"
#include "shell/MainMenueScreenController.h"
#include "shell/MainMenueSettingsSlideBlocker.h"
#include "shell/ScreenController.h"
#include "support/PlayedGame.h"
#include "ui/SoundsController.h"

namespace {

constexpr const char* menu = "Screens/MainMenu";

class MainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        // The game object is already constructed when this runs, but not yet started, so the reset
        // cannot undo anything the start sets up.
        engine::ProcessState::ResetAll();
        played.Start();
        played.ReachMainMenu();
        played.game.Advance(1);  // the entry animation has played
        // Comes last, so host calls made during the start are not counted by the tests.
        played.host.ClearCalls();
    }
    // Takes a path relative to the main menu, such as Buttons/PlayBtn.
    void Click(const std::string& path) { played.game.Click(std::string(menu) + "/" + path); }
    bool QuestionShown() const {
        // The screens object is reached through a static pointer that may be null, so it is tested
        // before the call.
        return QuestionScreens::questionScreens && QuestionScreens::questionScreens->ShownScreen();
    }
    bool MenuShown() const { return played.game.Shown(menu); }
    int Count(const std::vector<std::string>& events, const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    PlayedGame played;
};

TEST_F(MainMenu, PlayWithNoLivesOpensTheOutOfLivesDialogAndStartsNothing) {
    // The lives are written to the store after the menu has opened, so the click has to go by the
    // current value.
    played.game.engine().store().SetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, 0);
    Click("Buttons/PlayBtn");
    played.game.Advance(0.5);
    EXPECT_TRUE(DialogsController::dialogsController->IsShown(DialogMode::AndroidHintTestNotEnoughLives));
    EXPECT_FALSE(QuestionShown());
}

TEST_F(MainMenu, PlayWithLivesStartsTheQuestion) {
    Click("Buttons/PlayBtn");
    played.game.Advance(0.5);
    EXPECT_TRUE(QuestionShown());
    EXPECT_FALSE(DialogsController::dialogsController->containerShown());
}

TEST_F(MainMenu, PlayAfterTheWholeScheduleDoesNothing) {
    // The end of the schedule is set directly instead of being played to. The click then opens
    // neither a question nor a dialog.
    QuestionsController::currentDiplomaState = QuestionsController::DiplomaState::Achieved;
    Click("Buttons/PlayBtn");
    played.game.Advance(0.5);
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(QuestionShown());
    EXPECT_FALSE(DialogsController::dialogsController->containerShown());
}

TEST_F(MainMenu, OtherAppsOfflineShowsTheToastAndNothingElse) {
    played.game.device().reachability = engine::NetworkReachability::NotReachable;
    Click("Buttons/MoreAppsBtn");
    EXPECT_EQ(played.host.CallsTo("MoreApps").size(), 0u);
    ASSERT_EQ(played.host.CallsTo("ToastMessage").size(), 1u);
    // Comparing the whole list of called methods also rules out any other host call, not just the
    // one for more apps.
    EXPECT_EQ(played.host.MethodsCalled(), std::vector<std::string>{"ToastMessage"});
    EXPECT_TRUE(MenuShown());

    // Mobile data is enough for this button; a local network is not required.
    played.game.device().reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    Click("Buttons/MoreAppsBtn");
    EXPECT_EQ(played.host.CallsTo("MoreApps").size(), 1u);
    // Still the one toast from the offline click, so the second click added none.
    EXPECT_EQ(played.host.CallsTo("ToastMessage").size(), 1u);
}

// Each button's funnel step goes out once in the first run, however often it is pressed.
TEST_F(MainMenu, FunnelStepsGoOutOnceEach) {
    // The steps belong to the first run, so the expected counts mean nothing unless this flag is
    // set.
    ASSERT_TRUE(CommunicationController::isFristentryInapp);
    // Both rounds press the same three buttons, so a step that went out on every press would be
    // counted twice.
    for (int round = 0; round < 2; ++round) {
        Click("Buttons/ShopBtn");
        played.game.Advance(0.2);
        ScreenController::screenController->ActivateMainScreen();
        // The wheel takes the bonus; it waits again for the next round.
        LifeBonusController::setBonusState(LifeBonusController::BonusState::BonusNotCollected);
        // Gives the header time to show the collect part again before it is clicked.
        played.game.Advance(0.6);
        Click("MainMenueHeader/CollectPart");
        played.game.Advance(6);  // the interstitial is over and the wheel opens
        // The wheel is closed so that the play button can be clicked on the menu.
        WheelOfFortuneScreenController::wheelOfFortuneScreenController->ActivateScreen(false);
        // With no lives, play opens a dialog instead of a question. The click still counts for the
        // funnel, and closing the dialog leaves the menu ready for the next round.
        played.game.engine().store().SetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, 0);
        Click("Buttons/PlayBtn");
        DialogsController::dialogsController->DeactivateAllDialogs();
        played.game.Frame();
    }
    const std::vector<std::string> events = played.FirebaseEvents();
    for (const char* step :
         {"ftu1_step_4_play_btn_click", "ftu1_step_4_shop_btn_click", "ftu1_step_4_bonus_btn_click"})
        EXPECT_EQ(Count(events, step), 1) << step;
}

TEST_F(MainMenu, NoFunnelStepsAfterTheFirstRun) {
    // Changed after the start, so the clicks must read the flag when they happen.
    CommunicationController::isFristentryInapp = false;
    Click("Buttons/ShopBtn");
    ScreenController::screenController->ActivateMainScreen();
    Click("MainMenueHeader/CollectPart");
    // Waiting for the wheel proves that the bonus click took effect; otherwise a count of zero
    // could simply mean that nothing was pressed.
    ASSERT_TRUE(played.RunUntil([&] { return played.game.Shown("Overlays/WheelOfFortune"); }, 20));
    const std::vector<std::string> events = played.FirebaseEvents();
    for (const char* step : {"ftu1_step_4_shop_btn_click", "ftu1_step_4_bonus_btn_click"})
        EXPECT_EQ(Count(events, step), 0) << step;
}

TEST_F(MainMenu, CollectAsksForTheInterstitialThenOpensTheWheel) {
    played.game.Advance(0.6);
    ASSERT_TRUE(played.game.Shown(std::string(menu) + "/MainMenueHeader/CollectPart"));
    Click("MainMenueHeader/CollectPart");
    // No game time is advanced between the click and this check, so it catches a wheel that opens
    // without waiting.
    EXPECT_FALSE(played.game.Shown("Overlays/WheelOfFortune")) << "not before the interstitial";
    EXPECT_TRUE(played.RunUntil([&] { return played.game.Shown("Overlays/WheelOfFortune"); }, 20));
}

TEST_F(MainMenu, TheCountdownButtonOpensTheWheelAtOnce) {
    // A collection time of now, together with the collected state, makes the header show the
    // countdown in place of the collect part.
    DateTimeUtils::StoreDateTimeInPlayerPrefs(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY,
                                              DateTimeUtils::Now());
    LifeBonusController::setBonusState(LifeBonusController::BonusState::BonusCollected);
    played.game.Advance(0.6);
    ASSERT_TRUE(played.game.Shown(std::string(menu) + "/MainMenueHeader/TimerPart"));
    Click("MainMenueHeader/TimerPart");
    // Checked straight after the click, unlike the collect button, which has to wait for the
    // interstitial.
    EXPECT_TRUE(played.game.Shown("Overlays/WheelOfFortune"));
    EXPECT_TRUE(played.host.CallsTo("ShowInterstitial").empty());
}

TEST_F(MainMenu, SettingsOpenAndTheBackKeyClosesThem) {
    Click("MainMenueHeader/SettingsBtn");
    played.game.Advance(0.5);
    ASSERT_TRUE(played.game.Shown(std::string(menu) + "/SettingsSlide"));
    ASSERT_TRUE(played.game.Shown(std::string(menu) + "/SettingsSlideBlocker"));

    // The sound switch on the slide works.
    const bool soundBefore = SoundsController::isSoundEnabled;
    Click("SettingsSlide/SoundRow/SoundSwitchBtn");
    EXPECT_NE(SoundsController::isSoundEnabled, soundBefore);
    // The switch's On mark has to agree with the setting, whichever value it had at first.
    EXPECT_EQ(played.game.Shown(std::string(menu) + "/SettingsSlide/SoundRow/SoundSwitchBtn/On"),
              SoundsController::isSoundEnabled);
    // A second click puts the sound setting back and shows that the switch works in both
    // directions.
    Click("SettingsSlide/SoundRow/SoundSwitchBtn");
    EXPECT_EQ(SoundsController::isSoundEnabled, soundBefore);

    played.game.engine().input().BackKey();
    played.game.Frame();
    // The slide needs some time to close after the key is handled, so its disappearance is checked
    // only after this.
    played.game.Advance(0.5);
    EXPECT_FALSE(played.game.Shown(std::string(menu) + "/SettingsSlide"));
    EXPECT_FALSE(played.game.Shown(std::string(menu) + "/SettingsSlideBlocker"));
    // The back key on the bare menu asks to quit, so an open slide has to take the key for itself.
    EXPECT_FALSE(DialogsController::dialogsController->containerShown()) << "no quit dialog";
    EXPECT_TRUE(MenuShown());
}

TEST_F(MainMenu, ATouchBesideTheSlideClosesIt) {
    Click("MainMenueHeader/SettingsBtn");
    played.game.Advance(0.5);
    // The blocker's button is clicked through its controller rather than by path; it stands for a
    // touch anywhere outside the slide.
    MainMenueSettingsSlideBlocker::mainMenueSettingsSlideBlocker->blockerButton->Click();
    played.game.Advance(0.5);
    EXPECT_FALSE(played.game.Shown(std::string(menu) + "/SettingsSlide"));
}

}  // namespace
