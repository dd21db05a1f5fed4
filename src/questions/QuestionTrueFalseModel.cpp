/*
 * Fills the shared question fields, then sets whether the statement is true from the first answer.
 */
#include "questions/QuestionTrueFalseModel.h"

#include "questions/JsonController.h"
#include "questions/JsonValueReader.h"

void QuestionTrueFalseModel::SetQuestionData(std::string_view questionID,
                                             const simdjson::dom::element& currentQuestion) {
    SetQuestionStandardData(questionID, currentQuestion);
    // Only the lower-case word counts: "True" is false.
    const auto first =
        JsonValueReader::First(JsonValueReader::Member(currentQuestion, JsonController::QuestionAnswers_TAG));
    // Without a first answer the result is false; later answers are not looked at.
    answer = first && JsonValueReader::Text(*first, JsonController::QuestionAnswers_Answer_TAG) == "true";
}
