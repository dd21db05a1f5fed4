#include "shell/ResetGameProgressDialog.h"

#include "platform/engine/Button.h"
ResetGameProgressDialog* ResetGameProgressDialog::resetGameProgressDialog = nullptr;

void ResetGameProgressDialog::Awake() { resetGameProgressDialog = this; }

void ResetGameProgressDialog::Start() {
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
}

void ResetGameProgressDialog::OnDestroy() {
    if (resetGameProgressDialog == this) resetGameProgressDialog = nullptr;
}

void ResetGameProgressDialog::ExitClicked() {
    CloseAllWithClick();
}
