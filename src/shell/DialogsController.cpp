/*
 * Opens dialogs by mode inside a shared container. Each opening first closes what is open by
 * walking hideOrder, so the one-at-a-time rule covers just the modes in that list.
 */
#include "shell/DialogsController.h"

#include <spdlog/spdlog.h>

#include "platform/engine/SceneObject.h"
#include "ui/AbstractDialog.h"
#include "ui/SoundsController.h"

DialogsController* DialogsController::dialogsController = nullptr;

void DialogsController::Awake() {
    dialogsController = this;
}

void DialogsController::OnDestroy() {
    if (dialogsController == this) dialogsController = nullptr;
}

void DialogsController::ActivateDialog(DialogMode dialogMode) {
    SoundsController::Play(SOUND_IDS::DIALOG_OPENING);
    // Has to come before the container is shown, because it hides the container too.
    DeactivateAllDialogs();
    if (dialogContainer) dialogContainer->SetActive(true);
    auto it = dialogs.find(dialogMode);
    if (it != dialogs.end() && it->second)
        it->second->ActivateDialog(true);
    else if (dialogMode != DialogMode::UserWonBonusLives && dialogMode != DialogMode::NativeInterstitialAd)
        spdlog::warn("no dialog for mode {}", static_cast<int>(dialogMode));
}

void DialogsController::DeactivateAllDialogs() {
    if (dialogContainer) dialogContainer->SetActive(false);
    // Modes with no dialog, or a null one, are skipped.
    for (DialogMode mode : hideOrder)
        if (auto it = dialogs.find(mode); it != dialogs.end() && it->second)
            it->second->ActivateDialog(false);
}

bool DialogsController::containerShown() const {
    return dialogContainer && dialogContainer->activeInHierarchy();
}

bool DialogsController::IsShown(DialogMode dialogMode) const {
    auto it = dialogs.find(dialogMode);
    return it != dialogs.end() && it->second && it->second->shown();
}
