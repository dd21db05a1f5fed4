#pragma once

#include "economy/BonusHeaderController.h"

// The header of both diploma screens: back on the left, the shop on the right, the lives and the
// hourly bonus, as its collect button or its countdown.
class CertificateHeaderController : public BonusHeaderController {
public:
    static CertificateHeaderController* certificateHeaderController;

    CertificateHeaderController()
        : BonusHeaderController(InterstitialController::InterstitialLocationType::COLLECT_LIFE_CERTIFICATE) {}

    void Awake() override;
    void OnDestroy() override;

    void LeftHeaderBtnClicked() override;
    // The shop, which returns to the diploma screen it was opened from.
    void RightHeaderBtnClicked() override;
};
