#pragma once

#include "ui/AbstractDialog.h"

namespace engine {
class Button;
}

// Waits for the network to come back.
class NoInternetDialog : public AbstractDialog {
public:
    static NoInternetDialog* noInternetDialog;

    engine::Button* ExitBtn = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ExitClicked();
};
