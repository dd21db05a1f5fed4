#include "social/DiplomaExplanationScreenController.h"

DiplomaExplanationScreenController* DiplomaExplanationScreenController::diplomaExplanationScreenController =
    nullptr;

void DiplomaExplanationScreenController::Awake() {
    diplomaExplanationScreenController = this;
}

void DiplomaExplanationScreenController::OnDestroy() {
    if (diplomaExplanationScreenController == this) diplomaExplanationScreenController = nullptr;
}
