#pragma once

namespace engine {

// A component the engine advances in the animation step of each frame, after routines
// and before LateUpdate, while it is enabled and active.
class Animated {
public:
    virtual ~Animated() = default;
    virtual void Animate(double deltaTime) = 0;
    // Whether the coming steps change nothing until the game does: frames can then be skipped.
    virtual bool AtRest() const { return false; }
};

}  // namespace engine
