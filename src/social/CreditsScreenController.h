#pragma once

#include "ui/ScreenPanel.h"

// The credits of every question picture and of the music.
class CreditsScreenController : public ScreenPanel {
public:
    static CreditsScreenController* creditsScreenController;

    void Awake() override;
    void OnDestroy() override;
    static inline bool creditsScreenOpend = false;

    void Activate(bool activate);
};
