/*
 * Records when a state was entered and how long it lasts, then calls StatePlayedOut once when the
 * clock comes within the margin of its end.
 */
#include "ui/AnimationStateWatcher.h"

#include "platform/engine/Engine.h"

namespace {
float Now() {
    return static_cast<float>(engine::Engine::Get().time().time());
}
}  // namespace

void AnimationStateWatcher::OnStateEnter(engine::Animator&, const engine::StateInfo& state) {
    animFinished = false;
    entryTime = Now();
    durrationOfAnim = state.length;
}

void AnimationStateWatcher::OnStateUpdate(engine::Animator& animator, const engine::StateInfo&) {
    exitTime = Now();
    // With a length of 1.5 s and a margin of 0.25 s, the first update at 1.25 s or later fires.
    if (exitTime - entryTime >= durrationOfAnim - margin_ && !animFinished) {
        animFinished = true;
        StatePlayedOut(animator);
    }
}
