/*
 * Shows the fun-fact screen through one of two child layouts, chosen by the type of the current
 * question. ActivateScreen hides both children, prepares and activates the chosen one, and then
 * activates the panel itself. Enabling the screen may also send a review request to the host
 * bridge.
 */
#include "social/FunFactScreenController.h"

#include <spdlog/spdlog.h>

#include "foundation/CommunicationController.h"
#include "questions/QuestionsController.h"
#include "social/FunFactScreenChildController.h"

FunFactScreenController* FunFactScreenController::funFactScreenController = nullptr;

void FunFactScreenController::Awake() {
    funFactScreenController = this;
}

void FunFactScreenController::OnEnable() {
    if (!QuestionsController::IsTenQuestionAnseredCorrect()) return;
    if (auto* bridge = CommunicationController::communicationController)
        bridge->AskUserForReview("arg");
    else
        spdlog::warn("review not asked: no host bridge");
}

void FunFactScreenController::OnDestroy() {
    if (funFactScreenController == this) funFactScreenController = nullptr;
}

void FunFactScreenController::ActivateScreen(bool activate) {
    // Both go off whichever way the call goes, so changing question type between two showings
    // cannot leave two layouts up.
    if (from_question_with_image) from_question_with_image->ActivateScreen(false);
    if (from_question_no_image) from_question_no_image->ActivateScreen(false);
    if (!activate) {
        ScreenPanel::ActivateScreen(false);
        return;
    }
    // Only guessThePicture_JSON gets the picture layout; any other type falls to
    // from_question_no_image.
    FunFactScreenChildController* child =
        QuestionsController::currentQuestionType == QuestionType::guessThePicture_JSON
            ? from_question_with_image
            : from_question_no_image;
    if (child) {
        child->PrepareToShow();
        child->ActivateScreen(true);
    }
    ScreenPanel::ActivateScreen(true);
}
