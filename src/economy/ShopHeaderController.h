#pragma once

#include "economy/BonusHeaderController.h"

// The shop's header: back on the left, the lives with a heart that beats when the shop pays
// (its HeartImage carries an animator whose state plays once, HeartAnimScript), and the hourly
// bonus as its collect button or its countdown.
class ShopHeaderController : public BonusHeaderController {
public:
    static ShopHeaderController* shopHeaderController;

    ShopHeaderController()
        : BonusHeaderController(InterstitialController::InterstitialLocationType::COLLECT_LIFE_SHOP) {}

    void Awake() override;
    void OnDestroy() override;

    void LeftHeaderBtnClicked() override;
    void RightHeaderBtnClicked() override {}
    void ActivateHeartAnim();
};
