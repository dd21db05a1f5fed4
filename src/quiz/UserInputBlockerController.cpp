#include "quiz/UserInputBlockerController.h"

UserInputBlockerController* UserInputBlockerController::userInputBlockerController = nullptr;

void UserInputBlockerController::Awake() { userInputBlockerController = this; }

void UserInputBlockerController::OnDestroy() {
    if (userInputBlockerController == this) userInputBlockerController = nullptr;
}
