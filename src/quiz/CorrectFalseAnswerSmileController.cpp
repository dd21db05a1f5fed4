/*
 * Chooses the face and sound from the current question's state, read once at enabling, so the
 * outcome must be stored before this object is shown.
 */
#include "quiz/CorrectFalseAnswerSmileController.h"

#include "platform/engine/SceneObject.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "ui/SoundsController.h"

CorrectFalseAnswerSmileController* CorrectFalseAnswerSmileController::correctFalseAnswerSmileController =
    nullptr;

void CorrectFalseAnswerSmileController::OnEnable() {
    correctFalseAnswerSmileController = this;
    // Both faces are hidden first, so one left from the previous outcome can't stay beside the new
    // one.
    if (correctSmile) correctSmile->SetActive(false);
    if (falseSmile) falseSmile->SetActive(false);
    const QuestionModel* question = QuestionsController::currentQuestion;
    // Having no current question counts as a wrong answer.
    const bool correct = question && question->Question_State() == QuestionState::QuestionAnswerd;
    if (engine::SceneObject* face = correct ? correctSmile : falseSmile) face->SetActive(true);
    SoundsController::Play(correct ? SOUND_IDS::QUESTION_ANSWERD_CORRECTLY
                                   : SOUND_IDS::QUESTION_ANSWERD_INCORRECTLY);
}

void CorrectFalseAnswerSmileController::OnDestroy() {
    if (correctFalseAnswerSmileController == this) correctFalseAnswerSmileController = nullptr;
}
