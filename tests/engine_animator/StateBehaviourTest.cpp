/*
 * Steps small state machines through fixed time and checks when their behaviours are told of
 * entry, update and exit. A test builds a controller, attaches it with AddAnimator and advances
 * the scene with Run or engine().Step. Recorder behaviours append to the fixture's journal, which
 * Sequence and Count read back; two tests use a local behaviour that counts its actions instead.
 * The first step enters the start state without updating it.
 */
#include "platform/engine/StateBehaviour.h"

#include "AnimatorScene.h"

namespace animator_test {
namespace {

class StateBehaviourTest : public AnimatorScene {};

// Exact in binary floating point, so a state of 0.5 s reaches a normalized time of exactly 1 on
// its second update.
constexpr double step = 0.25;

// Step 1 enters A. Step 2 updates it at 0.25 / 0.5 = 0.5; step 3 updates it at 1, exits it and
// enters B. Step 4 updates B at 0.25 / 1 = 0.25.
TEST_F(StateBehaviourTest, EnterUpdateAndExitInFrameOrder) {
    auto controller = std::make_shared<Controller>();
    controller->AddState("A", 0.5f).Behaviour<Recorder>(journal);
    controller->AddState("B", 1, true).Behaviour<Recorder>(journal);
    controller->AddTransition("A", "B", {}, Controller::atEnd);
    AddAnimator(root(), controller);

    Run(4, step);
    EXPECT_EQ(Sequence(), "enter A, update A, update A, exit A, enter B, update B");
    ASSERT_EQ(journal->size(), 6u);
    EXPECT_FLOAT_EQ((*journal)[0].normalizedTime, 0);
    EXPECT_FLOAT_EQ((*journal)[0].length, 0.5f);
    EXPECT_FLOAT_EQ((*journal)[1].normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ((*journal)[2].normalizedTime, 1);
    EXPECT_FLOAT_EQ((*journal)[5].normalizedTime, 0.25f);
}

// A loop is no exit and new entry: normalized time runs on past 1 instead of wrapping. Nine
// updates make 2.25 s, which over 0.5 s gives 4.5.
TEST_F(StateBehaviourTest, LoopingStateIsEnteredOnceAndUpdatedEveryFrame) {
    auto controller = std::make_shared<Controller>();
    controller->AddParameter("stop", Type::Trigger);
    controller->AddState("Spin", 0.5f, true).Behaviour<Recorder>(journal);
    controller->AddState("Rest", 1);
    controller->AddTransition("Spin", "Rest", {Condition::TriggerSet("stop")});
    auto& animator = AddAnimator(root(), controller);

    Run(1 + 9, step);  // four and a half turns
    EXPECT_EQ(Count("enter", "Spin"), 1);
    EXPECT_EQ(Count("update", "Spin"), 9);
    EXPECT_EQ(Count("exit", "Spin"), 0);
    EXPECT_FLOAT_EQ(journal->back().normalizedTime, 4.5f);
    EXPECT_FALSE(animator.Finished());

    animator.SetTrigger("stop");
    Run(3, step);
    EXPECT_EQ(Count("exit", "Spin"), 1);
    EXPECT_EQ(Count("enter", "Spin"), 1);
}

// A transition to the same state does count as leaving it. Six updates fill three plays, and the
// step that ends the third already enters a fourth, so the journal closes on an entry.
TEST_F(StateBehaviourTest, StateReenteredFromItselfPairsEveryEntryWithAnExit) {
    auto controller = std::make_shared<Controller>();
    controller->AddState("Pulse", 0.5f).Behaviour<Recorder>(journal);
    controller->AddTransition("Pulse", "Pulse", {}, Controller::atEnd);
    AddAnimator(root(), controller);

    Run(1 + 6, step);  // three plays of half a second
    EXPECT_EQ(Sequence(),
              "enter Pulse, update Pulse, update Pulse, exit Pulse, enter Pulse, update Pulse, update Pulse, "
              "exit Pulse, enter Pulse, update Pulse, update Pulse, exit Pulse, enter Pulse");
    for (const Call& call : *journal)
        if (call.what == "enter") {
            EXPECT_FLOAT_EQ(call.normalizedTime, 0);
        }
}

// Both animators share one controller, yet done_ must belong to one animator alone, or an entry of
// one would reset the other's flag.
TEST_F(StateBehaviourTest, EachAnimatorHasItsOwnBehaviours) {
    // A behaviour that acts once per entry, as the game's watchers do.
    class Once : public engine::StateBehaviour {
    public:
        explicit Once(std::shared_ptr<int> acted) : acted_(std::move(acted)) {}
        void OnStateEnter(engine::Animator&, const engine::StateInfo&) override { done_ = false; }
        void OnStateUpdate(engine::Animator&, const engine::StateInfo& state) override {
            // Updates may go on after the end, so done_ limits the count to one per entry.
            if (done_ || state.normalizedTime < 1) return;
            done_ = true;
            ++*acted_;
        }

    private:
        std::shared_ptr<int> acted_;
        bool done_ = false;
    };
    auto acted = std::make_shared<int>(0);
    auto controller = std::make_shared<Controller>();
    controller->AddState("Close", 0.5f).Behaviour<Once>(acted);
    auto& first = AddAnimator(root().AddChild("First"), controller);
    Run(2, step);
    AddAnimator(root().AddChild("Second"), controller);

    Run(8, step);
    EXPECT_EQ(*acted, 2) << "the first one's state is done; the second one's own behaviour still acts";

    // Switching off and on enters First's state again and clears its done_; Second stays done, so
    // the count rises by one.
    first.SetEnabled(false);
    first.SetEnabled(true);
    Run(8, step);
    EXPECT_EQ(*acted, 3);
}

// Close ends after 30 frames and its transition fires in that frame. Without an update at the end
// before the exit, the count would stay 0.
TEST_F(StateBehaviourTest, AStateLeftAtItsEndIsUpdatedAtItsEndFirst) {
    // Watches the game clock as the game's watchers do: acts once the state's length has passed.
    class ClockWatcher : public engine::StateBehaviour {
    public:
        explicit ClockWatcher(std::shared_ptr<int> acted) : acted_(std::move(acted)) {}
        void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override {
            entryTime_ = animator.object().engine().time().time();
            length_ = state.length;
        }
        void OnStateUpdate(engine::Animator& animator, const engine::StateInfo&) override {
            // The slack of 0.01 s absorbs rounding but is shorter than a frame: 29 frames give
            // 0.483, below 0.49, and 30 give 0.5.
            if (animator.object().engine().time().time() - entryTime_ >= length_ - 0.01) ++*acted_;
        }

    private:
        std::shared_ptr<int> acted_;
        double entryTime_ = 0;
        float length_ = 0;
    };
    auto acted = std::make_shared<int>(0);
    auto controller = std::make_shared<Controller>();
    controller->AddState("Close", 0.5f).Behaviour<ClockWatcher>(acted);
    controller->AddState("Idle", 1, true);
    controller->AddTransition("Close", "Idle", {}, Controller::atEnd);
    auto& animator = AddAnimator(root(), controller);

    Run(40, 1.0 / 60);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(*acted, 1);
}

// Neither transition waits for an end, so Shake lasts until its parameter is 0 again. The reset
// made in the update at time 1 is seen by the transition check of the same step.
TEST_F(StateBehaviourTest, UpdateCanEndTheStateThroughAParameter) {
    // The shake of a wrong answer: the state resets its own parameter once it has played.
    auto controller = std::make_shared<Controller>();
    controller->AddParameter("shake", Type::Int);
    controller->AddState("Idle", 1, true);
    controller->AddState("Shake", 0.5f)
        .Behaviour<Recorder>(journal, [](engine::Animator& animator, const Call& call) {
            if (call.what == "update" && call.normalizedTime >= 1) animator.SetInteger("shake", 0);
        });
    controller->AddTransition("Idle", "Shake", {Condition::IntEquals("shake", 1)});
    controller->AddTransition("Shake", "Idle", {Condition::IntEquals("shake", 0)});
    auto& animator = AddAnimator(root(), controller);

    engine().Step(step);
    animator.SetInteger("shake", 1);
    Run(2, step);
    EXPECT_EQ(animator.CurrentStateName(), "Shake");
    engine().Step(step);
    EXPECT_EQ(animator.GetInteger("shake"), 0);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    // The second shake takes three steps: entry, update at 0.5, update at 1 with the exit. The
    // fourth shows that it does not start again.
    animator.SetInteger("shake", 1);
    Run(4, step);
    EXPECT_EQ(Count("enter", "Shake"), 2);
    EXPECT_EQ(Count("exit", "Shake"), 2);
}

// The exit follows the update that switches the animator off, and the three steps left over add
// nothing to the journal.
TEST_F(StateBehaviourTest, SwitchingTheAnimatorOffFromUpdateExitsAfterTheUpdateAndKeepsThePose) {
    auto controller = std::make_shared<Controller>();
    controller->AddState("Entry", 0.5f)
        .Track(engine::AnimationTrack::ForPosition("", {{0, {0, 0}}, {0.5f, {0, 300}}}))
        .Behaviour<Recorder>(journal, [](engine::Animator& animator, const Call& call) {
            if (call.what == "update" && call.normalizedTime >= 1) animator.SetEnabled(false);
        });
    auto& animator = AddAnimator(root(), controller);

    Run(6, step);
    EXPECT_FALSE(animator.enabled());
    EXPECT_EQ(Sequence(), "enter Entry, update Entry, update Entry, exit Entry");
    EXPECT_FLOAT_EQ(root().rect().anchoredPosition.y, 300);
}

// Switching off in the middle of a transition cancels its second half: Next is not entered, and
// Close is not exited twice.
TEST_F(StateBehaviourTest, SwitchingTheAnimatorOffFromExitIsSafe) {
    auto controller = std::make_shared<Controller>();
    controller->AddState("Close", 0.5f)
        .Behaviour<Recorder>(journal, [](engine::Animator& animator, const Call& call) {
            if (call.what == "exit") animator.SetEnabled(false);
        });
    controller->AddState("Next", 1).Behaviour<Recorder>(journal);
    controller->AddTransition("Close", "Next", {}, Controller::atEnd);
    auto& animator = AddAnimator(root(), controller);

    Run(6, step);
    EXPECT_FALSE(animator.enabled());
    EXPECT_EQ(Sequence(), "enter Close, update Close, update Close, exit Close");

    // Switched on again, the animator starts over at Close instead of going on to Next.
    animator.SetEnabled(true);
    engine().Step(step);
    EXPECT_EQ(animator.CurrentStateName(), "Close");
    EXPECT_EQ(Count("enter", "Close"), 2);
    EXPECT_EQ(Count("exit", "Close"), 1);
}

// The first update already destroys the object; the exit must still be told once, and no later
// step may update the state.
TEST_F(StateBehaviourTest, DestroyingTheObjectFromUpdateIsSafe) {
    auto controller = std::make_shared<Controller>();
    controller->AddState("Throw", 0.5f)
        .Behaviour<Recorder>(journal, [](engine::Animator& animator, const Call& call) {
            if (call.what == "update") animator.object().Destroy();
        });
    AddAnimator(root().AddChild("Card"), controller);

    Run(4, step);
    EXPECT_EQ(Sequence(), "enter Throw, update Throw, exit Throw");
    EXPECT_EQ(root().Find("Card"), nullptr);
}

// Start gets its exit without an update. Other is entered in step 2 and updated in step 3; entered
// in step 1, it would have been updated twice.
TEST_F(StateBehaviourTest, PlayFromEnterStartsTheOtherStateNextFrame) {
    auto controller = std::make_shared<Controller>();
    controller->AddState("Start", 1)
        .Behaviour<Recorder>(journal, [](engine::Animator& animator, const Call& call) {
            if (call.what == "enter") animator.Play("Other");
        });
    controller->AddState("Other", 1).Behaviour<Recorder>(journal);
    auto& animator = AddAnimator(root(), controller);

    Run(3, step);
    EXPECT_EQ(animator.CurrentStateName(), "Other");
    EXPECT_EQ(Sequence(), "enter Start, exit Start, enter Other, update Other");
}

}  // namespace
}  // namespace animator_test
