#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

// One field of the wheel of fortune: the lives it pays and its label.
class PodesavanjePoljaNaTocku : public engine::Component {
public:
    engine::Text* bonusHeartsLabel = nullptr;
    int numOfBonusHearts = 1;

    int NumOfBonusHearts() const { return numOfBonusHearts; }
    // The label reads "x" and the number.
    void SetUpRewardForFiled(int numOfHearts);
};
