#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace simdjson::dom {
class element;
}

// The texts of the question bank, kept in a few large blocks: a question's model views its texts
// here instead of holding a heap string for each.
class QuestionTexts {
public:
    // A copy of `text` that stays until Clear.
    std::string_view Keep(std::string_view text);
    // The parts one after the other, kept as one text.
    std::string_view Keep(std::initializer_list<std::string_view> parts);
    // A value of the question file read as JsonValueReader::Text reads it, kept.
    std::string_view KeepText(const std::optional<simdjson::dom::element>& value);
    // Drops every text: the views given so far dangle.
    void Clear();

private:
    static constexpr size_t blockBytes = size_t{256} << 10;

    // Room for `bytes` more, in the current block or a new one.
    char* Reserve(size_t bytes);

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;  // in the current block
    size_t left_ = 0;       // bytes free there
};
