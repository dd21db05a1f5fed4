#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Button;
}

// A full-screen layer that takes every touch while a picture for sharing is being made.
class UserShareDiplomaBlocker : public engine::Component {
public:
    static UserShareDiplomaBlocker* userShareDiplomaBlocker;

    engine::Button* BackgroundButton = nullptr;  // its click does nothing

    void Awake() override;
    void OnDestroy() override;

    void ActivateUserBlocker(bool active);
    // ActivateUserBlocker on the single instance; nothing while there is none.
    static void Activate(bool active);
};
