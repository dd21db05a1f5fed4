#pragma once

#include <string>
#include <string_view>

#include "questions/QuestionModel.h"

// A question answered by typing a word or words on the letter keyboard.
class QuestionTypeTextModel : public QuestionModel {
public:
    static constexpr int32_t timeToAnswerQuestion = 45000;  // ms

    QuestionTypeTextModel() : QuestionModel(QuestionType::QA_JSON) {}

    // The one accepted answer, trimmed, each inner run of white space made one space.
    std::string_view answer;

    void SetQuestionData(std::string_view questionID, const simdjson::dom::element& currentQuestion);

    static std::string NormaliseAnswer(std::string_view text);
};
