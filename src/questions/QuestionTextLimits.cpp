/*
 * Measures the texts of a question's JSON object against the byte limits and lists those that are
 * too long. The single fields come first, in the order of the table, then the answers in file
 * order; an empty list means that none is over.
 */
#include "questions/QuestionTextLimits.h"

#include <string_view>

#include "questions/JsonController.h"
#include "questions/JsonValueReader.h"

std::vector<QuestionTextLimits::Excess> QuestionTextLimits::Over(const simdjson::dom::element& question) {
    struct Field {
        const std::string& name;
        size_t limit;
    };
    const Field fields[] = {
        {JsonController::QuestionText_TAG, questionBytes},
        {JsonController::QuestionFunFactText_TAG, funFactBytes},
        {JsonController::QuestionAuthor_TAG, authorBytes},
        {JsonController::QuestionLicence_TAG, licenceBytes},
        {JsonController::QuestionLinkToPicture_TAG, linkBytes},
    };
    std::vector<Excess> over;
    for (const Field& field : fields) {
        size_t bytes = JsonValueReader::Text(question, field.name).size();
        // A text of exactly the limit passes: 2048 bytes of question text are accepted, 2049 are
        // listed.
        if (bytes > field.limit) over.push_back({field.name, bytes, field.limit});
    }
    // A choice is an object with its text under "answer"; a typed answer is the text itself.
    int number = 0;
    JsonValueReader::ForEach(
        JsonValueReader::Member(question, JsonController::QuestionAnswers_TAG), [&](const auto& answer) {
            // Counts the answers within the limit too, so "answer 2" is the second in the file,
            // not the second fault.
            ++number;
            size_t bytes =
                answer.is_object()
                    ? JsonValueReader::Text(answer, JsonController::QuestionAnswers_Answer_TAG).size()
                    : JsonValueReader::Text(answer).size();
            if (bytes > answerBytes) over.push_back({"answer " + std::to_string(number), bytes, answerBytes});
        });
    return over;
}
