/*
 * Registers the credits header as the current instance while it lives and turns a left click into
 * the shell's back action.
 */
#include "social/CreditsHeaderController.h"

#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "ui/SoundsController.h"

CreditsHeaderController* CreditsHeaderController::creditsHeaderController = nullptr;

void CreditsHeaderController::Awake() {
    creditsHeaderController = this;
}

void CreditsHeaderController::OnDestroy() {
    // A newer header may already have registered itself; its pointer must survive this one's end.
    if (creditsHeaderController == this) creditsHeaderController = nullptr;
}

void CreditsHeaderController::LeftHeaderBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    Reach("back from the credits", ShellLinks::links.onBackPressed);
}
