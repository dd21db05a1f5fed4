/*
 * Turns host text into a 32-bit number by trimming it, taking off one sign, checking the digits
 * and testing the range; any failure gives an empty result.
 */
#include "foundation/NumberText.h"

#include <charconv>
#include <string>

namespace {
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
}

std::optional<int32_t> NumberText::ParseInt32(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);

    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Turns away a lone sign, and also "+-5": from_chars accepts a minus of its own, so it would
    // read the rest as -5.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;

    // The magnitude as a wider number, so that -2147483648 fits before the sign is applied.
    int64_t magnitude = 0;
    // Fails when the digits overflow even 64 bits.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}
