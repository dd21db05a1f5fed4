/*
 * Publishes the screen for questions without a picture through a static pointer and supplies its
 * shuffled answers.
 */
#include "quiz/QuestionMultipleChoiseTextController.h"

#include "questions/QuestionMultipleChoiseTextModel.h"

QuestionMultipleChoiseTextController*
    QuestionMultipleChoiseTextController::questionMultipleChoiseTextController = nullptr;

void QuestionMultipleChoiseTextController::Awake() {
    questionMultipleChoiseTextController = this;
}

void QuestionMultipleChoiseTextController::OnDestroy() {
    if (questionMultipleChoiseTextController == this) questionMultipleChoiseTextController = nullptr;
}

std::vector<QuestionMultipleChoiseController::ShownAnswer>
QuestionMultipleChoiseTextController::ShuffledAnswers() const {
    // A current question of another type, or none at all, fails the cast and gives an empty list.
    return ShuffleAnswersOf<QuestionMultipleChoiseTextModel>(QuestionsController::currentQuestion);
}
