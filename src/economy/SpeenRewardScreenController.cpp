/*
 * Shows the hearts won by a spin and pays them out. The wheel calls SetupRewardScreen and then
 * Activate(true); a tap runs Collect, which hands the count to the emitter, and the emitter's
 * closeSender leads to CloseScreen. That frees the wheel's leave buttons through
 * UserCollectedReward and hides this screen.
 */
#include "economy/SpeenRewardScreenController.h"

#include <string>

#include "economy/WheelOfFortuneScreenController.h"
#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "ui/SoundsController.h"

SpeenRewardScreenController* SpeenRewardScreenController::speenRewardScreenController = nullptr;

void SpeenRewardScreenController::Awake() {
    speenRewardScreenController = this;
    if (dimBackgroundBtn) dimBackgroundBtn->AddListener([this] { Collect(); });
    heartEmitter.parent = &object();
    heartEmitter.rewardPicture = heartImage;
    heartEmitter.countLabel = rewardLabel;
    heartEmitter.prefix = "x";
    heartEmitter.firstDelay = 0;
    heartEmitter.period = 0.15f;
    heartEmitter.closeSender = [this] { CloseScreen(); };
}

void SpeenRewardScreenController::OnDestroy() {
    if (speenRewardScreenController == this) speenRewardScreenController = nullptr;
}

void SpeenRewardScreenController::SetupRewardScreen(int rewardHearts) {
    numOfHearts = rewardHearts;
    if (heartImage) heartImage->SetActive(true);
    if (rewardLabel) rewardLabel->text = "x" + std::to_string(rewardHearts);
}

void SpeenRewardScreenController::Activate(bool activate) {
    if (!activate) heartEmitter.Stop(*this);
    object().SetActive(activate);
    // Collect switches the button off, so each showing has to switch it on again.
    if (activate && dimBackgroundBtn) dimBackgroundBtn->SetInteractable(true);
}

void SpeenRewardScreenController::Collect() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    if (dimBackgroundBtn) dimBackgroundBtn->SetInteractable(false);
    // With no hearts to send there is no last arrival to close the screen, so it closes at once
    // and the wheel is not left locked.
    if (numOfHearts <= 0) {
        CloseScreen();
        return;
    }
    // The emitter counts down from here; the last heart's arrival closes the screen.
    heartEmitter.Emit(*this, numOfHearts);
    numOfHearts = 0;
}

void SpeenRewardScreenController::CloseScreen() {
    if (auto* wheel = WheelOfFortuneScreenController::wheelOfFortuneScreenController)
        wheel->UserCollectedReward();
    Activate(false);
}
