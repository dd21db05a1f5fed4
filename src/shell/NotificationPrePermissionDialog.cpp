#include "shell/NotificationPrePermissionDialog.h"

NotificationPrePermissionDialog* NotificationPrePermissionDialog::notificationPrePermissionDialog = nullptr;

void NotificationPrePermissionDialog::Awake() { notificationPrePermissionDialog = this; }

void NotificationPrePermissionDialog::OnDestroy() {
    if (notificationPrePermissionDialog == this) notificationPrePermissionDialog = nullptr;
}
