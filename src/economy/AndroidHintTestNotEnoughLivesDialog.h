#pragma once

#include "ui/AbstractDialog.h"

namespace engine {
class Button;
}

// Offers lives when none are left.
class AndroidHintTestNotEnoughLivesDialog : public AbstractDialog {
public:
    static AndroidHintTestNotEnoughLivesDialog* androidHintTestNotEnoughLivesDialog;

    engine::Button* ExitBtn = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ExitClicked();
};
