/*
 * Presses the back key on top of the game's screens, dialogs and overlays and checks what closes,
 * what stays and where the player lands. The BackKey fixture starts a game and reaches the main
 * menu, and the parameterised fixtures derive from it, so each case begins there. A case puts
 * something on top through the static controller instances, presses the key for one frame and
 * reads the visible state back through the same instances. Most tests also check the quit dialog,
 * because that is what the key opens on the bare main menu and it would show that a press had
 * fallen through.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "ads/NativeInterstitialAdController.h"
#include "economy/LifeBonusController.h"
#include "economy/ShopScreenController.h"
#include "economy/WheelOfFortuneScreenController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionScreenController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/ResumeQuestionScreenController.h"
#include "quiz/UserInputBlockerController.h"
#include "shell/ChooseLanguagesScreenController.h"
#include "shell/DialogsController.h"
#include "shell/EscapeController.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueScreenController.h"
#include "shell/MainMenueSettingsSlideBlocker.h"
#include "shell/ScreenController.h"
#include "social/AskFriendPart.h"
#include "social/CertificateScreenController.h"
#include "social/CreditsScreenController.h"
#include "social/DiplomaExplanationScreenController.h"
#include "social/FunFactScreenChildController.h"
#include "social/FunFactScreenController.h"
#include "support/PlayedGame.h"

namespace {

using Mode = DialogsController::DialogMode;

// A controller that does not exist counts as not shown, so callers need no null check of their
// own. A false result therefore does not prove that the controller was ever created.
template <class T>
bool Shows(T* instance) {
    return instance && instance->object().activeInHierarchy();
}

// Dereferences the static pointer without a check, so it may only be called once a game has set
// the controller up. The pointer is read afresh on each call and not kept between tests.
DialogsController& Dialogs() {
    return *DialogsController::dialogsController;
}
ScreenController& Screens() {
    return *ScreenController::screenController;
}
// A plain function, so the case tables below can pass it directly as the expected landing place.
bool MainMenuShown() {
    return Shows(MainMenueScreenController::mainMenueScreenController);
}
bool QuitDialogShown() {
    return Dialogs().IsShown(Mode::Quit);
}

// The main menu of a started game, and the back key pressed as a player would.
class BackKey : public ::testing::Test {
protected:
    // The parameterised fixtures inherit this, so their show functions run when the main menu has
    // already been reached.
    void SetUp() override {
        played.Start();
        played.ReachMainMenu();
    }
    // Queues the key and runs a single frame, so the checks that follow see the state right after
    // that frame. An effect that needs longer must be waited for by the test itself.
    void PressBack() {
        played.game.engine().input().BackKey();
        played.game.Frame();
    }
    PlayedGame played;
};

TEST_F(BackKey, OnTheMainMenuOpensTheQuitDialogAndASecondPressClosesIt) {
    PressBack();
    EXPECT_TRUE(QuitDialogShown());
    PressBack();
    EXPECT_FALSE(QuitDialogShown());
    // The container is a separate thing from the dialog in it, so both have to be gone.
    EXPECT_FALSE(Dialogs().containerShown());
    EXPECT_TRUE(MainMenuShown());
}

TEST_F(BackKey, QuitDialogNoClosesItAndYesQuits) {
    PressBack();
    played.game.Advance(0.5);  // the card has grown in
    played.game.Click("DialogLayer/Dialogs/QuitDialog/DialogWrap/NoBtn");
    EXPECT_FALSE(QuitDialogShown());
    // Establishes that No did not ask to quit, so the request seen at the end can only come from
    // the second round.
    EXPECT_FALSE(played.game.engine().quitRequested());
    PressBack();
    played.game.Advance(0.5);  // the card has grown in
    played.game.Click("DialogLayer/Dialogs/QuitDialog/DialogWrap/YesBtn");
    EXPECT_TRUE(played.game.engine().quitRequested());
}

TEST_F(BackKey, DoesNothingWhileAHostAdIsShowing) {
    // The answer has to be in place before the press, since PressBack also runs the frame in which
    // the key is handled.
    played.host.Answer("WasChartBoostActive", true);
    PressBack();
    EXPECT_FALSE(QuitDialogShown());
}

// A dialog the back key closes, and whether the main menu shows afterwards.
struct DialogCase {
    // Becomes the last part of the test's name, as in
    // Dialogs/BackKeyOnADialog.ClosesIt/RateDialog. Google Test accepts only letters, digits and
    // underscores here, and each name must be unique within its table.
    const char* name;
    Mode mode;
    // False means the main menu must not show after the press, not merely that it may be absent.
    bool leavesToMainMenu;
};

// WithParamInterface adds the parameter without a second Test base. TestWithParam would bring its
// own Test beside the one BackKey already has.
class BackKeyOnADialog : public BackKey, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(BackKeyOnADialog, ClosesIt) {
    // Opening the shop first takes the main menu off the screen. Otherwise the menu would already
    // be showing behind the dialog and the cases that expect it to stay away could not pass.
    Screens().ActivateShopScreen();
    Dialogs().ActivateDialog(GetParam().mode);
    // A dialog that never opened would satisfy the closing checks below, so the test stops here in
    // that case.
    ASSERT_TRUE(Dialogs().IsShown(GetParam().mode));
    PressBack();
    EXPECT_FALSE(Dialogs().IsShown(GetParam().mode));
    EXPECT_FALSE(Dialogs().containerShown());
    EXPECT_FALSE(QuitDialogShown());
    EXPECT_EQ(MainMenuShown(), GetParam().leavesToMainMenu);
}

// The shop lies under each of these dialogs. With NoInternet the press must close the dialog and
// bring up the main menu, while with RateDialog it must close the dialog and leave the menu
// hidden.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, BackKeyOnADialog,
    ::testing::Values(DialogCase{"PackagesExplanation", Mode::PackagesExplanationDialog, true},
                      DialogCase{"NotEnoughLives", Mode::AndroidHintTestNotEnoughLives, true},
                      DialogCase{"Permission3G", Mode::Permission3G, true},
                      DialogCase{"RateDialog", Mode::RateDialog, false},
                      DialogCase{"AskFriend", Mode::AskFriendDialog, false},
                      DialogCase{"NoInternet", Mode::NoInternetConnection, true},
                      DialogCase{"ResetGameProgress", Mode::ResetGameProgress, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Something on top that the back key must leave as it is.
struct StuckCase {
    const char* name;
    // Stored as a function because the table is built before any test's game is started. The
    // controllers must be looked up when the test runs, so a row must not read them while it is
    // being built.
    std::function<void()> show;
    std::function<bool()> stillShown;
};

class BackKeyIgnored : public BackKey, public ::testing::WithParamInterface<StuckCase> {};

// There is no check before the press, as stillShown also fails if show had no effect. The quit
// dialog check makes sure that the key is swallowed and does not act on the main menu behind.
TEST_P(BackKeyIgnored, WhileItShows) {
    GetParam().show();
    PressBack();
    EXPECT_TRUE(GetParam().stillShown());
    EXPECT_FALSE(QuitDialogShown());
}

// EmptyDialogContainer opens a dialog mode but asks only about the container, while InARowDialog
// asks about the dialog itself. The last row names ScreenPanel's ActivateScreen explicitly, which
// bypasses any override in FunFactScreenController; the test of the fun fact panel further down
// makes the ordinary call.
INSTANTIATE_TEST_SUITE_P(
    Layers, BackKeyIgnored,
    ::testing::Values(
        StuckCase{"LoadingScreen", [] { LoaderController::loaderController->object().SetActive(true); },
                  [] { return LoaderController::LoadingScreenShown(); }},
        StuckCase{"InputBlocker",
                  [] { UserInputBlockerController::userInputBlockerController->ActivateUserBlocker(true); },
                  [] { return Shows(UserInputBlockerController::userInputBlockerController); }},
        StuckCase{"EmptyDialogContainer", [] { Dialogs().ActivateDialog(Mode::UserWonBonusLives); },
                  [] { return Dialogs().containerShown(); }},
        StuckCase{"InARowDialog", [] { Dialogs().ActivateDialog(Mode::AndroidHintTest3inRowDialog); },
                  [] { return Dialogs().IsShown(Mode::AndroidHintTest3inRowDialog); }},
        StuckCase{"WheelWhileTurning",
                  [] {
                      auto* wheel = WheelOfFortuneScreenController::wheelOfFortuneScreenController;
                      wheel->ActivateScreen(true);
                      // Cleared after ActivateScreen so that opening the screen cannot overwrite
                      // it. With this flag false the key must leave the wheel alone; the Wheel
                      // case of BackKeyLeaves covers a wheel that may be left.
                      wheel->mozeDaIzadje = false;
                  },
                  [] { return Shows(WheelOfFortuneScreenController::wheelOfFortuneScreenController); }},
        StuckCase{"FunFactWithoutItsPanel",
                  [] { FunFactScreenController::funFactScreenController->ScreenPanel::ActivateScreen(true); },
                  [] { return Shows(FunFactScreenController::funFactScreenController); }}),
    [](const auto& info) { return std::string(info.param.name); });

// An overlay or screen the back key leaves, and where it leads.
struct LeaveCase {
    const char* name;
    std::function<void()> show;
    // Asked twice: it must be true before the press and false after it.
    std::function<bool()> shown;
    std::function<bool()> afterwards;
};

class BackKeyLeaves : public BackKey, public ::testing::WithParamInterface<LeaveCase> {};

// The first check stops a case whose show did nothing, since the later check that it has gone
// would then pass for no reason.
TEST_P(BackKeyLeaves, WhatIsOnTop) {
    GetParam().show();
    ASSERT_TRUE(GetParam().shown());
    PressBack();
    EXPECT_FALSE(GetParam().shown());
    EXPECT_TRUE(GetParam().afterwards());
    EXPECT_FALSE(QuitDialogShown());
}

// For cases that claim no particular landing place. They still require that the overlay has gone
// and that no quit dialog has opened.
auto Always = [] { return true; };

// Only Diploma and DiplomaExplanation name a place to land, the main menu. Credits is judged by
// its static flag instead of by its object being active, so that flag must be reset when the
// screen closes.
INSTANTIATE_TEST_SUITE_P(
    Overlays, BackKeyLeaves,
    ::testing::Values(
        LeaveCase{
            "NativeAd",
            [] { NativeInterstitialAdController::nativeInterstitialAdController->ActiveNativeAd(true); },
            [] { return Shows(NativeInterstitialAdController::nativeInterstitialAdController); }, Always},
        LeaveCase{"ResumeScreen",
                  [] {
                      ResumeQuestionScreenController::resumeQuestionScreenController->ActivateResumeScreen(
                          true, nullptr);
                  },
                  [] { return Shows(ResumeQuestionScreenController::resumeQuestionScreenController); },
                  Always},
        LeaveCase{"Credits", [] { CreditsScreenController::creditsScreenController->Activate(true); },
                  [] { return CreditsScreenController::creditsScreenOpend; }, Always},
        LeaveCase{"Wheel",
                  [] {
                      // Standing: with the bonus taken it opens without a spin.
                      LifeBonusController::setBonusState(LifeBonusController::BonusState::BonusCollected);
                      WheelOfFortuneScreenController::wheelOfFortuneScreenController->ActivateScreen(true);
                  },
                  [] { return Shows(WheelOfFortuneScreenController::wheelOfFortuneScreenController); },
                  Always},
        LeaveCase{"LanguageChooser",
                  [] { ChooseLanguagesScreenController::chooseLanguagesScreenController->Activate(true); },
                  [] { return Shows(ChooseLanguagesScreenController::chooseLanguagesScreenController); },
                  Always},
        LeaveCase{"SettingsSlide",
                  [] { MainMenueSettingsSlideBlocker::mainMenueSettingsSlideBlocker->ActivateScreen(true); },
                  [] { return Shows(MainMenueSettingsSlideBlocker::mainMenueSettingsSlideBlocker); }, Always},
        LeaveCase{"Diploma", [] { Screens().ActivateCertificateScreen(); },
                  [] { return Shows(CertificateScreenController::certificateScreenController); },
                  MainMenuShown},
        LeaveCase{
            "DiplomaExplanation", [] { Screens().ActivateDiplomaExplanationScreen(); },
            [] { return Shows(DiplomaExplanationScreenController::diplomaExplanationScreenController); },
            MainMenuShown}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the back key leaves the shop to, by where the player came from.
struct ShopCase {
    const char* name;
    EscapeController::ShopEntryPoints from;
    // Must hold one frame after the press, in addition to the shop being gone.
    std::function<bool()> afterwards;
};

class BackKeyInTheShop : public BackKey, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(BackKeyInTheShop, ReturnsWhereThePlayerCameFrom) {
    // ActivateShopScreen is not told where the player came from, so this static has to carry it.
    // It is shared by the whole program, which is why each case sets its own value before opening
    // the shop.
    EscapeController::lastShopEntryPoint = GetParam().from;
    Screens().ActivateShopScreen();
    PressBack();
    EXPECT_FALSE(Shows(ShopScreenController::shopScreenController));
    EXPECT_TRUE(GetParam().afterwards());
}

// The certificate and explanation screens are not opened earlier in their cases, so the key has to
// bring them up itself and cannot just uncover them. A further press there leads to the main menu,
// as the Overlays table expects.
INSTANTIATE_TEST_SUITE_P(
    EntryPoints, BackKeyInTheShop,
    ::testing::Values(
        ShopCase{"FromMainScreen", EscapeController::ShopEntryPoints::fromMainScreen, MainMenuShown},
        ShopCase{"FromNotEnoughCoinsDialog", EscapeController::ShopEntryPoints::fromNotEnoughCoinsDialog,
                 MainMenuShown},
        ShopCase{"FromCertificateScreen", EscapeController::ShopEntryPoints::fromCertificateScreen,
                 [] { return Shows(CertificateScreenController::certificateScreenController); }},
        ShopCase{
            "FromDiplomaExplenationScreen", EscapeController::ShopEntryPoints::fromDiplomaExplenationScreen,
            [] { return Shows(DiplomaExplanationScreenController::diplomaExplanationScreenController); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Looks at the first frame of leaving, when the blocker is up and the animator's flag is set. It
// does not wait for the animation to end or for the next question to appear.
TEST_F(BackKey, OnTheFunFactPanelContinuesToTheNextQuestion) {
    FunFactScreenController::funFactScreenController->ActivateScreen(true);
    auto* child = FunFactScreenChildController::funFactScreenChildController;
    ASSERT_NE(child, nullptr);
    PressBack();
    EXPECT_TRUE(Shows(UserInputBlockerController::userInputBlockerController))
        << "the exit animation runs behind the blocker";
    // A panel without an animator is accepted, as there is no flag to read; the blocker check
    // above still applies.
    EXPECT_TRUE(child->animator == nullptr || child->animator->GetBool("funFactSwitcher"));
}

TEST_F(BackKey, OnAQuestionReturnsToTheMainMenuWithoutAnOutcome) {
    played.game.Click("Screens/MainMenu/Buttons/PlayBtn");
    ASSERT_NE(QuestionScreens::questionScreens->ShownScreen(), nullptr);
    // Kept from before the press, so the state check below reads the question that was on screen
    // even if currentQuestion has moved on by then.
    const QuestionModel* question = QuestionsController::currentQuestion;
    PressBack();
    EXPECT_TRUE(MainMenuShown());
    EXPECT_EQ(QuestionScreens::questionScreens->ShownScreen(), nullptr);
    // Leaving must count as neither right nor wrong, and the index must stay at 0, so the same
    // question is still the current one.
    EXPECT_EQ(question->Question_State(), QuestionState::QuestionUnanswered);
    EXPECT_EQ(QuestionsController::currentQuestionIndex, 0);
}

// This part ignores the key, unlike the dialog opened with Mode::AskFriendDialog, which the key
// closes in the Dialogs table.
TEST_F(BackKey, DoesNothingWhileTheAskAFriendPartShows) {
    AskFriendPart::askFriendPart->ActivateScreen(true);
    PressBack();
    EXPECT_TRUE(Shows(AskFriendPart::askFriendPart));
    EXPECT_FALSE(QuitDialogShown());
}

TEST_F(BackKey, AClickOnTheDimmedBackgroundOfADialogDoesNothing) {
    Dialogs().ActivateDialog(Mode::Quit);
    // The point has to lie outside the dialog's card. If the card ever reached this corner, the
    // tap would land on it and no longer test the background.
    played.game.engine().input().Tap({20, 20});
    played.game.Frame();
    EXPECT_TRUE(QuitDialogShown());
}

}  // namespace
