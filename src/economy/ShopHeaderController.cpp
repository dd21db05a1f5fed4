/*
 * Passes the shop's back press on to the shell's link after a click sound, and replays the heart's
 * animation when asked. ShopScreenController reaches it through the static pointer that Awake
 * sets.
 */
#include "economy/ShopHeaderController.h"

#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "ui/SoundsController.h"

ShopHeaderController* ShopHeaderController::shopHeaderController = nullptr;

void ShopHeaderController::Awake() {
    shopHeaderController = this;
}

void ShopHeaderController::OnDestroy() {
    if (shopHeaderController == this) shopHeaderController = nullptr;
}

void ShopHeaderController::LeftHeaderBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    Reach("back from the shop", ShellLinks::links.onBackPressed);
}

void ShopHeaderController::ActivateHeartAnim() {
    if (!HeartImage) return;
    if (auto* animator = HeartImage->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    // Switched off and on so that the animation starts over, even if an earlier payment's beat is
    // still running.
    HeartImage->SetActive(false);
    HeartImage->SetActive(true);
}
