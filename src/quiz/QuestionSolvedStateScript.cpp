/*
 * Tells the card deck, if there is one, that the solved-card animation has ended.
 */
#include "quiz/QuestionSolvedStateScript.h"

#include "quiz/QuestionInputDataController.h"

void QuestionSolvedStateScript::StatePlayedOut(engine::Animator&) {
    if (auto* deck = QuestionInputDataController::questionInputDataController)
        deck->SolvedQuestionAnimFinished();
}
