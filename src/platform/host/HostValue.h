#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A value passed to or returned by the host: text, 32-bit integer, bool or 64-bit integer.
// The alternatives are in the order of HostValueType.
using HostValue = std::variant<std::string, int32_t, bool, int64_t>;
using HostArgs = std::vector<HostValue>;

enum class HostValueType { Text = 0, Int32 = 1, Bool = 2, Int64 = 3 };

inline HostValueType TypeOf(const HostValue& value) {
    return static_cast<HostValueType>(value.index());
}

// "text", "int32", "bool" or "int64", for logs.
const char* HostValueTypeName(HostValueType type);

}  // namespace engine
