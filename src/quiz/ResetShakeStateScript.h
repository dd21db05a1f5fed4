#pragma once

#include "ui/AnimationStateWatcher.h"

// The shake of a wrongly typed answer: when it has played, its "shake" parameter goes back to 0.
class ResetShakeStateScript : public AnimationStateWatcher {
public:
    ResetShakeStateScript() : AnimationStateWatcher(0.001f) {}

protected:
    void StatePlayedOut(engine::Animator& animator) override;
};
