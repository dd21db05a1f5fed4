/*
 * Turns a press of the back key into one action, depending on what is on show. Update polls the
 * key and OnBackPressed walks backRules from the top; the first rule that applies runs its action
 * and ends the search. Order therefore carries meaning: overlays and dialogs stand before the
 * screens they can cover. When no rule applies, the quit dialog opens. Most actions call the
 * screen's own exit method, so the key does the same as that method's other callers.
 */
#include "shell/EscapeController.h"

#include "ads/NativeInterstitialAdController.h"
#include "economy/AndroidHintTestNotEnoughLivesDialog.h"
#include "economy/PackagesExplanationDialog.h"
#include "economy/ShopScreenController.h"
#include "economy/WheelOfFortuneScreenController.h"
#include "foundation/CommunicationController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/ResumeQuestionScreenController.h"
#include "quiz/UserInputBlockerController.h"
#include "shell/ChooseLanguagesScreenController.h"
#include "shell/DialogsController.h"
#include "shell/DownloadProgressDialog.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueSettingsSlideBlocker.h"
#include "shell/NoInternetDialog.h"
#include "shell/Permission3GDialog.h"
#include "shell/QuitDialog.h"
#include "shell/RateDialog.h"
#include "shell/ResetGameProgressDialog.h"
#include "shell/ScreenController.h"
#include "shell/StoreRecoveredDialog.h"
#include "social/AskFriendDialog.h"
#include "social/AskFriendPart.h"
#include "social/CertificateScreenController.h"
#include "social/CreditsScreenController.h"
#include "social/DiplomaExplanationScreenController.h"
#include "social/FunFactScreenChildController.h"
#include "social/FunFactScreenController.h"

EscapeController* EscapeController::escapeController = nullptr;

namespace {
// The variable exists only to make the registration run during static initialisation. The reset
// value has no case in LeaveShop, so a shop left in that state leads to the main screen.
const bool resetRegistered = engine::ProcessState::AddReset(
    [] { EscapeController::lastShopEntryPoint = ShopEntryPoints::notInitialized; });
}

