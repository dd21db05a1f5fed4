/*
 * Turns the answers of one question's JSON object into structs whose texts are handed to the
 * question bank, so that each answer holds a view instead of a string of its own.
 */
#include "questions/MultipleChoiseAnswer.h"

#include "questions/JsonController.h"
#include "questions/JsonValueReader.h"
#include "questions/QuestionsController.h"

std::vector<MultipleChoiseAnswer> MultipleChoiseAnswer::ReadAll(const simdjson::dom::element& question) {
    std::vector<MultipleChoiseAnswer> answers;
    const JsonValueReader::Value all = JsonValueReader::Member(question, JsonController::QuestionAnswers_TAG);
    simdjson::dom::array elements;
    // The size only saves reallocations; when the member is missing or no array, nothing is
    // reserved.
    if (all && all->get_array().get(elements) == simdjson::SUCCESS) answers.reserve(elements.size());
    JsonValueReader::ForEach(all, [&answers](const simdjson::dom::element& answer) {
        answers.push_back({QuestionsController::questionTexts.KeepText(
                               JsonValueReader::Member(answer, JsonController::QuestionAnswers_Answer_TAG)),
                           JsonValueReader::TruthValue(answer, JsonController::QuestionAnswers_Correct_TAG)});
    });
    return answers;
}
