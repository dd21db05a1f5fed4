/*
 * Notes the engine time at which the state is entered and disables the animator on the first
 * update at or after that time plus the state's length.
 */
#include "economy/HeartAnimScript.h"

#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"

void HeartAnimScript::OnStateEnter(engine::Animator&, const engine::StateInfo& state) {
    enteredAt_ = engine::Engine::Get().time().time();
    length_ = state.length;
    switchedOff_ = false;
}

void HeartAnimScript::OnStateUpdate(engine::Animator& animator, const engine::StateInfo&) {
    if (switchedOff_ || engine::Engine::Get().time().time() < enteredAt_ + length_) return;
    switchedOff_ = true;
    animator.SetEnabled(false);
}
