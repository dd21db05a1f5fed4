/*
 * Stops the animator as soon as its animation has ended.
 */
#include "shell/EntryAnimStateScript.h"

#include "platform/engine/Animator.h"

void EntryAnimStateScript::AnimationEnded(engine::Animator& animator, const engine::StateInfo&) {
    animator.SetEnabled(false);
}
