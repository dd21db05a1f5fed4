#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "support/GameHarness.h"

// A loaded scene of one object with a component that does nothing of its own: an owner for the
// routines and invokes a test starts.
struct OwnerScene {
    class Owner : public engine::Component {};

    GameHarness game;
    Owner* owner = nullptr;
    engine::SceneObject* object = nullptr;

    OwnerScene() {
        game.engine().scenes().SetBuildScene(0, "Start", [this](engine::SceneObject& root) {
            object = &root.AddChild("Owner");
            owner = &object->AddComponent<Owner>();
        });
        game.engine().scenes().LoadScene(0);
    }
};
