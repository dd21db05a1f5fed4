#pragma once

#include <string_view>

#include "questions/QuestionModel.h"

// A true-or-false question: whether its statement is true.
class QuestionTrueFalseModel : public QuestionModel {
public:
    static constexpr int32_t timeToAnswerQuestion = 30000;  // ms

    QuestionTrueFalseModel() : QuestionModel(QuestionType::trueFalse_JSON) {}

    bool answer = false;

    void SetQuestionData(std::string_view questionID, const simdjson::dom::element& currentQuestion);
};
