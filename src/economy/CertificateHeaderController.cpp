/*
 * Handles the side buttons of the diploma header and publishes the header through a static
 * pointer. Each click plays its sound and then goes through the shell links; the bonus part is
 * inherited from BonusHeaderController.
 */
#include "economy/CertificateHeaderController.h"

#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/SceneObject.h"
#include "social/CertificateScreenController.h"
#include "ui/SoundsController.h"

CertificateHeaderController* CertificateHeaderController::certificateHeaderController = nullptr;

void CertificateHeaderController::Awake() {
    certificateHeaderController = this;
}

void CertificateHeaderController::OnDestroy() {
    if (certificateHeaderController == this) certificateHeaderController = nullptr;
}

void CertificateHeaderController::LeftHeaderBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    Reach("back from a diploma screen", ShellLinks::links.onBackPressed);
}

void CertificateHeaderController::RightHeaderBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    auto* certificate = CertificateScreenController::certificateScreenController;
    // The entry point is recorded before the shop is activated, so it is already in place when the
    // shop opens. A certificate screen that is absent or not shown counts as the explanation
    // screen.
    Reach("shop entry point", ShellLinks::links.setLastShopEntryPoint,
          certificate && certificate->shown() ? ShopEntryPoints::fromCertificateScreen
                                              : ShopEntryPoints::fromDiplomaExplenationScreen);
    Reach("shop from a diploma screen", ShellLinks::links.activateShopScreen);
}
