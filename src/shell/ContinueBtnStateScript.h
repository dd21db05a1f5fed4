#pragma once

#include "ui/AnimationEndWatcher.h"

// At the end of the continue button's exit animation: dismisses the loading screen and
// switches the button's animation off.
class ContinueBtnStateScript : public AnimationEndWatcher {
protected:
    void AnimationEnded(engine::Animator& animator, const engine::StateInfo& state) override;
};
