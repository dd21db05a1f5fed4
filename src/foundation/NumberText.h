#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads the numbers that the host sends as text.
class NumberText {
public:
    // A signed 32-bit decimal: optional white space, an optional "+" or "-", one or more digits,
    // optional white space. Nothing when the text has another form or the value does not fit.
    static std::optional<int32_t> ParseInt32(std::string_view text);
};
