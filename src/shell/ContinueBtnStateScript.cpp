/*
 * Passes the end of the animation on to the loader, if there is one, then stops the animator.
 */
#include "shell/ContinueBtnStateScript.h"

#include "platform/engine/Animator.h"
#include "shell/LoaderController.h"

void ContinueBtnStateScript::AnimationEnded(engine::Animator& animator, const engine::StateInfo&) {
    if (LoaderController::loaderController) LoaderController::loaderController->ContinueBtnAnimFinished();
    animator.SetEnabled(false);
}
