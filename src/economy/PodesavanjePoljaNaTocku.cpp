/*
 * Stores the lives a field pays and writes them on its label, if there is one.
 */
#include "economy/PodesavanjePoljaNaTocku.h"

#include <string>

#include "platform/engine/Text.h"

void PodesavanjePoljaNaTocku::SetUpRewardForFiled(int numOfHearts) {
    numOfBonusHearts = numOfHearts;
    if (bonusHeartsLabel) bonusHeartsLabel->text = "x" + std::to_string(numOfHearts);
}
