/*
 * Turns parsed JSON values into text, integers and truth values without reporting errors. The
 * converters take an optional value, so the result of Member or First can be passed on without a
 * test for a missing one. TruthValue works on what Text returns, while Integer decides by the JSON
 * type itself.
 */
#include "questions/JsonValueReader.h"

#include <array>
#include <charconv>
#include <limits>

using simdjson::dom::element;
using simdjson::dom::element_type;

JsonValueReader::Value JsonValueReader::Member(const element& value, std::string_view name) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) return std::nullopt;
    Value found;
    // Does not stop at a match, so a later field of the same name overwrites an earlier one:
    // {"a":1,"a":2} gives 2.
    for (const auto field : object)
        if (field.key == name) found = field.value;
    return found;
}

JsonValueReader::Value JsonValueReader::First(const Value& array) {
    simdjson::dom::array elements;
    if (!array || array->get_array().get(elements) != simdjson::SUCCESS) return std::nullopt;
    // Returns in its first pass; an empty array skips the body and reaches the line below.
    for (const element first : elements) return first;
    return std::nullopt;
}

std::string JsonValueReader::Text(const Value& value) {
    if (!value) return {};
    // 32 characters are enough for each case: a 64-bit integer takes at most 20 with its sign, a
    // double in shortest form at most 24. The conversions therefore cannot run out of room, and
    // only the end pointer is used.
    std::array<char, 32> digits{};
    std::to_chars_result written{digits.data(), std::errc()};
    switch (value->type()) {
        case element_type::STRING:
            // value_unsafe skips the error check, which is sound only because the switch has just
            // established the type; a new case must pair its type with the matching getter.
            return std::string(value->get_string().value_unsafe());
        case element_type::BOOL:
            return value->get_bool().value_unsafe() ? "true" : "false";
        case element_type::INT64:
            written = std::to_chars(digits.data(), digits.data() + digits.size(),
                                    value->get_int64().value_unsafe());
            break;
        case element_type::UINT64:
            written = std::to_chars(digits.data(), digits.data() + digits.size(),
                                    value->get_uint64().value_unsafe());
            break;
        case element_type::DOUBLE:
            // Writes the shortest digits that read back as the same double: 2.0 becomes "2" and
            // 0.5 becomes "0.5".
            written = std::to_chars(digits.data(), digits.data() + digits.size(),
                                    value->get_double().value_unsafe());
            break;
        default:
            return {};
    }
    return std::string(digits.data(), written.ptr);
}

int32_t JsonValueReader::Integer(const Value& value) {
    if (!value) return 0;
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    switch (value->type()) {
        case element_type::INT64: {
            const int64_t number = value->get_int64().value_unsafe();
            // Out of range gives 0 rather than a wrapped number: 2147483647 is kept, 2147483648
            // reads as 0.
            return number < low || number > high ? 0 : static_cast<int32_t>(number);
        }
        case element_type::UINT64:
            return 0;  // above every 64-bit signed value, so beyond 32 bits
        case element_type::STRING: {
            std::string_view text = value->get_string().value_unsafe();
            // std::from_chars accepts a minus but no plus, so one plus is removed by hand. The
            // sign test after it keeps "+-7" from reading as -7.
            if (!text.empty() && text.front() == '+') {
                text.remove_prefix(1);
                if (text.empty() || text.front() == '-' || text.front() == '+') return 0;
            }
            int32_t number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            // The whole text has to be used up: "12" gives 12, while "12a", "1.5" and "12 " give
            // 0.
            if (error != std::errc() || end != text.data() + text.size()) return 0;
            return number;
        }
        default:
            return 0;  // fractional numbers, truth values, null, objects, arrays
    }
}

bool JsonValueReader::TruthValue(const Value& value) {
    const std::string text = Text(value);
    // Folds only A to Z of the text, so `word` must be given in lower case.
    auto equalsIgnoringCase = [&text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c =
                text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("false")) return false;
    // The number 0 arrives here as the text "0" and is therefore true; a missing value, null, an
    // object or an array arrives as empty text and is false.
    return !text.empty();
}
