#include "social/CertificateScreenController.h"

CertificateScreenController* CertificateScreenController::certificateScreenController = nullptr;

void CertificateScreenController::Awake() {
    certificateScreenController = this;
}

void CertificateScreenController::OnDestroy() {
    if (certificateScreenController == this) certificateScreenController = nullptr;
}
