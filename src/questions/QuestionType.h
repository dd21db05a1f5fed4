#pragma once

#include <string_view>

// The four kinds of question. Their names form question identities and name the categories of
// the question file.
enum class QuestionType {
    QA_JSON = 0,
    guessThePicture_JSON = 1,
    withoutPicture_JSON = 2,
    trueFalse_JSON = 3
};

constexpr std::string_view QuestionTypeName(QuestionType type) {
    switch (type) {
        case QuestionType::QA_JSON:
            return "QA_JSON";
        case QuestionType::guessThePicture_JSON:
            return "guessThePicture_JSON";
        case QuestionType::withoutPicture_JSON:
            return "withoutPicture_JSON";
        case QuestionType::trueFalse_JSON:
            return "trueFalse_JSON";
    }
    return "";
}
