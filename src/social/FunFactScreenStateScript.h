#pragma once

#include "ui/AnimationEndWatcher.h"

// On the fun-fact screen's "EntryAnim" and "ExitAnim" states: at the end of the entry the input
// blocker goes off; at the end of the exit the next question starts.
class FunFactScreenStateScript : public AnimationEndWatcher {
protected:
    void AnimationEnded(engine::Animator& animator, const engine::StateInfo& state) override;
};
