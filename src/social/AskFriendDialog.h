#pragma once

#include "ui/AbstractDialog.h"

namespace engine {
class Button;
}

// Sends a picture of the current question to friends.
class AskFriendDialog : public AbstractDialog {
public:
    static AskFriendDialog* askFriendDialog;

    engine::Button* ExitBtn = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ExitClicked();
};
