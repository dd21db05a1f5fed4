#include "platform/engine/WallClock.h"

namespace engine {

WallClock::TimePoint WallClock::Now() const {
    if (!simulated_) return std::chrono::system_clock::now();
    // Rounded from the seconds elapsed, so that the same steps always give the same instant.
    return start_ +
           std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(elapsed_));
}

void WallClock::Simulate(TimePoint start) {
    simulated_ = true;
    start_ = start;
    elapsed_ = 0;
}

void WallClock::Advance(double seconds) {
    if (simulated_ && seconds > 0) elapsed_ += seconds;
}

double WallClock::SecondsSinceEpoch() const {
    return std::chrono::duration<double>(Now().time_since_epoch()).count();
}

}  // namespace engine
