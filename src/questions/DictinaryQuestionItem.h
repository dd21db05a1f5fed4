#pragma once

#include <memory>

#include "questions/QuestionModel.h"
#include "questions/QuestionType.h"

// An entry of the question bank: the question, of its kind, and which kind that is.
struct DictinaryQuestionItem {
    std::unique_ptr<QuestionModel> question;
    QuestionType questionType = QuestionType::guessThePicture_JSON;
};
