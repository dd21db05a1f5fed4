/*
 * Publishes the layer through a static pointer, which a destroyed instance clears only if it is
 * still the registered one.
 */
#include "economy/BonusHeartsParrentController.h"

BonusHeartsParrentController* BonusHeartsParrentController::bonusHeartsParrentController = nullptr;

void BonusHeartsParrentController::Awake() {
    bonusHeartsParrentController = this;
}

void BonusHeartsParrentController::OnDestroy() {
    if (bonusHeartsParrentController == this) bonusHeartsParrentController = nullptr;
}
