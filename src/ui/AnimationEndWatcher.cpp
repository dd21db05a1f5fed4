/*
 * Times a state on the game clock from its entry and reports its end once; the flag is set before
 * AnimationEnded runs and cleared only by the next entry.
 */
#include "ui/AnimationEndWatcher.h"

#include "platform/engine/Engine.h"

void AnimationEndWatcher::OnStateEnter(engine::Animator&, const engine::StateInfo&) {
    animFinished_ = false;
    entryTime_ = engine::Engine::Get().time().time();
}

void AnimationEndWatcher::OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) {
    if (animFinished_) return;
    // A 2 s state is reported at the first update 1.999 s or more after entry.
    if (engine::Engine::Get().time().time() - entryTime_ < state.length - 0.001) return;
    animFinished_ = true;
    AnimationEnded(animator, state);
}
