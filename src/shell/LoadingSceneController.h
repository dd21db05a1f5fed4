#pragma once

#include "platform/engine/Component.h"

// The only object of the loader scene: starts the loading when the scene is shown.
class LoadingSceneController : public engine::Component {
public:
    void Start() override;
};
