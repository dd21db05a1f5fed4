/*
 * Registers the five-in-a-row dialog under a static pointer and answers the shared dialog code's
 * calls for its offer and reward part.
 */
#include "economy/AndroidHintTestDialog5InRow.h"

#include "economy/AndroidHintTest5InRowHintController.h"

AndroidHintTestDialog5InRow* AndroidHintTestDialog5InRow::androidHintTestDialog5InRow = nullptr;

void AndroidHintTestDialog5InRow::Awake() {
    androidHintTestDialog5InRow = this;
}

void AndroidHintTestDialog5InRow::OnDestroy() {
    if (androidHintTestDialog5InRow == this) androidHintTestDialog5InRow = nullptr;
}

AndroidHintTestInRowDialog::Offer AndroidHintTestDialog5InRow::GetOffer() const {
    // With the default reward of 2, this extra makes 4 hints if the video ends before the icons
    // start.
    return {VideoController::VideoLocationType::FIVE_IN_ROW, SOUND_IDS::HINT_GAIN, 2};
}

AndroidHintTestInRowRewardController* AndroidHintTestDialog5InRow::Reward() const {
    return hintsController;
}
