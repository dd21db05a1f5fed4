#pragma once

#include "shell/ScreenPanel.h"

// A full-screen layer that swallows every touch while it shows.
class UserInputBlockerController : public ScreenPanel {
public:
    static UserInputBlockerController* userInputBlockerController;

    void Awake() override;
    void OnDestroy() override;
    void ActivateUserBlocker(bool active) { ActivateScreen(active); }
};
