/*
 * Keeps one full screen up at a time: a switch first takes them all down, then shows the wanted
 * one and sets the header to match. Screens, header and input blocker are reached through static
 * pointers, and one that is null is passed over. The exception is a question change with card
 * animation, which leaves the current screen up and only starts the animations.
 */
#include "shell/ScreenController.h"

#include "economy/ShopScreenController.h"
#include "platform/engine/Engine.h"
#include "platform/store/Store.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionInputDataController.h"
#include "quiz/QuestionScreenController.h"
#include "quiz/UserInputBlockerController.h"
#include "shell/HeaderController.h"
#include "shell/MainMenueScreenController.h"
#include "shell/UpdateController.h"
#include "social/CertificateScreenController.h"
#include "social/DiplomaExplanationScreenController.h"

ScreenController* ScreenController::screenController = nullptr;

namespace {
void ShowHeader(HeaderController::HeaderMode mode) {
    if (HeaderController::headerController) HeaderController::headerController->ActivateHeaderMode(mode);
}

// A template because the screen classes need to share nothing but an ActivateScreen method.
template <class Screen>
void Show(Screen* screen, bool show) {
    if (screen) screen->ActivateScreen(show);
}
}  // namespace

void ScreenController::Awake() {
    screenController = this;
}

// Left until Start because a screen whose pointer is still null would be passed over in silence.
void ScreenController::Start() {
    ActivateMainScreen();
}

void ScreenController::OnDestroy() {
    if (screenController == this) screenController = nullptr;
}

// A new full screen has to be added here as well, or it would stay up when another one is shown.
void ScreenController::deactivateAllScreens() {
    if (QuestionScreens::questionScreens) QuestionScreens::questionScreens->deactivateAllQuestionScreens();
    Show(MainMenueScreenController::mainMenueScreenController, false);
    Show(UpdateController::updateController, false);
    // The blocker is no screen, but it is lifted with them so that input does not stay blocked
    // after a switch.
    if (auto* blocker = UserInputBlockerController::userInputBlockerController)
        blocker->ActivateUserBlocker(false);
    Show(ShopScreenController::shopScreenController, false);
    Show(CertificateScreenController::certificateScreenController, false);
    Show(DiplomaExplanationScreenController::diplomaExplanationScreenController, false);
}

void ScreenController::ActivateMainScreen() {
    deactivateAllScreens();
    Show(MainMenueScreenController::mainMenueScreenController, true);
    ShowHeader(HeaderController::HeaderMode::NoHeader);
    // The store's file left cleanly was not checked at the start: it is now, off the frame.
    engine::Engine::Get().store().CheckInBackground();
}

void ScreenController::ActivateQuestionScreen(QuestionScreens::QuestionScreenMode questionMode,
                                              bool withCardAnimation) {
    if (withCardAnimation) {
        // The question screen is still up: the deck changes cards and the answer input slides away.
        if (auto* deck = QuestionInputDataController::questionInputDataController)
            deck->setInputQuestionData(true);
        if (auto* screen = QuestionScreenController::FindActiveQuestionScreenController())
            screen->AnimateUserInputDown();
        // Leaving here keeps the header and the screens as they are; questionMode plays no part in
        // this path.
        return;
    }
    // Taken down even when the next question uses the same screen, so this path starts from a
    // clean slate.
    deactivateAllScreens();
    if (QuestionScreens::questionScreens)
        QuestionScreens::questionScreens->ActivateScreenMode(questionMode, false);
    ShowHeader(HeaderController::HeaderMode::QuestionHeader);
}

void ScreenController::ActivateShopScreen() {
    deactivateAllScreens();
    Show(ShopScreenController::shopScreenController, true);
    ShowHeader(HeaderController::HeaderMode::ShopHeader);
}

void ScreenController::ActivateCertificateScreen() {
    deactivateAllScreens();
    Show(CertificateScreenController::certificateScreenController, true);
    ShowHeader(HeaderController::HeaderMode::CertificateHeader);
}

void ScreenController::ActivateDiplomaExplanationScreen() {
    deactivateAllScreens();
    Show(DiplomaExplanationScreenController::diplomaExplanationScreenController, true);
    // The explanation shares the certificate's header and has no mode of its own.
    ShowHeader(HeaderController::HeaderMode::CertificateHeader);
}

void ScreenController::ActivateUpdateScreen() {
    deactivateAllScreens();
    Show(UpdateController::updateController, true);
    ShowHeader(HeaderController::HeaderMode::NoHeader);
}

// No screen is switched here: the next step is left to the start of the new question.
void ScreenController::UserExitedFunFactScreen() {
    QuestionsController::StartNewQuestion(true);
}
