/*
 * Both buttons lead through RegisterAndClose, so leaving with the exit button registers for
 * notifications just as OK does. Awake publishes the instance in a static pointer, and Start hooks
 * up whichever buttons are set.
 */
#include "shell/NotificationPrePermissionDialog.h"

#include "foundation/CommunicationController.h"
#include "platform/engine/Button.h"
#include "shell/DialogsController.h"
#include "ui/SoundsController.h"

NotificationPrePermissionDialog* NotificationPrePermissionDialog::notificationPrePermissionDialog = nullptr;

void NotificationPrePermissionDialog::Awake() {
    notificationPrePermissionDialog = this;
}

void NotificationPrePermissionDialog::Start() {
    if (OKBtn) OKBtn->AddListener([this] { OKClicked(); });
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
}

// If a newer instance has already taken the pointer in its Awake, it is left alone.
void NotificationPrePermissionDialog::OnDestroy() {
    if (notificationPrePermissionDialog == this) notificationPrePermissionDialog = nullptr;
}

void NotificationPrePermissionDialog::OKClicked() {
    RegisterAndClose();
}

void NotificationPrePermissionDialog::ExitClicked() {
    RegisterAndClose();
}

// Without a bridge the registration is skipped, but the dialogs still close.
void NotificationPrePermissionDialog::RegisterAndClose() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    if (auto* bridge = CommunicationController::communicationController)
        bridge->RegisterForLocalNotifications();
    if (auto* dialogs = DialogsController::dialogsController) dialogs->DeactivateAllDialogs();
}
