#pragma once

#include "ui/ScreenPanel.h"

namespace engine {
class Button;
}

// A full-screen layer that swallows every touch while it shows.
class UserInputBlockerController : public ScreenPanel {
public:
    static UserInputBlockerController* userInputBlockerController;

    // Covers the whole layer; a click on it does nothing.
    engine::Button* BackgroundButton = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ActivateUserBlocker(bool active) { ActivateScreen(active); }
};
