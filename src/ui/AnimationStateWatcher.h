#pragma once

#include "platform/engine/StateBehaviour.h"

// Turns the end of an animation state into one call per entry into the state: when the state
// has played to within `margin` seconds of its length.
class AnimationStateWatcher : public engine::StateBehaviour {
public:
    float entryTime = 0;  // game clock, s
    float exitTime = 0;
    float durrationOfAnim = 0;
    bool animFinished = false;

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;

protected:
    explicit AnimationStateWatcher(float margin) : margin_(margin) {}
    virtual void StatePlayedOut(engine::Animator& animator) = 0;

private:
    float margin_;
};
