#pragma once

#include <chrono>

namespace engine {

// The date and time the game reads as "now": the system clock, or a simulated clock that starts at a
// given instant and moves only when the frames or a pause advance it.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint Now() const;
    // From here on the clock reads `start` plus what Advance adds.
    void Simulate(TimePoint start);
    bool simulated() const { return simulated_; }
    // Moves a simulated clock on; the system clock moves by itself.
    void Advance(double seconds);
    // Simulated seconds since the epoch; the system's when not simulated.
    double SecondsSinceEpoch() const;

private:
    bool simulated_ = false;
    TimePoint start_{};
    double elapsed_ = 0;  // seconds since start_
};

}  // namespace engine
