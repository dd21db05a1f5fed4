#pragma once

#include <cstdint>

#include "ads/InterstitialController.h"
#include "economy/BonusCountdown.h"
#include "ui/AbstractHeaderController.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// A header that carries the hourly bonus: its collect button, which asks for the header's
// interstitial and then collects, or its countdown, whose button collects at once.
class BonusHeaderController : public AbstractHeaderController {
public:
    engine::SceneObject* timerPart = nullptr;
    engine::SceneObject* collectPart = nullptr;
    engine::Button* collectBonusBtn = nullptr;
    engine::Button* timerBtn = nullptr;
    engine::Text* bonusTimer = nullptr;
    engine::SceneObject* HeartImage = nullptr;

    void Update() override;
    void ParrentClass_Start() override;
    void HeaderShown() override {}
    void HeaderHidden() override {}

    // Opens the wheel of fortune, which decides whether a free spin is due.
    virtual void CollectBonus();
    void SetUpBonusScreen();
    void setUpBonusWaitingTimerValues(int64_t remainingTimeUntillBonus);

    const BonusCountdown& countdown() const { return bonusCountdown_; }

protected:
    explicit BonusHeaderController(InterstitialController::InterstitialLocationType collectLocation)
        : collectLocation_(collectLocation) {}

private:
    InterstitialController::InterstitialLocationType collectLocation_;
    BonusCountdown bonusCountdown_;
};
