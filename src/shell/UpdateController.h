#pragma once

#include "ui/ScreenPanel.h"

namespace engine {
class Button;
}

// The screen that asks the player to update the app; its buttons only log their click.
class UpdateController : public ScreenPanel {
public:
    static UpdateController* updateController;

    engine::Button* UpdateButton = nullptr;
    engine::Button* BackgroundButton = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateClicked();
    void BackgroundClicked();
};
