#include "social/CreditsScreenController.h"

CreditsScreenController* CreditsScreenController::creditsScreenController = nullptr;

void CreditsScreenController::Awake() { creditsScreenController = this; }

void CreditsScreenController::OnDestroy() {
    if (creditsScreenController == this) creditsScreenController = nullptr;
}

void CreditsScreenController::Activate(bool activate) {
    creditsScreenOpend = activate;
    ActivateScreen(activate);
}
