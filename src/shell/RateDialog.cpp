#include "shell/RateDialog.h"

#include "platform/engine/Button.h"
RateDialog* RateDialog::rateDialog = nullptr;

void RateDialog::Awake() {
    rateDialog = this;
}

void RateDialog::Start() {
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
}

void RateDialog::OnDestroy() {
    if (rateDialog == this) rateDialog = nullptr;
}

void RateDialog::ExitClicked() {
    CloseAllWithClick();
}
