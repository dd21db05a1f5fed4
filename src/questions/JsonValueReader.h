#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <simdjson.h>

// Reads values of the question file with the game's lenient rules: a missing member reads as
// the empty text, 0 or false, and no value is ever rejected.
class JsonValueReader {
public:
    using Value = std::optional<simdjson::dom::element>;

    // The member of an object under `name` (the last one when the name repeats); none when
    // missing or when `value` is not an object.
    static Value Member(const simdjson::dom::element& value, std::string_view name);
    // The members of an object under each of `names`, in one pass over its fields: found[i] is the
    // member under names[i] (the last one when the name repeats); all none when `value` is not an object.
    // The names differ from each other.
    template <size_t N>
    static std::array<Value, N> Members(const simdjson::dom::element& value,
                                        const std::array<std::string_view, N>& names) {
        std::array<Value, N> found;
        simdjson::dom::object object;
        if (value.get_object().get(object) != simdjson::SUCCESS) return found;
        for (const auto field : object) {
            // The names differ from each other, so a field matches one at most.
            for (size_t i = 0; i < N; ++i) {
                if (field.key == names[i]) {
                    found[i] = field.value;
                    break;
                }
            }
        }
        return found;
    }
    // The first element of an array; none when empty or not an array.
    static Value First(const Value& array);

    // Calls `visit` with every element of an array, in order; nothing when it is not an array.
    template <class Visit>
    static void ForEach(const Value& array, Visit&& visit) {
        simdjson::dom::array elements;
        if (!array || array->get_array().get(elements) != simdjson::SUCCESS) return;
        for (const simdjson::dom::element element : elements) visit(element);
    }

    // A text as itself, a number in decimal, true and false as "true" and "false"; a missing
    // value, null, an object or an array as the empty text.
    static std::string Text(const Value& value);
    // The value when its text is a decimal integer with an optional sign that fits 32 bits, else 0.
    static int32_t Integer(const Value& value);
    // "true" or "false" in any letter case as that; any other non-empty text as true; else false.
    static bool TruthValue(const Value& value);

    // Reads member `name` of `object` by the rules above.
    static std::string Text(const simdjson::dom::element& object, std::string_view name) {
        return Text(Member(object, name));
    }
    static int32_t Integer(const simdjson::dom::element& object, std::string_view name) {
        return Integer(Member(object, name));
    }
    static bool TruthValue(const simdjson::dom::element& object, std::string_view name) {
        return TruthValue(Member(object, name));
    }
};
