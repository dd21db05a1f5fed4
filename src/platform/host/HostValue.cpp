/*
 * Gives each HostValueType a fixed word for logs, and "unknown" for a number outside the enum.
 */
#include "platform/host/HostValue.h"

namespace engine {

const char* HostValueTypeName(HostValueType type) {
    switch (type) {
        case HostValueType::Text:
            return "text";
        case HostValueType::Int32:
            return "int32";
        case HostValueType::Bool:
            return "bool";
        case HostValueType::Int64:
            return "int64";
    }
    return "unknown";
}

}  // namespace engine
