#pragma once

namespace engine {

// A component that moves something in its own Update: while it does, simulated time steps frame
// by frame instead of skipping ahead.
class Moving {
public:
    virtual ~Moving() = default;
    virtual bool InMotion() const = 0;
};

}  // namespace engine
