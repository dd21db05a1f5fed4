/*
 * Fills in its message each time it is enabled, with the stored count of answered questions put
 * into the localized text. Both buttons lead to the same closing path, and either may be unset.
 */
#include "shell/StoreRecoveredDialog.h"

#include "foundation/InterfaceText.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "platform/store/Store.h"
#include "questions/Language.h"
#include "questions/XmlParserController.h"

StoreRecoveredDialog* StoreRecoveredDialog::storeRecoveredDialog = nullptr;

void StoreRecoveredDialog::Awake() {
    storeRecoveredDialog = this;
}

void StoreRecoveredDialog::Start() {
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
    if (OKBtn) OKBtn->AddListener([this] { ExitClicked(); });
}

// The count is read at each showing and not once in Start. A store without the key gives 0.
void StoreRecoveredDialog::OnEnable() {
    // The answered questions as the recovered store counts them.
    if (RecoveredText)
        RecoveredText->text = Language::QuestionNumReplacer(
            XmlParserController::ReturnLocalizedText(InterfaceText::StoreRecovered, false),
            engine::Engine::Get().store().GetInt(PlayerPrefsKeys::NUM_OF_ANSWERED_QUESTIONS, 0));
}

void StoreRecoveredDialog::OnDestroy() {
    // A later instance that has taken the pointer over keeps it.
    if (storeRecoveredDialog == this) storeRecoveredDialog = nullptr;
}

void StoreRecoveredDialog::ExitClicked() {
    CloseAllWithClick();
}
