/*
 * Lets callers raise or drop the touch-taking layer through a static call, without holding a
 * pointer to it. Awake registers the instance, and OnDestroy clears the pointer only if no later
 * instance has replaced it.
 */
#include "social/UserShareDiplomaBlocker.h"

#include "platform/engine/SceneObject.h"

UserShareDiplomaBlocker* UserShareDiplomaBlocker::userShareDiplomaBlocker = nullptr;

void UserShareDiplomaBlocker::Awake() {
    userShareDiplomaBlocker = this;
}

void UserShareDiplomaBlocker::OnDestroy() {
    if (userShareDiplomaBlocker == this) userShareDiplomaBlocker = nullptr;
}

void UserShareDiplomaBlocker::ActivateUserBlocker(bool active) {
    object().SetActive(active);
}

void UserShareDiplomaBlocker::Activate(bool active) {
    if (userShareDiplomaBlocker) userShareDiplomaBlocker->ActivateUserBlocker(active);
}
