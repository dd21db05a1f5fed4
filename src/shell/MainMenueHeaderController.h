#pragma once

#include "economy/BonusHeaderController.h"

// The main menu's own header: settings on the left, the shop on the right, the lives and the
// hourly bonus, as its collect button or its countdown. The wheel's reward hearts fly to its
// HeartImage.
class MainMenueHeaderController : public BonusHeaderController {
public:
    static MainMenueHeaderController* mainMenueHeaderController;

    MainMenueHeaderController()
        : BonusHeaderController(InterstitialController::InterstitialLocationType::COLLECT_LIFE) {}

    void Awake() override;
    void OnDestroy() override;

    void LeftHeaderBtnClicked() override;
    void RightHeaderBtnClicked() override;
    void CollectBonus() override;
};
