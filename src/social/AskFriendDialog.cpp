#include "social/AskFriendDialog.h"

#include "platform/engine/Button.h"

AskFriendDialog* AskFriendDialog::askFriendDialog = nullptr;

void AskFriendDialog::Awake() {
    askFriendDialog = this;
}

void AskFriendDialog::Start() {
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
}

void AskFriendDialog::OnDestroy() {
    if (askFriendDialog == this) askFriendDialog = nullptr;
}

void AskFriendDialog::ExitClicked() {
    CloseAllWithClick();
}
