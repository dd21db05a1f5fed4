#pragma once

#include "platform/engine/StateBehaviour.h"

// On a heart's animation state: once the state has played its length, switches the animation
// off, once per entry, so that the heart plays once each time its animation is switched on.
class HeartAnimScript : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;

private:
    double enteredAt_ = 0;
    float length_ = 0;
    bool switchedOff_ = false;
};
