/*
 * Turns the main menu's buttons into actions on other screens. Start connects the buttons that
 * exist, and each handler plays the click sound before testing whether its action is possible, so
 * a refused click is still heard. Play depends on the diploma state and the remaining lives, while
 * the shop, language and other-apps actions depend on their target being present.
 */
#include "shell/MainMenueScreenController.h"

#include "foundation/CommunicationController.h"
#include "foundation/InterfaceText.h"
#include "foundation/OtherUtils.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "shell/ChooseLanguagesScreenController.h"
#include "shell/DialogsController.h"
#include "shell/EscapeController.h"
#include "shell/ScreenController.h"
#include "ui/Hint_Life_Skip_Controller.h"
#include "ui/SoundsController.h"

MainMenueScreenController* MainMenueScreenController::mainMenueScreenController = nullptr;

void MainMenueScreenController::Awake() {
    mainMenueScreenController = this;
}

void MainMenueScreenController::Start() {
    if (PlayBtn) PlayBtn->AddListener([this] { PlayBtnClicked(); });
    if (ShopBtn) ShopBtn->AddListener([this] { ShopBtnClicked(); });
    if (MoreAppsBtn) MoreAppsBtn->AddListener([this] { MoreAppsBtnClicked(); });
    if (LanguageBtn) LanguageBtn->AddListener([this] { LanguageBtnClicked(); });
}

void MainMenueScreenController::OnDestroy() {
    if (mainMenueScreenController == this) mainMenueScreenController = nullptr;
}

void MainMenueScreenController::PlayBtnClicked() {
    OtherUtils::LogFunnelStep(PlayerPrefsKeys::FTU1_STEP4_PLAY_BTN_CLICK);
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    // With the diploma achieved, play starts no question and opens no dialog; the funnel step has
    // been logged by then all the same.
    if (QuestionsController::currentDiplomaState == QuestionsController::DiplomaState::Achieved) return;
    // One life is enough to start. At zero, the player gets the not-enough-lives dialog, or
    // nothing if no dialog controller exists.
    if (Hint_Life_Skip_Controller::ReturnNumberOfLives() > 0) {
        QuestionsController::StartNewQuestion(false);
    } else if (DialogsController::dialogsController) {
        DialogsController::dialogsController->ActivateDialog(
            DialogsController::DialogMode::AndroidHintTestNotEnoughLives);
    }
}

void MainMenueScreenController::ShopBtnClicked() {
    OtherUtils::LogFunnelStep(PlayerPrefsKeys::FTU1_STEP4_SHOP_BTN_CLICK);
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    // MainMenueHeaderController::RightHeaderBtnClicked sets the same value, so both ways from the
    // menu into the shop count as one entry point. It must be set before the screen opens.
    EscapeController::lastShopEntryPoint = EscapeController::ShopEntryPoints::fromMainScreen;
    if (ScreenController::screenController) ScreenController::screenController->ActivateShopScreen();
}

void MainMenueScreenController::MoreAppsBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    auto* bridge = CommunicationController::communicationController;
    if (!bridge) return;
    // The bridge serves both outcomes, which is why its null check comes first: online it opens
    // the other apps, offline it shows a localized no-connection message.
    if (OtherUtils::IsOnline())
        bridge->MoreApps();
    else
        bridge->ToastMessage(XmlParserController::ReturnLocalizedText(InterfaceText::NoConnection, true));
}

void MainMenueScreenController::LanguageBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    if (auto* chooser = ChooseLanguagesScreenController::chooseLanguagesScreenController)
        chooser->Activate(true);
}
