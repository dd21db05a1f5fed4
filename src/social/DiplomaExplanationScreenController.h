#pragma once

#include "ui/ScreenPanel.h"

// Explains the diploma to a player who has not finished yet.
class DiplomaExplanationScreenController : public ScreenPanel {
public:
    static DiplomaExplanationScreenController* diplomaExplanationScreenController;

    void Awake() override;
    void OnDestroy() override;
};
