#pragma once

#include "ui/AbstractDialog.h"

namespace engine {
class Button;
}

// Asks the player to rate the game.
class RateDialog : public AbstractDialog {
public:
    static RateDialog* rateDialog;

    engine::Button* ExitBtn = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static constexpr int entriesForCallingRateDialog[] = {3, 7, 20};
    void ExitClicked();
};
