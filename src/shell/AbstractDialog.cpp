/*
 * Shared behaviour of the dialogs: showing and hiding one, telling whether it can be seen, and
 * leaving by closing every dialog, with or without going on to the main screen.
 */
#include "shell/AbstractDialog.h"

#include "platform/engine/SceneObject.h"
#include "shell/DialogsController.h"
#include "shell/ScreenController.h"
#include "shell/SoundsController.h"

void AbstractDialog::ActivateDialog(bool activate) {
    // Collapsed on hiding as well as on showing; nothing here grows it back.
    if (DialogWrap) DialogWrap->rect().scale = {0, 0};
    object().SetActive(activate);
}

bool AbstractDialog::shown() const { return object().activeInHierarchy(); }

void AbstractDialog::CloseAllWithClick() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    if (DialogsController::dialogsController) DialogsController::dialogsController->DeactivateAllDialogs();
}

void AbstractDialog::LeaveToMainMenu() {
    CloseAllWithClick();
    if (ScreenController::screenController) ScreenController::screenController->ActivateMainScreen();
}
