/*
 * Checks the coroutines and delayed calls that a component owns. StartRoutine runs a body up to
 * its first wait, and the rest follows as the tests run frames or advance the time. Progress shows
 * in logs, flags and counters that belong to the test and are passed by reference.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "support/OwnerScene.h"

namespace {

using engine::Routine;
namespace Wait = engine::Wait;

using Fixture = OwnerScene;

// Logs after each kind of wait, so the last entry tells which wait the routine has reached.
Routine Steps(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await Wait::Seconds(0.5);
    log.push_back("after 0.5 s");
    co_await Wait::NextFrame();
    log.push_back("next frame");
    co_await Wait::EndOfFrame();
    log.push_back("end of frame");
}

TEST(Routines, RunToTheFirstWaitAtOnceAndThenOnGameTime) {
    Fixture f;
    std::vector<std::string> log;
    f.owner->StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    while (log.size() == 1) f.game.Frame();
    EXPECT_GE(f.game.engine().time().time(), 0.5);
    // A wait ends on a frame, not at its exact moment, so up to two frames beyond 0.5 s are
    // allowed.
    EXPECT_LT(f.game.engine().time().time(), 0.5 + 2 * GameHarness::frameSeconds);
    EXPECT_EQ(log.back(), "after 0.5 s") << "the next frame is not this frame";
    f.game.Frame();
    // A single frame adds two entries: the routine resumes, then its wait for the end of that same
    // frame is met too.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "after 0.5 s", "next frame", "end of frame"}));
}

TEST(Routines, ScaledWaitsStopWithTheClockAndRealtimeOnesDoNot) {
    Fixture f;
    bool scaled = false, realtime = false;
    // The flag is a parameter, not a capture. A coroutine keeps its parameters, but captures live
    // in the lambda object, which is a temporary here and is gone before the routine resumes.
    f.owner->StartRoutine([](bool& done) -> Routine {
        co_await Wait::Seconds(0.1);
        done = true;
    }(scaled));
    f.owner->StartRoutine([](bool& done) -> Routine {
        co_await Wait::SecondsRealtime(0.1);
        done = true;
    }(realtime));
    // Set after both routines have begun to wait, so stopping the clock must also hold back a wait
    // already under way.
    f.game.engine().time().SetTimeScale(0);
    // Thirty frames outlast the 0.1 s wait as long as a frame is longer than 1/300 s.
    for (int i = 0; i < 30; ++i) f.game.Frame();
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(realtime);
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child begins");
    co_await Wait::NextFrame();
    log.push_back("child ends");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent begins");
    // The child runs to its own first wait within the same StartRoutine call, and the parent goes
    // on in the very frame in which the child ends.
    co_await Child(log);
    log.push_back("parent goes on");
}

TEST(Routines, AwaitingAChildResumesTheParentWhenTheChildEnds) {
    Fixture f;
    std::vector<std::string> log;
    f.owner->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"}));
    f.game.Frame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent goes on"}));
}

TEST(Routines, StopWhenTheOwnerIsDisabledStoppedOrDestroyed) {
    Fixture f;
    int ticks = 0;
    auto forever = [](int& ticks) -> Routine {
        for (;;) {
            co_await Wait::NextFrame();
            ++ticks;
        }
    };
    auto id = f.owner->StartRoutine(forever(ticks));
    f.game.Frame();
    EXPECT_EQ(ticks, 1);
    // The routine is waiting for the next frame at this point, and stopping it drops that wait.
    f.owner->StopRoutine(id);
    f.game.Frame();
    EXPECT_EQ(ticks, 1);

    f.owner->StartRoutine(forever(ticks));
    // Off and on again with no frame between: switching off must end the routine at once, as a
    // check made only in the next frame would find the object active.
    f.object->SetActive(false);
    f.object->SetActive(true);
    f.game.Frame();
    EXPECT_EQ(ticks, 1) << "deactivation stops routines for good";

    f.owner->StartRoutine(forever(ticks));
    f.object->Destroy();
    f.game.Frame();
    f.game.Frame();
    EXPECT_EQ(ticks, 1);
}

TEST(Routines, AnExceptionEndsOnlyItsRoutine) {
    Fixture f;
    bool after = false, other = false;
    f.owner->StartRoutine([](bool& after) -> Routine {
        // The wait puts the throw inside a later frame rather than inside StartRoutine, so the
        // frame loop has to contain it.
        co_await Wait::NextFrame();
        throw std::runtime_error("host call failed");
        after = true;
    }(after));
    f.owner->StartRoutine([](bool& done) -> Routine {
        co_await Wait::Seconds(0.05);
        done = true;
    }(other));
    f.game.Advance(0.1);
    EXPECT_FALSE(after);
    EXPECT_TRUE(other);
}

TEST(Invokes, OnceRepeatingAndCancelled) {
    Fixture f;
    int once = 0, repeated = 0;
    f.owner->Invoke("Once", 0.2f, [&] { ++once; });
    f.owner->InvokeRepeating("Tick", 0.f, 0.5f, [&] { ++repeated; });
    EXPECT_TRUE(f.owner->IsInvoking("Tick"));
    // Just past 1.0, so the third tick is included and the one at 1.5 is not.
    f.game.Advance(1.01);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);  // at 0, 0.5 and 1.0
    f.owner->CancelInvoke("Tick");
    EXPECT_FALSE(f.owner->IsInvoking("Tick"));
    // Without the cancelling, this second would bring the ticks at 1.5 and 2.0.
    f.game.Advance(1.0);
    EXPECT_EQ(repeated, 3);
}

}  // namespace
