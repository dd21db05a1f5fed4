/*
 * Waits for a connection while the dialog is open and then moves the player on. Enabling it starts
 * a check that repeats once a second, and disabling it stops that check and any pending try-again
 * delay. A found connection leads to the download dialog, or to the permission dialog if carrier
 * data has not been allowed. The try-again button affects the display alone.
 */
#include "shell/NoInternetDialog.h"

#include "foundation/CommunicationController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "shell/DialogsController.h"
#include "shell/UserPermissions.h"
#include "ui/SoundsController.h"

NoInternetDialog* NoInternetDialog::noInternetDialog = nullptr;

void NoInternetDialog::Awake() {
    noInternetDialog = this;
}

void NoInternetDialog::Start() {
    if (TurnWifiOn) TurnWifiOn->AddListener([this] { GoToWifiSettings(); });
    if (TryAgainBtn) TryAgainBtn->AddListener([this] { TryAgainLoader(); });
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
}

void NoInternetDialog::OnEnable() {
    // A leftover delay would otherwise run into the new showing; zero in tryAgainRoutine_ means
    // none is pending.
    if (tryAgainRoutine_ != 0) StopRoutine(tryAgainRoutine_);
    tryAgainRoutine_ = 0;
    ShowButtons(true);
    // The first check has no delay, so a connection that is already back is noticed without
    // waiting a second.
    InvokeRepeating("CheckIfIsOnline", 0, 1, [this] { CheckIfIsOnline(); });
}

void NoInternetDialog::OnDisable() {
    CancelInvoke("CheckIfIsOnline");
    if (tryAgainRoutine_ != 0) StopRoutine(tryAgainRoutine_);
    tryAgainRoutine_ = 0;
}

void NoInternetDialog::OnDestroy() {
    if (noInternetDialog == this) noInternetDialog = nullptr;
}

void NoInternetDialog::CheckIfIsOnline() {
    auto* dialogs = DialogsController::dialogsController;
    // Without a dialog controller there is nowhere to go, so the check gives up until its next
    // repeat.
    if (!dialogs) return;
    switch (engine::Engine::Get().device().internetReachability()) {
        case engine::NetworkReachability::NotReachable:
            return;
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            // Other dialogs are closed before the next one opens; in the reverse order the new
            // dialog would be closed too.
            dialogs->DeactivateAllDialogs();
            dialogs->ActivateDialog(DialogsController::DialogMode::DownloadProgress);
            return;
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            dialogs->DeactivateAllDialogs();
            dialogs->ActivateDialog(UserPermissions::is3gPermissionGranted()
                                        ? DialogsController::DialogMode::DownloadProgress
                                        : DialogsController::DialogMode::Permission3G);
            return;
    }
}

void NoInternetDialog::GoToWifiSettings() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    if (auto* bridge = CommunicationController::communicationController) bridge->GoToWifiSettings();
}

// Swaps the buttons for the waiting image for tryAgainSeconds. It makes no check itself, because
// the repeating one keeps running. A pending delay is replaced, so the wait starts afresh.
void NoInternetDialog::TryAgainLoader() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    ShowButtons(false);
    if (tryAgainRoutine_ != 0) StopRoutine(tryAgainRoutine_);
    tryAgainRoutine_ = StartRoutine(ShowButtonsAfterTryAgain());
}

void NoInternetDialog::ExitClicked() {
    LeaveToMainMenu();
}

void NoInternetDialog::ShowButtons(bool show) {
    // The waiting image is the inverse of the two buttons; the exit button is left as it is, so
    // leaving remains possible during the wait.
    if (TryAgainLoaderImage) TryAgainLoaderImage->SetActive(!show);
    if (TurnWifiOn) TurnWifiOn->object().SetActive(show);
    if (TryAgainBtn) TryAgainBtn->object().SetActive(show);
}

engine::Routine NoInternetDialog::ShowButtonsAfterTryAgain() {
    co_await engine::Wait::Seconds(tryAgainSeconds);
    // Cleared before the routine ends, so later calls do not try to stop one that has finished.
    tryAgainRoutine_ = 0;
    ShowButtons(true);
}
