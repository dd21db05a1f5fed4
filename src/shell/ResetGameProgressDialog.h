#pragma once

#include "ui/AbstractDialog.h"

namespace engine {
class Button;
}

// Asks whether to reset all progress.
class ResetGameProgressDialog : public AbstractDialog {
public:
    static ResetGameProgressDialog* resetGameProgressDialog;

    engine::Button* ExitBtn = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ExitClicked();
};
