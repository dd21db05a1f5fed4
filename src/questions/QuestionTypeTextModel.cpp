#include "questions/QuestionTypeTextModel.h"

#include "questions/JsonController.h"
#include "questions/JsonValueReader.h"
#include "questions/QuestionsController.h"

namespace {

// The length in bytes of the white-space character that starts at `at`, or 0 when another
// character (or a broken sequence) starts there. Covers ASCII and the Unicode space separators.
size_t WhiteSpaceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    const unsigned char first = byte(0);
    if (first == ' ' || (first >= 0x09 && first <= 0x0D)) return 1;
    if (first == 0xC2 && (byte(1) == 0x85 || byte(1) == 0xA0)) return 2;  // U+0085, U+00A0
    if (first == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) return 3;    // U+1680
    if (first == 0xE2 && byte(1) == 0x80) {
        const unsigned char third = byte(2);
        if ((third >= 0x80 && third <= 0x8A) || third == 0xA8 || third == 0xA9 || third == 0xAF)
            return 3;  // U+2000-200A, U+2028, U+2029, U+202F
    }
    if (first == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) return 3;  // U+205F
    if (first == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return 3;  // U+3000
    return 0;
}

}  // namespace

void QuestionTypeTextModel::SetQuestionData(std::string_view questionID,
                                            const simdjson::dom::element& currentQuestion) {
    SetQuestionStandardData(questionID, currentQuestion);
    // The first answer is the text itself, not an object holding it.
    answer =
        QuestionsController::questionTexts.Keep(NormaliseAnswer(JsonValueReader::Text(JsonValueReader::First(
            JsonValueReader::Member(currentQuestion, JsonController::QuestionAnswers_TAG)))));
}

std::string QuestionTypeTextModel::NormaliseAnswer(std::string_view text) {
    std::string normalised;
    normalised.reserve(text.size());
    bool spacePending = false;
    for (size_t at = 0; at < text.size();) {
        if (const size_t space = WhiteSpaceLength(text, at)) {
            spacePending = !normalised.empty();
            at += space;
            continue;
        }
        if (spacePending) normalised.push_back(' ');
        spacePending = false;
        normalised.push_back(text[at++]);
    }
    return normalised;
}
