/*
 * Registers the three-in-a-row dialog under a static pointer and gives the shared dialog code its
 * video point, sound, extra and reward part.
 */
#include "economy/AndroidHintTestDialog3InRow.h"

#include "economy/AndroidHintTest3InRowHeartController.h"

AndroidHintTestDialog3InRow* AndroidHintTestDialog3InRow::androidHintTestDialog3InRow = nullptr;

void AndroidHintTestDialog3InRow::Awake() {
    androidHintTestDialog3InRow = this;
}

void AndroidHintTestDialog3InRow::OnDestroy() {
    // A newer instance may have registered already, so only the registered one clears the pointer.
    if (androidHintTestDialog3InRow == this) androidHintTestDialog3InRow = nullptr;
}

AndroidHintTestInRowDialog::Offer AndroidHintTestDialog3InRow::GetOffer() const {
    return {VideoController::VideoLocationType::THREE_IN_ROW, SOUND_IDS::LIFE_GAIN, 1};
}

AndroidHintTestInRowRewardController* AndroidHintTestDialog3InRow::Reward() const {
    return heartsController;
}
