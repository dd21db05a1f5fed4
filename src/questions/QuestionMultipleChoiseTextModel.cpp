/*
 * Fills the shared question fields and then reads the answers, each with its text and whether it
 * is correct, from the same JSON object.
 */
#include "questions/QuestionMultipleChoiseTextModel.h"

#include "questions/JsonController.h"
#include "questions/JsonValueReader.h"

void QuestionMultipleChoiseTextModel::SetQuestionData(std::string_view questionID,
                                                        const simdjson::dom::element& currentQuestion) {
    SetQuestionStandardData(questionID, currentQuestion);
    // Without this, filling the same model a second time would add the answers behind the old
    // ones.
    answers.clear();
    JsonValueReader::ForEach(JsonValueReader::Member(currentQuestion, JsonController::QuestionAnswers_TAG),
                             [this](const simdjson::dom::element& answer) {
                                 answers.push_back({JsonValueReader::Text(answer, JsonController::QuestionAnswers_Answer_TAG),
                                                    JsonValueReader::TruthValue(answer, JsonController::QuestionAnswers_Correct_TAG)});
                             });
}
