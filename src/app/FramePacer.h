#pragma once

#include <chrono>

// The pace of the desktop's frame loop: each frame steps the game by the time that passed since
// the one before (bounded, so that a stall moves the game on by a frame's worth, not by the
// stall), and the next frame is due a period of the display after the last one was due.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double maxStepSeconds = 0.1;

    explicit FramePacer(double framesPerSecond);

    // The seconds to step the frame starting at `now`; the first frame steps one period.
    double Step(Clock::time_point now);
    // When the next frame is due: a period after the last one was due, or `now` when the loop
    // has fallen behind.
    Clock::time_point NextFrame(Clock::time_point now);

private:
    Clock::duration period_;
    Clock::time_point last_{};
    Clock::time_point due_{};
    bool started_ = false;
};
