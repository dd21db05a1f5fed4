#pragma once

#include <string>
#include <string_view>

#include "platform/host/HostValue.h"

namespace engine {

// Writes the small JSON texts of the desktop host's files: quoted strings and host values.
class JsonText {
public:
    // The text as a JSON string, quotes included.
    static std::string Quote(std::string_view text);
    // A host value as a JSON value: a string, a number or true/false.
    static std::string Value(const HostValue& value);
};

}  // namespace engine
