#pragma once

#include "platform/engine/Component.h"

namespace engine {
class SceneObject;
}

// Keeps a widget's touch area as wide as the widget: each time it is shown, at the end of that
// frame, the touch area takes the width of the object's own rectangle and keeps its height.
class BoxColiderSizeFitter : public engine::Component {
public:
    // The object whose rectangle takes the pointer.
    engine::SceneObject* touchArea = nullptr;

    void OnEnable() override;

private:
    engine::Routine FitAtEndOfFrame();
};
