/*
 * Runs the wait between two frames against the real clock and checks that it does handed-over work
 * early yet lasts until the frame is due. Works are registered with AddWork and called from
 * RunUntil, and each returns whether it did something. A second thread wakes the gap, once with
 * the gap's own sleep and once with a sleeper installed from outside.
 */
#include "platform/engine/FrameGap.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using Clock = engine::FrameGap::Clock;
using namespace std::chrono_literals;

// A sleeper of the kind the web requests give the gap: it sleeps on its own and is woken through
// its own call.
struct Sleeper {
    void Install(engine::FrameGap& gap) {
        gap.SetSleeper(
            [this](Clock::duration longest) {
                std::unique_lock lock(mutex);
                // The condition is tested before sleeping, so a wake that came just before this
                // call is not lost.
                woken.wait_for(lock, longest, [this] { return wake; });
                // Uses up the wake while the lock is held. Left set, it would make each later
                // sleep return at once.
                wake = false;
            },
            [this] {
                std::lock_guard lock(mutex);
                wake = true;
                woken.notify_all();
            });
    }
    std::mutex mutex;
    std::condition_variable woken;
    bool wake = false;
};

TEST(FrameGap, WorkHandedOverFromAnotherThreadIsDoneWhenToldNotWhenTheFrameIsDue) {
    for (const bool withSleeper : {false, true}) {
        SCOPED_TRACE(withSleeper ? "its sleeper" : "its own sleep");
        engine::FrameGap gap;
        Sleeper sleeper;
        if (withSleeper) sleeper.Install(gap);
        std::atomic<bool> handedOver = false;
        std::optional<Clock::time_point> done;
        gap.AddWork([&] {
            if (done || !handedOver) return false;
            done = Clock::now();
            return true;
        });
        const Clock::time_point due = Clock::now() + 1s;
        std::thread other([&] {
            std::this_thread::sleep_for(20ms);
            // The flag is set before the wake. The other way round, the gap could wake, find
            // nothing to do and sleep on until the frame.
            handedOver = true;
            gap.Wake();
        });
        gap.RunUntil(due);
        other.join();
        EXPECT_GE(Clock::now(), due) << "the gap lasts until the next frame is due";
        ASSERT_TRUE(done);
        // The work arrives after about 20 ms of a 1 s gap, so the 500 ms bound tolerates a slow
        // machine and still catches work left until the end.
        EXPECT_LT(*done, due - 500ms) << "the work waited for the frame";
    }
}

TEST(FrameGap, EndsWhenTheFrameIsDueHoweverBusyItsWorkAndRunsNoRemovedWork) {
    engine::FrameGap gap;
    int busyRuns = 0;
    int removedRuns = 0;
    // Reports work done on every call, so the gap never runs idle and only the due time can end
    // it.
    gap.AddWork([&] { return ++busyRuns > 0; });
    gap.RemoveWork(gap.AddWork([&] { return ++removedRuns > 0; }));
    // A work that removes itself runs once.
    int selfRemovingRuns = 0;
    // Declared ahead of the work that captures it by reference, because the id is known only when
    // AddWork returns.
    int selfRemoving = 0;
    selfRemoving = gap.AddWork([&] {
        ++selfRemovingRuns;
        gap.RemoveWork(selfRemoving);
        return false;
    });
    const Clock::time_point due = Clock::now() + 20ms;
    gap.RunUntil(due);
    EXPECT_GE(Clock::now(), due);
    EXPECT_GT(busyRuns, 1);
    EXPECT_EQ(removedRuns, 0);
    EXPECT_EQ(selfRemovingRuns, 1);
    // A gap already due returns after running its work once.
    busyRuns = 0;
    gap.RunUntil(Clock::now() - 1ms);
    EXPECT_EQ(busyRuns, 1);
}

}  // namespace
