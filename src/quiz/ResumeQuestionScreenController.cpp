/*
 * Shows the screen over a paused question and routes its buttons. ActivateResumeScreen stores who
 * is to be told, ResumeClicked tells that caller and hides the screen, and HomeClicked follows the
 * main screen link without telling the caller.
 */
#include "quiz/ResumeQuestionScreenController.h"

#include <spdlog/spdlog.h>

#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "quiz/ResumeQuestionScreenCaller.h"
#include "ui/SoundsController.h"

ResumeQuestionScreenController* ResumeQuestionScreenController::resumeQuestionScreenController = nullptr;

void ResumeQuestionScreenController::Awake() {
    resumeQuestionScreenController = this;
}

void ResumeQuestionScreenController::Start() {
    // Listeners are added once here, so the buttons must be assigned before Start; a missing one
    // is skipped.
    if (ResumeButton) ResumeButton->AddListener([this] { ResumeClicked(); });
    if (HomeButton) HomeButton->AddListener([this] { HomeClicked(); });
    if (BackgroundButton) BackgroundButton->AddListener([this] { BackgroundClicked(); });
}

void ResumeQuestionScreenController::OnDestroy() {
    if (resumeQuestionScreenController == this) resumeQuestionScreenController = nullptr;
}

void ResumeQuestionScreenController::ActivateResumeScreen(bool activate,
                                                          ResumeQuestionScreenCaller* callback) {
    if (activate) SoundsController::Play(SOUND_IDS::DIALOG_OPENING);
    // The dialog is set to zero scale on closing as well as on opening.
    if (DialogWrap) DialogWrap->rect().scale = {0, 0};
    // Closing with a null callback also forgets the previous caller.
    caller_ = callback;
    ActivateScreen(activate);
}

void ResumeQuestionScreenController::ResumeClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    // The caller is told while this screen is still active; hiding follows.
    if (caller_) caller_->ReturnToQuestionFromResumeScreen();
    ActivateScreen(false);
}

void ResumeQuestionScreenController::HomeClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    Reach("main screen", ShellLinks::links.activateMainScreen);
}

void ResumeQuestionScreenController::BackgroundClicked() {
    spdlog::debug("resume screen: background clicked");
}
