#pragma once

#include "platform/engine/Component.h"

namespace engine {
class SceneObject;
}

// The face a question card shows after an outcome: a smile for a right answer, a sad face
// (with its sound) for anything else.
class CorrectFalseAnswerSmileController : public engine::Component {
public:
    // The most recently shown face.
    static CorrectFalseAnswerSmileController* correctFalseAnswerSmileController;

    engine::SceneObject* correctSmile = nullptr;
    engine::SceneObject* falseSmile = nullptr;

    void OnEnable() override;
    void OnDestroy() override;
};
