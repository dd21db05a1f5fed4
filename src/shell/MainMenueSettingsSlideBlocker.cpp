/*
 * Closes the settings slide when the player clicks the area covered by the blocker. The menu
 * header raises this panel as it opens the slide, and CloseSettings undoes both.
 */
#include "shell/MainMenueSettingsSlideBlocker.h"

#include "platform/engine/Animator.h"
#include "platform/engine/Button.h"
#include "ui/SoundsController.h"

MainMenueSettingsSlideBlocker* MainMenueSettingsSlideBlocker::mainMenueSettingsSlideBlocker = nullptr;

void MainMenueSettingsSlideBlocker::Awake() {
    mainMenueSettingsSlideBlocker = this;
}

void MainMenueSettingsSlideBlocker::Start() {
    if (blockerButton) blockerButton->AddListener([this] { CloseSettings(); });
}

void MainMenueSettingsSlideBlocker::OnDestroy() {
    if (mainMenueSettingsSlideBlocker == this) mainMenueSettingsSlideBlocker = nullptr;
}

void MainMenueSettingsSlideBlocker::CloseSettings() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    // Reverses the 1 written by the header's left button; the blocker is lowered even if the
    // animator is missing.
    if (mainMenuAnimator) mainMenuAnimator->SetInteger("open_slider", 0);
    ActivateScreen(false);
}
