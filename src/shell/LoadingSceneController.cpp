/*
 * Hands control to the persistent loader once its scene starts; without a loader, it logs an error
 * and loading stops there.
 */
#include "shell/LoadingSceneController.h"

#include <spdlog/spdlog.h>

#include "shell/LoaderController.h"

void LoadingSceneController::Start() {
    if (LoaderController::loaderController)
        LoaderController::loaderController->LoadAppropriateLevel();
    else
        spdlog::error("loader scene shown without the loader");
}
