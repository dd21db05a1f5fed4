#pragma once

#include <string_view>
#include <vector>

#include "questions/MultipleChoiseAnswer.h"
#include "questions/QuestionModel.h"

// A question of multiple choice with text only: its answers in the order of the file.
class QuestionMultipleChoiseTextModel : public QuestionModel {
public:
    static constexpr int32_t timeToAnswerQuestion = 30000;  // ms

    using MultipleChoiseAnswer = ::MultipleChoiseAnswer;

    QuestionMultipleChoiseTextModel() : QuestionModel(QuestionType::withoutPicture_JSON) {}

    std::vector<MultipleChoiseAnswer> answers;

    void SetQuestionData(std::string_view questionID, const simdjson::dom::element& currentQuestion);
};
