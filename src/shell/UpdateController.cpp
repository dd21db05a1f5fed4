/*
 * Connects the two optional buttons to handlers that write a log line and leave the screen as it
 * is, and publishes the instance through a static pointer.
 */
#include "shell/UpdateController.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Button.h"

UpdateController* UpdateController::updateController = nullptr;

void UpdateController::Awake() {
    updateController = this;
}

void UpdateController::Start() {
    if (UpdateButton) UpdateButton->AddListener([this] { UpdateClicked(); });
    if (BackgroundButton) BackgroundButton->AddListener([this] { BackgroundClicked(); });
}

void UpdateController::OnDestroy() {
    // Leaves the pointer alone when another instance has taken it.
    if (updateController == this) updateController = nullptr;
}

void UpdateController::UpdateClicked() {
    spdlog::info("update screen: update clicked");
}

void UpdateController::BackgroundClicked() {
    spdlog::info("update screen: background clicked");
}
