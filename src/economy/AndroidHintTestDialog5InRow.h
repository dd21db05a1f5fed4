#pragma once

#include "economy/AndroidHintTestInRowDialog.h"

class AndroidHintTest5InRowHintController;

// Rewards five (ten, fifteen...) correct answers in a row with two hints, and two more for a
// watched video.
class AndroidHintTestDialog5InRow : public AndroidHintTestInRowDialog {
public:
    static AndroidHintTestDialog5InRow* androidHintTestDialog5InRow;

    AndroidHintTest5InRowHintController* hintsController = nullptr;

    void Awake() override;
    void OnDestroy() override;

protected:
    Offer GetOffer() const override;
    AndroidHintTestInRowRewardController* Reward() const override;
};