namespace {

// False for a missing instance and for one hidden by itself or by a parent. The actions below use
// the same pointers unchecked, relying on this test having passed just before.
template <class T>
bool Shows(T* instance) {
    return instance && instance->object().activeInHierarchy();
}

void ShowMainScreen() {
    if (ScreenController::screenController) ScreenController::screenController->ActivateMainScreen();
}

// Goes back to where the shop was entered from, as recorded in lastShopEntryPoint.
void LeaveShop() {
    auto* screens = ScreenController::screenController;
    switch (EscapeController::lastShopEntryPoint) {
        case EscapeController::ShopEntryPoints::fromQuestionScreen:
            QuestionsController::StartNewQuestion(false);
            break;
        case EscapeController::ShopEntryPoints::fromCertificateScreen:
            if (screens) screens->ActivateCertificateScreen();
            break;
        case EscapeController::ShopEntryPoints::fromDiplomaExplenationScreen:
            if (screens) screens->ActivateDiplomaExplanationScreen();
            break;
        // Takes every entry point without a case of its own, notInitialized among them.
        default:
            ShowMainScreen();
            break;
    }
}

// Plain function pointers, so the lambdas in the table cannot capture anything and reach their
// screens through static members.
struct BackRule {
    bool (*applies)();
    void (*action)();
};

// For rules that swallow the key: the press counts as handled, so neither a later rule nor the
// quit dialog gets it.
void Nothing() {}

// The rules in the order they are tried; the first that applies takes the key.
const BackRule backRules[] = {
    {[] {
         // Tried first, so while this holds no other rule sees the key.
         return CommunicationController::communicationController &&
                CommunicationController::communicationController->WasChartBoostActive();
     },
     Nothing},
    {[] { return Shows(NativeInterstitialAdController::nativeInterstitialAdController); },
     [] { NativeInterstitialAdController::nativeInterstitialAdController->CloseNativeAd(); }},
    {[] { return LoaderController::LoadingScreenShown(); }, Nothing},
    {[] { return Shows(ResumeQuestionScreenController::resumeQuestionScreenController); },
     [] { ResumeQuestionScreenController::resumeQuestionScreenController->ResumeClicked(); }},
    {[] { return CreditsScreenController::creditsScreenOpend; },
     [] {
         // This rule tests a flag, not an object. With no controller to close the screen the flag
         // is cleared directly; left set, it would take every later press as well.
         if (CreditsScreenController::creditsScreenController)
             CreditsScreenController::creditsScreenController->Activate(false);
         else
             CreditsScreenController::creditsScreenOpend = false;
     }},
    {[] { return Shows(WheelOfFortuneScreenController::wheelOfFortuneScreenController); },
     [] { WheelOfFortuneScreenController::wheelOfFortuneScreenController->IzadjiIzEkrana(); }},
    {[] { return Shows(PackagesExplanationDialog::packagesExplanationDialog); },
     [] { PackagesExplanationDialog::packagesExplanationDialog->ExitClicked(); }},
    {[] { return Shows(AndroidHintTestNotEnoughLivesDialog::androidHintTestNotEnoughLivesDialog); },
     [] { AndroidHintTestNotEnoughLivesDialog::androidHintTestNotEnoughLivesDialog->ExitClicked(); }},
    {[] { return Shows(Permission3GDialog::permission3GDialog); },
     [] { Permission3GDialog::permission3GDialog->ExitClicked(); }},
    {[] { return Shows(DownloadProgressDialog::downloadProgressDialog); },
     [] { DownloadProgressDialog::downloadProgressDialog->ExitClicked(); }},
    {[] { return Shows(RateDialog::rateDialog); }, [] { RateDialog::rateDialog->ExitClicked(); }},
    {[] { return Shows(AskFriendDialog::askFriendDialog); },
     [] { AskFriendDialog::askFriendDialog->ExitClicked(); }},
    {[] { return Shows(NoInternetDialog::noInternetDialog); },
     [] { NoInternetDialog::noInternetDialog->ExitClicked(); }},
    {[] { return Shows(QuitDialog::quitDialog); }, [] { QuitDialog::quitDialog->ExitClicked(); }},
    {[] { return Shows(ResetGameProgressDialog::resetGameProgressDialog); },
     [] { ResetGameProgressDialog::resetGameProgressDialog->ExitClicked(); }},
    {[] { return Shows(StoreRecoveredDialog::storeRecoveredDialog); },
     [] { StoreRecoveredDialog::storeRecoveredDialog->ExitClicked(); }},
    {[] { return Shows(ChooseLanguagesScreenController::chooseLanguagesScreenController); },
     [] { ChooseLanguagesScreenController::chooseLanguagesScreenController->ExitClicked(); }},
    {[] {
         // Stands after the dialogs that have their own rules, since the container is shown along
         // with them and would otherwise swallow their key. What reaches this point is an open
         // container whose dialog has no rule above, blocked input or the AskFriendPart; the press
         // is dropped instead of acting on the screen beneath.
         return Shows(UserInputBlockerController::userInputBlockerController) ||
                (DialogsController::dialogsController &&
                 DialogsController::dialogsController->containerShown()) ||
                Shows(AskFriendPart::askFriendPart);
     },
     Nothing},
    {[] { return Shows(FunFactScreenChildController::funFactScreenChildController); },
     [] { FunFactScreenChildController::funFactScreenChildController->CallInterstitialForContinueBtn(); }},
    {[] { return Shows(FunFactScreenController::funFactScreenController); }, Nothing},
    {[] { return Shows(MainMenueSettingsSlideBlocker::mainMenueSettingsSlideBlocker); },
     [] { MainMenueSettingsSlideBlocker::mainMenueSettingsSlideBlocker->CloseSettings(); }},
    {[] { return Shows(ShopScreenController::shopScreenController); }, LeaveShop},
    {[] {
         // Last, because these are full screens: anything shown over them, the shop included, has
         // had its chance by now.
         return Shows(DiplomaExplanationScreenController::diplomaExplanationScreenController) ||
                Shows(CertificateScreenController::certificateScreenController) ||
                (QuestionScreens::questionScreens && QuestionScreens::questionScreens->ShownScreen());
     },
     ShowMainScreen},
};

}  // namespace

void EscapeController::Awake() {
    escapeController = this;
}

void EscapeController::OnDestroy() {
    // An instance that has already been replaced leaves the pointer to its successor alone.
    if (escapeController == this) escapeController = nullptr;
}

void EscapeController::Update() {
    if (!engine::Engine::Get().input().backKeyDownThisFrame()) return;
    // With nothing open no rule applies and the quit dialog is asked for. Once it is showing, the
    // next press is taken by the QuitDialog rule, unless an earlier one applies, and goes to its
    // ExitClicked.
    if (!OnBackPressed() && DialogsController::dialogsController)
        DialogsController::dialogsController->ActivateDialog(DialogsController::DialogMode::Quit);
}

// Returns true when a rule took the key, even if its action was Nothing, and false only when none
// applied.
bool EscapeController::OnBackPressed() {
    for (const BackRule& rule : backRules)
        if (rule.applies()) {
            // At most one action per press. The search stops here because the action may change
            // what is shown, and a later rule would then judge the new state and act on the same
            // press.
            rule.action();
            return true;
        }
    return false;
}
