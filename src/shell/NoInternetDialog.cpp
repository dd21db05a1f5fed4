#include "shell/NoInternetDialog.h"

#include "platform/engine/Button.h"
NoInternetDialog* NoInternetDialog::noInternetDialog = nullptr;

void NoInternetDialog::Awake() {
    noInternetDialog = this;
}

void NoInternetDialog::Start() {
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
}

void NoInternetDialog::OnDestroy() {
    if (noInternetDialog == this) noInternetDialog = nullptr;
}

void NoInternetDialog::ExitClicked() {
    LeaveToMainMenu();
}
