#include "app/JsonText.h"

#include <spdlog/fmt/fmt.h>

namespace engine {

std::string JsonText::Quote(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
                else
                    quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

std::string JsonText::Value(const HostValue& value) {
    switch (TypeOf(value)) {
        case HostValueType::Text:
            return Quote(std::get<std::string>(value));
        case HostValueType::Int32:
            return std::to_string(std::get<int32_t>(value));
        case HostValueType::Bool:
            return std::get<bool>(value) ? "true" : "false";
        case HostValueType::Int64:
            return std::to_string(std::get<int64_t>(value));
    }
    return "null";
}

}  // namespace engine
