/*
 * Passes the header's scene parts and two button actions to its BonusCountdown, which does the
 * timing and the showing; the remaining methods forward to it or open the wheel.
 */
#include "economy/BonusHeaderController.h"

#include "economy/WheelOfFortuneScreenController.h"

// The countdown's fields are filled before its Start(), which wires the buttons.
void BonusHeaderController::ParrentClass_Start() {
    bonusCountdown_.collectPart = collectPart;
    bonusCountdown_.timerPart = timerPart;
    bonusCountdown_.timerText = bonusTimer;
    bonusCountdown_.collectButton = collectBonusBtn;
    bonusCountdown_.timerButton = timerBtn;
    // Holds its own copy of the location, whereas the timer action below needs this header to be
    // alive.
    bonusCountdown_.onCollect = [location = collectLocation_] {
        InterstitialController::ShowInterstitial(location);
    };
    bonusCountdown_.onTimer = [this] { CollectBonus(); };
    bonusCountdown_.Start();
}

void BonusHeaderController::Update() {
    bonusCountdown_.Update();
}

void BonusHeaderController::CollectBonus() {
    // With no wheel screen registered the click has no further effect.
    if (auto* wheel = WheelOfFortuneScreenController::wheelOfFortuneScreenController)
        wheel->ActivateScreen(true);
}

void BonusHeaderController::SetUpBonusScreen() {
    bonusCountdown_.SetUpBonusScreen();
}

void BonusHeaderController::setUpBonusWaitingTimerValues(int64_t remainingTimeUntillBonus) {
    bonusCountdown_.setUpBonusWaitingTimerValues(remainingTimeUntillBonus);
}
