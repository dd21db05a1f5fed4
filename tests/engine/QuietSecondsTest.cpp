// How long simulated time may step at once: nothing that moves or comes due is skipped.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/AnimationTrack.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Moving.h"
#include "platform/engine/SceneObject.h"
#include "support/OwnerScene.h"

namespace {

using engine::Routine;
namespace Wait = engine::Wait;

// The longest step asked for. A result equal to it means that nothing calls for an earlier frame.
constexpr double limit = 1;

// Stands for a component that moves things in its own update. It starts in motion, and a test
// stops it through the flag.
class Slider : public engine::Component, public engine::Moving {
public:
    bool InMotion() const override { return sliding; }
    bool sliding = true;
};

struct Fixture : OwnerScene {
    Fixture() { game.Frame(); }
    double Quiet() { return game.engine().QuietSeconds(limit); }
};

Routine WaitSeconds(double seconds) {
    co_await Wait::Seconds(seconds);
}
Routine WaitRealtime(double seconds) {
    co_await Wait::SecondsRealtime(seconds);
}
// Never ends, so it has something due in each frame.
Routine WaitFrames() {
    for (;;) co_await Wait::NextFrame();
}
// The flag is read through the reference whenever the condition is looked at, so it must live as
// long as the routine is being run.
Routine WaitUntil(const bool& flag) {
    co_await Wait::Until([&flag] { return flag; });
}

TEST(QuietSeconds, WithNothingDueTheWholeLimitPasses) {
    Fixture f;
    EXPECT_DOUBLE_EQ(f.Quiet(), limit);
}

TEST(QuietSeconds, TimedWaitsAndInvokesEndTheStepWhenTheyComeDue) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> start;
        // In real seconds, and never above the limit: the wait of 5 s is expected to give 1.
        double expected;
    };
    const Case cases[] = {
        {"a wait of game time", [](Fixture& f) { f.owner->StartRoutine(WaitSeconds(0.25)); }, 0.25},
        {"a wait of game time at half speed",
         [](Fixture& f) {
             // At half speed 0.25 s of game time takes 0.25 / 0.5 = 0.5 s of real time, which is
             // the step expected.
             f.game.engine().time().SetTimeScale(0.5);
             f.owner->StartRoutine(WaitSeconds(0.25));
         },
         0.5},
        {"a wait of real time", [](Fixture& f) { f.owner->StartRoutine(WaitRealtime(0.4)); }, 0.4},
        {"an invoke", [](Fixture& f) { f.owner->Invoke("later", 0.3, [] {}); }, 0.3},
        {"the soonest of two",
         [](Fixture& f) {
             f.owner->Invoke("later", 0.6, [] {});
             f.owner->StartRoutine(WaitSeconds(0.2));
         },
         0.2},
        {"a wait past the limit", [](Fixture& f) { f.owner->StartRoutine(WaitSeconds(5)); }, limit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so that no wait or time scale carries over into the next.
        Fixture f;
        c.start(f);
        EXPECT_NEAR(f.Quiet(), c.expected, 1e-6);  // invokes take float seconds
    }
}

TEST(QuietSeconds, ARoutineWaitingForAConditionIsLookedAtAfterTheStep) {
    Fixture f;
    bool flag = false;
    f.owner->StartRoutine(WaitUntil(flag));
    // A condition has no due time to report, so it does not shorten the step, even though it may
    // come true during it.
    EXPECT_DOUBLE_EQ(f.Quiet(), limit);
}

TEST(QuietSeconds, WhatMovesEveryFrameKeepsFramesShort) {
    {
        SCOPED_TRACE("a routine that waits for the next frame");
        Fixture f;
        f.owner->StartRoutine(WaitFrames());
        EXPECT_EQ(f.Quiet(), 0);
    }
    {
        SCOPED_TRACE("a component that moves something in its update, until it stops");
        Fixture f;
        auto& slider = f.object->AddComponent<Slider>();
        EXPECT_EQ(f.Quiet(), 0);
        // No frame runs between this and the next check, so the answer must come from the
        // component's present state.
        slider.sliding = false;
        EXPECT_DOUBLE_EQ(f.Quiet(), limit);
    }
    {
        SCOPED_TRACE("a tap not yet delivered");
        Fixture f;
        // No frame follows, so the tap is still queued when the step is asked for.
        f.game.engine().input().Tap({10, 10});
        EXPECT_EQ(f.Quiet(), 0);
    }
    {
        SCOPED_TRACE("a hook with work every frame, or one that knows when it has some");
        Fixture f;
        // Added without a function that tells when it has work, so it counts as busy in every
        // frame.
        const int every = f.game.engine().AddFrameHook(engine::FrameHook::BeforeUpdate, [] {});
        EXPECT_EQ(f.Quiet(), 0);
        // Left in place, this hook would hold the answer at 0 and hide the 0.125 of the next one.
        f.game.engine().RemoveFrameHook(every);
        // The last function gives the seconds until the hook next has work. Here 0.125 is sooner
        // than the limit of 1, so it decides the step.
        f.game.engine().AddFrameHook(
            engine::FrameHook::BeforeUpdate, [] {}, [] { return 0.125; });
        EXPECT_DOUBLE_EQ(f.Quiet(), 0.125);
    }
}

TEST(QuietSeconds, AnAnimationKeepsFramesShortWhileItMoves) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // Three kinds of state: Slide moves for 0.5 s and stops, Spin repeats its 1 s turn, and Still
    // has a single key and so nothing to move between.
    controller->AddState("Slide", 0.5f)
        .Track(engine::AnimationTrack::ForPosition("", {{0, {0, 0}}, {0.5f, {100, 0}}}));
    controller->AddState("Spin", 1, true).Track(engine::AnimationTrack::ForRotation("", {{0, 0}, {1, 360}}));
    controller->AddState("Still", 1).Track(engine::AnimationTrack::ForPosition("", {{0, {0, 0}}}));
    controller->AddParameter("spin", engine::AnimatorController::ParameterType::Trigger);
    controller->AddTransition("Slide", "Spin", {engine::AnimatorController::Condition::TriggerSet("spin")});

    Fixture f;
    // No state is asked for, yet the check after the next frame expects Slide to be playing.
    auto& animator = f.object->AddComponent<engine::Animator>(controller);
    f.game.Frame();
    EXPECT_EQ(f.Quiet(), 0) << "sliding";
    // 0.6 s is past the 0.5 s of Slide, so its position no longer changes.
    f.game.Advance(0.6);
    EXPECT_DOUBLE_EQ(f.Quiet(), limit) << "slid to its end";
    animator.SetTrigger("spin");
    // The trigger is set but no frame has taken the transition yet. A long step here would delay
    // it.
    EXPECT_EQ(f.Quiet(), 0) << "a transition is ready";
    // Three times the length of Spin, enough to tell a repeating state from one that ends.
    f.game.Advance(3);
    EXPECT_EQ(f.Quiet(), 0) << "spinning, for ever";
    animator.Play("Still");
    f.game.Frame();
    f.game.Frame();
    EXPECT_DOUBLE_EQ(f.Quiet(), limit) << "a hold";
}

}  // namespace
