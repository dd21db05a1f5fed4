#pragma once

#include "ui/AbstractDialog.h"

// Explains notifications before the system asks.
class NotificationPrePermissionDialog : public AbstractDialog {
public:
    static NotificationPrePermissionDialog* notificationPrePermissionDialog;

    void Awake() override;
    void OnDestroy() override;
};
