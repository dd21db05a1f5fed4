/*
 * Switches the deck's feedback screen off once the watched state ends, if a deck exists.
 */
#include "quiz/CloseCorrectfalseAnswerAnim.h"

#include "quiz/QuestionInputDataController.h"

void CloseCorrectfalseAnswerAnim::StatePlayedOut(engine::Animator&) {
    if (auto* deck = QuestionInputDataController::questionInputDataController)
        deck->ActivateCorrectFalseAnimScreen(false);
}
