#include "questions/MultipleChoiseAnswer.h"

#include "questions/JsonController.h"
#include "questions/JsonValueReader.h"

std::vector<MultipleChoiseAnswer> MultipleChoiseAnswer::ReadAll(const simdjson::dom::element& question) {
    std::vector<MultipleChoiseAnswer> answers;
    JsonValueReader::ForEach(
        JsonValueReader::Member(question, JsonController::QuestionAnswers_TAG),
        [&answers](const simdjson::dom::element& answer) {
            answers.push_back(
                {JsonValueReader::Text(answer, JsonController::QuestionAnswers_Answer_TAG),
                 JsonValueReader::TruthValue(answer, JsonController::QuestionAnswers_Correct_TAG)});
        });
    return answers;
}
