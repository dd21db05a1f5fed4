#pragma once

#include "ui/AbstractDialog.h"

namespace engine {
class Button;
}

// Explains notifications before the system asks; either button registers for them and closes.
class NotificationPrePermissionDialog : public AbstractDialog {
public:
    static NotificationPrePermissionDialog* notificationPrePermissionDialog;

    engine::Button* OKBtn = nullptr;
    engine::Button* ExitBtn = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OKClicked();
    void ExitClicked();

private:
    void RegisterAndClose();
};
