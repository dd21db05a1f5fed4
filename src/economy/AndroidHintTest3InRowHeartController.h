#pragma once

#include "economy/AndroidHintTestInRowRewardController.h"

// The hearts of the three-in-a-row dialog: one, and one more after a watched video, flying to
// the lives of the question header.
class AndroidHintTest3InRowHeartController : public AndroidHintTestInRowRewardController {
public:
    engine::Text* noOfLives = nullptr;
    engine::Image* heartImage = nullptr;
    int numOfRewardLives = 0;  // hearts still to send
    int definedHeartReward = 1;

protected:
    Parts GetParts() override;
};
