#pragma once

#include "ui/AnimationStateWatcher.h"

// The state that throws the answered card off: when it has played, the deck re-stacks.
class QuestionSolvedStateScript : public AnimationStateWatcher {
public:
    QuestionSolvedStateScript() : AnimationStateWatcher(0.001f) {}

protected:
    void StatePlayedOut(engine::Animator& animator) override;
};
