/*
 * Publishes the picture screen through a static pointer and supplies its answers, shuffled in the
 * question's own model.
 */
#include "quiz/QuestionMultipleChoiseImageController.h"

#include "questions/QuestionMultipleChoiseImageModel.h"

QuestionMultipleChoiseImageController*
    QuestionMultipleChoiseImageController::questionMultipleChoiseImageController = nullptr;

void QuestionMultipleChoiseImageController::Awake() {
    questionMultipleChoiseImageController = this;
}

void QuestionMultipleChoiseImageController::OnDestroy() {
    // A screen that another has since replaced must not clear the pointer to its successor.
    if (questionMultipleChoiseImageController == this) questionMultipleChoiseImageController = nullptr;
}

std::vector<QuestionMultipleChoiseController::ShownAnswer>
QuestionMultipleChoiseImageController::ShuffledAnswers() const {
    return ShuffleAnswersOf<QuestionMultipleChoiseImageModel>(QuestionsController::currentQuestion);
}
