#pragma once

#include "ui/ScreenPanel.h"

namespace engine {
class Button;
}

// Asks the player to update the app.
class UpdateController : public ScreenPanel {
public:
    static UpdateController* updateController;

    engine::Button* updateButton = nullptr;
    engine::Button* backgroundButton = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateClicked();
    void BackgroundClicked();
};
