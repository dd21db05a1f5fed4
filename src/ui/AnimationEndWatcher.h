#pragma once

#include "platform/engine/StateBehaviour.h"

// Watches a state and, once per entry, when it has played to within 0.001 s of its length,
// calls AnimationEnded.
class AnimationEndWatcher : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;

protected:
    virtual void AnimationEnded(engine::Animator& animator, const engine::StateInfo& state) = 0;

private:
    double entryTime_ = 0;
    bool animFinished_ = false;
};
