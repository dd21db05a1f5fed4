#include "economy/PackagesExplanationDialog.h"

#include "platform/engine/Button.h"
PackagesExplanationDialog* PackagesExplanationDialog::packagesExplanationDialog = nullptr;

void PackagesExplanationDialog::Awake() { packagesExplanationDialog = this; }

void PackagesExplanationDialog::Start() {
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
}

void PackagesExplanationDialog::OnDestroy() {
    if (packagesExplanationDialog == this) packagesExplanationDialog = nullptr;
}

void PackagesExplanationDialog::ExitClicked() {
    LeaveToMainMenu();
}
