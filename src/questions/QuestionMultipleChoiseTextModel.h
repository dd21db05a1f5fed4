#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "questions/QuestionModel.h"

// A question of multiple choice with text only: its answers in the order of the file.
class QuestionMultipleChoiseTextModel : public QuestionModel {
public:
    static constexpr int32_t timeToAnswerQuestion = 30000;  // ms

    struct MultipleChoiseAnswer {
        std::string answerText;
        bool answerCorrectness = false;
    };

    QuestionMultipleChoiseTextModel() : QuestionModel(QuestionType::withoutPicture_JSON) {}

    std::vector<MultipleChoiseAnswer> answers;

    void SetQuestionData(std::string_view questionID, const simdjson::dom::element& currentQuestion);
};
