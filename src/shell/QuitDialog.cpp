/*
 * Wires the three buttons: yes ends the app through the engine, while no and exit both close the
 * dialogs and let the game go on.
 */
#include "shell/QuitDialog.h"

#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "ui/SoundsController.h"

QuitDialog* QuitDialog::quitDialog = nullptr;

void QuitDialog::Awake() {
    quitDialog = this;
}

// A button left null is skipped, and the others still work.
void QuitDialog::Start() {
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
    if (YesBtn) YesBtn->AddListener([this] { YesClicked(); });
    if (NoBtn) NoBtn->AddListener([this] { NoClicked(); });
}

void QuitDialog::OnDestroy() {
    if (quitDialog == this) quitDialog = nullptr;
}

void QuitDialog::YesClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    engine::Engine::Get().Quit();
}

void QuitDialog::NoClicked() {
    CloseAllWithClick();
}

void QuitDialog::ExitClicked() {
    CloseAllWithClick();
}
