#pragma once

#include "economy/AndroidHintTestInRowDialog.h"

class AndroidHintTest3InRowHeartController;

// Rewards three correct answers in a row with a heart, and one more for a watched video.
class AndroidHintTestDialog3InRow : public AndroidHintTestInRowDialog {
public:
    static AndroidHintTestDialog3InRow* androidHintTestDialog3InRow;

    AndroidHintTest3InRowHeartController* heartsController = nullptr;

    void Awake() override;
    void OnDestroy() override;

protected:
    Offer GetOffer() const override;
    AndroidHintTestInRowRewardController* Reward() const override;
};
