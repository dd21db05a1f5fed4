/*
 * Puts the reset of all progress behind a question: only yes starts it, while no and exit just
 * close the dialogs.
 */
#include "shell/ResetGameProgressDialog.h"

#include "platform/engine/Button.h"
#include "shell/SettingsScreenController.h"
#include "ui/SoundsController.h"

ResetGameProgressDialog* ResetGameProgressDialog::resetGameProgressDialog = nullptr;

void ResetGameProgressDialog::Awake() {
    resetGameProgressDialog = this;
}

void ResetGameProgressDialog::Start() {
    if (YesBtn) YesBtn->AddListener([this] { YesClicked(); });
    if (NoBtn) NoBtn->AddListener([this] { NoClicked(); });
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
}

void ResetGameProgressDialog::OnDestroy() {
    if (resetGameProgressDialog == this) resetGameProgressDialog = nullptr;
}

// No dialog is closed here, because the reset ends by loading the main scene again. It is a static
// call, so no settings screen has to exist.
void ResetGameProgressDialog::YesClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    SettingsScreenController::ResetGameProgress();
}

void ResetGameProgressDialog::NoClicked() {
    CloseAllWithClick();
}

void ResetGameProgressDialog::ExitClicked() {
    CloseAllWithClick();
}
