#include "economy/AndroidHintTestNotEnoughLivesDialog.h"

#include "platform/engine/Button.h"
AndroidHintTestNotEnoughLivesDialog* AndroidHintTestNotEnoughLivesDialog::androidHintTestNotEnoughLivesDialog = nullptr;

void AndroidHintTestNotEnoughLivesDialog::Awake() { androidHintTestNotEnoughLivesDialog = this; }

void AndroidHintTestNotEnoughLivesDialog::Start() {
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
}

void AndroidHintTestNotEnoughLivesDialog::OnDestroy() {
    if (androidHintTestNotEnoughLivesDialog == this) androidHintTestNotEnoughLivesDialog = nullptr;
}

void AndroidHintTestNotEnoughLivesDialog::ExitClicked() {
    LeaveToMainMenu();
}
