/*
 * Fills in its texts at each opening and offers two ways out: the rate button hands over to the
 * host and closes, the exit button only closes. Both texts go through AppNameReplacer before they
 * are shown.
 */
#include "shell/RateDialog.h"

#include "foundation/CommunicationController.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "questions/Language.h"
#include "questions/XmlParserController.h"
#include "shell/DialogsController.h"
#include "ui/SoundsController.h"

RateDialog* RateDialog::rateDialog = nullptr;

void RateDialog::Awake() {
    rateDialog = this;
}

void RateDialog::Start() {
    if (RateBtn) RateBtn->AddListener([this] { Rate(); });
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
}

// Done here rather than once in Start, so the texts are looked up afresh each time the dialog
// opens.
void RateDialog::OnEnable() {
    // Read unfixed: the app's name goes in first, then Arabic is shaped as a whole.
    if (RateText)
        RateText->text = Language::AppNameReplacer(
            XmlParserController::ReturnLocalizedText(InterfaceText::RateText, false));
    if (RateBtnText)
        RateBtnText->text = Language::AppNameReplacer(
            XmlParserController::ReturnLocalizedText(InterfaceText::RateButton, false));
}

void RateDialog::OnDestroy() {
    if (rateDialog == this) rateDialog = nullptr;
}

// The dialogs close even without a bridge, when there is no host to pass the request to.
void RateDialog::Rate() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    if (auto* bridge = CommunicationController::communicationController) bridge->RateApp();
    if (auto* dialogs = DialogsController::dialogsController) dialogs->DeactivateAllDialogs();
}

void RateDialog::ExitClicked() {
    CloseAllWithClick();
}
