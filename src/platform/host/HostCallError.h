#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A host call that failed: no host activity, no method of that name or signature, or an error
// inside the host. It ends the operation that made the call.
class HostCallError : public std::runtime_error {
public:
    explicit HostCallError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
