/*
 * Registers the touch-blocking layer and gives its background button a listener that only logs, so
 * a click there triggers nothing else.
 */
#include "quiz/UserInputBlockerController.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Button.h"

UserInputBlockerController* UserInputBlockerController::userInputBlockerController = nullptr;

void UserInputBlockerController::Awake() {
    userInputBlockerController = this;
}

void UserInputBlockerController::Start() {
    if (BackgroundButton)
        BackgroundButton->AddListener([] { spdlog::debug("input blocker: touch swallowed"); });
}

// Leaves the pointer alone if another blocker has registered since.
void UserInputBlockerController::OnDestroy() {
    if (userInputBlockerController == this) userInputBlockerController = nullptr;
}
