/*
 * Switches a dialog's object on and off and gives dialogs their common ways out, which go through
 * the shell's links.
 */
#include "ui/AbstractDialog.h"

#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/SceneObject.h"
#include "ui/SoundsController.h"

void AbstractDialog::ActivateDialog(bool activate) {
    // Collapsed on both showing and hiding, so the opening animation does not begin with a panel
    // left at full size.
    if (DialogWrap) DialogWrap->rect().scale = {0, 0};
    object().SetActive(activate);
}

bool AbstractDialog::shown() const {
    return object().activeInHierarchy();
}

void AbstractDialog::CloseAllWithClick() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    Reach("dialogs closed", ShellLinks::links.deactivateAllDialogs);
}

void AbstractDialog::LeaveToMainMenu() {
    CloseAllWithClick();
    Reach("main screen", ShellLinks::links.activateMainScreen);
}
