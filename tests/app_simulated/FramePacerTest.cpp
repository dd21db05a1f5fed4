#include <gtest/gtest.h>

#include <chrono>

#include "app/FramePacer.h"

namespace {

using Clock = FramePacer::Clock;
using std::chrono::duration_cast;
using Seconds = std::chrono::duration<double>;

Clock::time_point At(double seconds) {
    return Clock::time_point(duration_cast<Clock::duration>(Seconds(seconds)));
}

// Frames that come when they are due step the game by the wall clock: a 30 s question lasts 30 s,
// not the 28.8 s of frames paced at a truncated 16 ms.
TEST(FramePacer, FramesOnTimeAddUpToTheWallClock) {
    FramePacer pacer(60);
    double gameTime = 0;
    Clock::time_point now = At(100);
    for (int frame = 0; frame < 30 * 60; ++frame) {
        gameTime += pacer.Step(now);
        now = pacer.NextFrame(now);
    }
    EXPECT_NEAR(gameTime, 30, 1e-3);
    EXPECT_NEAR(Seconds(now - At(100)).count(), 30, 1e-3) << "the due times do not drift";
}

TEST(FramePacer, SlowFramesStepTheTimeTheyTookAndAStallOnlyABoundedStep) {
    struct Case {
        double gap;
        double step;
    };
    for (const Case& c :
         {Case{1.0 / 30, 1.0 / 30}, Case{0.05, 0.05}, Case{2.0, FramePacer::maxStepSeconds}, Case{0, 0}}) {
        FramePacer pacer(60);
        pacer.Step(At(10));
        EXPECT_NEAR(pacer.Step(At(10 + c.gap)), c.step, 1e-6) << c.gap;
    }
}

TEST(FramePacer, ALoopThatFellBehindIsDueAtOnceAndThenKeepsThePeriod) {
    FramePacer pacer(120);
    pacer.Step(At(5));
    EXPECT_NEAR(Seconds(pacer.NextFrame(At(5.001)) - At(5)).count(), 1.0 / 120, 1e-6);
    pacer.Step(At(5.5));
    EXPECT_EQ(pacer.NextFrame(At(5.5)), At(5.5)) << "behind: no sleep";
    EXPECT_NEAR(Seconds(pacer.NextFrame(At(5.5)) - At(5.5)).count(), 1.0 / 120, 1e-6);
}

}  // namespace
