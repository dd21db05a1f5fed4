#include "app/JsonText.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Invalid UTF-8 from outside (a host argument, a profile name) is written as U+FFFD, so that
// every line stays valid JSON.
std::string Dumped(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string JsonText::Quote(std::string_view text) {
    return Dumped(nlohmann::json(std::string(text)));
}

std::string JsonText::Value(const HostValue& value) {
    switch (TypeOf(value)) {
        case HostValueType::Text:
            return Quote(std::get<std::string>(value));
        case HostValueType::Int32:
            return Dumped(std::get<int32_t>(value));
        case HostValueType::Bool:
            return Dumped(std::get<bool>(value));
        case HostValueType::Int64:
            return Dumped(std::get<int64_t>(value));
    }
    return "null";
}

}  // namespace engine
