#pragma once

#include <string_view>
#include <vector>

namespace simdjson::dom {
class element;
}

// One answer of a multiple-choice question, and the answers of a question's object in the file,
// in the order of the file.
struct MultipleChoiseAnswer {
    std::string_view answerText;  // in the bank's texts
    bool answerCorrectness = false;

    static std::vector<MultipleChoiseAnswer> ReadAll(const simdjson::dom::element& question);
};
