#pragma once

#include "ui/AbstractDialog.h"

namespace engine {
class Button;
}

// Asks whether to reset all progress; yes resets it and reloads the main scene.
class ResetGameProgressDialog : public AbstractDialog {
public:
    static ResetGameProgressDialog* resetGameProgressDialog;

    engine::Button* YesBtn = nullptr;
    engine::Button* NoBtn = nullptr;
    engine::Button* ExitBtn = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void YesClicked();
    void NoClicked();
    void ExitClicked();
};
