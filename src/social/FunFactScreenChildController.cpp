#include "social/FunFactScreenChildController.h"

#include "ads/InterstitialController.h"
#include "economy/Hint_Life_Skip_Controller.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "quiz/QuestionsController.h"
#include "quiz/UserInputBlockerController.h"
#include "shell/DialogsController.h"
#include "shell/ScreenController.h"
#include "shell/SoundsController.h"

FunFactScreenChildController* FunFactScreenChildController::funFactScreenChildController = nullptr;

void FunFactScreenChildController::Start() {
    if (continueBtn) continueBtn->AddListener([this] { CallInterstitialForContinueBtn(); });
    if (closeBtn) closeBtn->AddListener([this] { CallInterstitialForContinueBtn(); });
}

void FunFactScreenChildController::OnEnable() { funFactScreenChildController = this; }

void FunFactScreenChildController::OnDestroy() {
    if (funFactScreenChildController == this) funFactScreenChildController = nullptr;
}

void FunFactScreenChildController::PrepareToShow() {
    ActivateBackgroundDim(false);
    ActivateFunFactParrent(false);
    if (animator) animator->SetBool("funFactSwitcher", false);
}

void FunFactScreenChildController::CallInterstitialForContinueBtn() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    InterstitialController::ShowInterstitial(InterstitialController::InterstitialLocationType::FUN_FACT_CONTINUE);
}

void FunFactScreenChildController::ContinueClicked() {
    if (QuestionsController::currentDiplomaState == QuestionsController::DiplomaState::Achieved) {
        if (ScreenController::screenController) ScreenController::screenController->ActivateCertificateScreen();
        return;
    }
    if (Hint_Life_Skip_Controller::ReturnNumberOfLives() <= 0) {
        if (DialogsController::dialogsController)
            DialogsController::dialogsController->ActivateDialog(DialogsController::DialogMode::AndroidHintTestNotEnoughLives);
        return;
    }
    if (auto* blocker = UserInputBlockerController::userInputBlockerController) blocker->ActivateUserBlocker(true);
    if (animator) animator->SetBool("funFactSwitcher", true);
}

void FunFactScreenChildController::ActivateBackgroundDim(bool activate) {
    if (dimBackground) dimBackground->SetActive(activate);
}

void FunFactScreenChildController::ActivateFunFactParrent(bool activate) {
    if (funFactParrent) funFactParrent->SetActive(activate);
}
