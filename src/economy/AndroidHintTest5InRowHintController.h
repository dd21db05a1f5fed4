#pragma once

#include "economy/AndroidHintTestInRowRewardController.h"

// The hints of the five-in-a-row dialog: two, and two more after a watched video, flying to the
// timer of the question header.
class AndroidHintTest5InRowHintController : public AndroidHintTestInRowRewardController {
public:
    engine::Text* noOfHints = nullptr;
    engine::Image* hintImage = nullptr;
    int numOfRewardHints = 0;  // hints still to send
    int definedHintReward = 2;

protected:
    Parts GetParts() override;
};
