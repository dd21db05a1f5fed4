/*
 * Publishes the menu's animation holder so LoaderController can enable the entry animator just
 * before the loader hides.
 */
#include "shell/MainMenueEntryAnimController.h"

#include "platform/engine/Animator.h"

MainMenueEntryAnimController* MainMenueEntryAnimController::mainMenueEntryAnimController = nullptr;

void MainMenueEntryAnimController::Awake() {
    mainMenueEntryAnimController = this;
}

void MainMenueEntryAnimController::OnDestroy() {
    // Leaves the pointer alone if a newer instance has already replaced it.
    if (mainMenueEntryAnimController == this) mainMenueEntryAnimController = nullptr;
}

void MainMenueEntryAnimController::ActivateEntryAnim() {
    if (entryAnimator) entryAnimator->SetEnabled(true);
}
