#include "shell/Permission3GDialog.h"

#include "platform/engine/Button.h"
Permission3GDialog* Permission3GDialog::permission3GDialog = nullptr;

void Permission3GDialog::Awake() {
    permission3GDialog = this;
}

void Permission3GDialog::Start() {
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
}

void Permission3GDialog::OnDestroy() {
    if (permission3GDialog == this) permission3GDialog = nullptr;
}

void Permission3GDialog::ExitClicked() {
    LeaveToMainMenu();
}
