#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Animator;
}

// Holds the main menu's entry animation, off until the loading screen leaves.
class MainMenueEntryAnimController : public engine::Component {
public:
    static MainMenueEntryAnimController* mainMenueEntryAnimController;

    engine::Animator* entryAnimator = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void ActivateEntryAnim();
};
