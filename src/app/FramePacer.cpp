/*
 * Turns clock readings into a step length and a deadline for the next frame; Step has to run
 * first, since its first call sets the due time that NextFrame advances.
 */
#include "app/FramePacer.h"

#include <algorithm>

FramePacer::FramePacer(double framesPerSecond)
    : period_(
          std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))) {
}

double FramePacer::Step(Clock::time_point now) {
    if (!started_) {
        started_ = true;
        last_ = due_ = now;
        return std::chrono::duration<double>(period_).count();
    }
    const double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return std::clamp(elapsed, 0.0, maxStepSeconds);
}

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point now) {
    due_ += period_;
    // Drops the backlog: a loop 50 ms late gets one frame at once, not a burst of them.
    if (due_ < now) due_ = now;
    return due_;
}
