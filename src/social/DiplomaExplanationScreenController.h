#pragma once

#include "ui/ScreenPanel.h"

namespace engine {
class SceneObject;
}

// Shows a player who has not finished yet what the diploma will look like.
class DiplomaExplanationScreenController : public ScreenPanel {
public:
    static DiplomaExplanationScreenController* diplomaExplanationScreenController;

    engine::SceneObject* DiplomaExplanation_NoLoginObject = nullptr;
    engine::SceneObject* DiplomaExplanation_WithLoginObject = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // true: the variant for the login, then the screen; false: only hides the screen.
    void ActivateScreen(bool activate) override;
};
