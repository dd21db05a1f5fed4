/*
 * Returns "shake" to 0, so UserInputController::ShakeAnim can raise it again.
 */
#include "quiz/ResetShakeStateScript.h"

#include "platform/engine/Animator.h"

void ResetShakeStateScript::StatePlayedOut(engine::Animator& animator) {
    animator.SetInteger("shake", 0);
}
