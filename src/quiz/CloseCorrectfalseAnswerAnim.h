#pragma once

#include "ui/AnimationStateWatcher.h"

// The closing state of the answer feedback: when it has played, the feedback is over.
class CloseCorrectfalseAnswerAnim : public AnimationStateWatcher {
public:
    CloseCorrectfalseAnswerAnim() : AnimationStateWatcher(0.01f) {}

protected:
    void StatePlayedOut(engine::Animator& animator) override;
};
