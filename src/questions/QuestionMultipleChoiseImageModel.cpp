/*
 * Fills the shared question fields first, then replaces the answers with those
 * MultipleChoiseAnswer::ReadAll reads from the same object.
 */
#include "questions/QuestionMultipleChoiseImageModel.h"

void QuestionMultipleChoiseImageModel::SetQuestionData(std::string_view questionID,
                                                       const simdjson::dom::element& currentQuestion) {
    SetQuestionStandardData(questionID, currentQuestion);
    answers = MultipleChoiseAnswer::ReadAll(currentQuestion);
}
