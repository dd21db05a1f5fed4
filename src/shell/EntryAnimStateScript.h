#pragma once

#include "ui/AnimationEndWatcher.h"

// At the end of the main menu's entry animation: switches the animation off, so that the menu
// stays in its final pose.
class EntryAnimStateScript : public AnimationEndWatcher {
protected:
    void AnimationEnded(engine::Animator& animator, const engine::StateInfo& state) override;
};
