/*
 * Checks when an animator starts, advances, stops and starts again as its speed, the game clock,
 * its enabled flag and the active state of its objects change. The fixture's controller plays a
 * rise once and then passes to a looping state, and a recorder on both states writes the enter,
 * update and exit calls into a shared journal. Tests step the engine, then compare the pose, the
 * state time and the journal. The first frame after a start only enters the state, so time begins
 * to count with the second.
 */
#include "platform/engine/Animator.h"

#include "AnimatorScene.h"

namespace animator_test {
namespace {

using engine::AnimationTrack;

constexpr double step = 0.25;

// A two-state animation: "Rise" moves the object up in a second, then "Hold" loops.
class AnimatorLifecycleTest : public AnimatorScene {
protected:
    // The body can already use the journal, which belongs to the base class, and the controller,
    // which is initialised where it is declared.
    AnimatorLifecycleTest() {
        controller->AddParameter("level", Type::Int);
        controller->AddState("Rise", 1)
            .Track(AnimationTrack::ForPosition("", {{0, {0, 0}}, {1, {0, -100}}}))
            .Behaviour<Recorder>(journal);
        controller->AddState("Hold", 1, true).Behaviour<Recorder>(journal);
        // With no conditions, the exit time alone decides: the change comes when the rise has
        // played to its end.
        controller->AddTransition("Rise", "Hold", {}, Controller::atEnd);
    }

    // The rise moves y from 0 to -100, so the sign is turned to read as a height from 0 to 100.
    float Height() { return -root().rect().anchoredPosition.y; }

    std::shared_ptr<Controller> controller = std::make_shared<Controller>();
};

TEST_F(AnimatorLifecycleTest, SpeedMultipliesTimeAndZeroFreezes) {
    auto& animator = AddAnimator(root(), controller);
    animator.speed = 2;
    // One entering frame and one step of 0.25 s at double speed give 0.5 s, half of the rise.
    Run(1 + 1, step);
    EXPECT_FLOAT_EQ(Height(), 50);

    animator.speed = 0;
    Run(4, step);
    EXPECT_FLOAT_EQ(Height(), 50);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);

    animator.speed = -1;
    Run(2, step);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f) << "time never runs backwards";

    // The remaining half is covered by a single doubled step, which shows that neither the zero
    // nor the negative speed moved the time.
    animator.speed = 2;
    Run(1, step);
    EXPECT_EQ(animator.CurrentStateName(), "Hold");
}

TEST_F(AnimatorLifecycleTest, FollowsTheScaledGameClock) {
    auto& animator = AddAnimator(root(), controller);
    engine().Step(step);
    engine().time().SetTimeScale(0);
    Run(4, step);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0);
    engine().time().SetTimeScale(0.5);
    // Four steps of 0.25 s at half scale add 0.5 s to a state still at 0.
    Run(4, step);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
}

TEST_F(AnimatorLifecycleTest, SwitchingOffKeepsThePoseAndSwitchingOnRestarts) {
    auto& animator = AddAnimator(root(), controller);
    animator.SetInteger("level", 4);
    // The entering frame and four steps finish the rise; the other two run in the looping state.
    Run(1 + 6, step);
    ASSERT_EQ(animator.CurrentStateName(), "Hold");

    animator.SetEnabled(false);
    // The exit call is made by switching off itself, with no frame in between.
    EXPECT_EQ(Count("exit", "Hold"), 1);
    Run(3, step);
    // The looping state has no tracks, so the end of the rise is still in place.
    EXPECT_FLOAT_EQ(Height(), 100);
    EXPECT_EQ(journal->size(), 10u) << "no calls while off";

    animator.SetEnabled(true);
    // The state and its time are reset at once, but the pose and the enter call wait for the next
    // frame.
    EXPECT_EQ(animator.CurrentStateName(), "Rise");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0);
    engine().Step(step);
    EXPECT_FLOAT_EQ(Height(), 0);
    EXPECT_EQ(Count("enter", "Rise"), 2);
    EXPECT_EQ(animator.GetInteger("level"), 4) << "parameters survive a restart";
}

TEST_F(AnimatorLifecycleTest, ReactivatingTheObjectRestarts) {
    auto& holder = root().AddChild("Holder");
    auto& animator = AddAnimator(holder, controller);
    Run(1 + 2, step);

    // The animator sits on a child, so its state must also end when an object above it is switched
    // off. The state name and time can still be read and keep their last values until the object
    // is shown and a frame has run.
    root().SetActive(false);
    EXPECT_EQ(Count("exit", "Rise"), 1);
    Run(4, step);
    EXPECT_EQ(animator.CurrentStateName(), "Rise");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f) << "nothing plays while inactive";

    root().SetActive(true);
    engine().Step(step);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0);
    EXPECT_EQ(Count("enter", "Rise"), 2);
}

TEST_F(AnimatorLifecycleTest, SwitchedOnWhileInactiveStartsWhenShown) {
    // A button's animation is replayed by hiding it, switching the animator on and showing it.
    auto& button = root().AddChild("Button");
    auto& animator = AddAnimator(button, controller);
    animator.SetEnabled(false);
    button.SetActive(false);
    animator.SetEnabled(true);
    Run(3, step);
    EXPECT_TRUE(journal->empty());

    button.SetActive(true);
    Run(1 + 2, step);
    EXPECT_EQ(Sequence(), "enter Rise, update Rise, update Rise");
}

TEST_F(AnimatorLifecycleTest, FinishedOnlyForAStateThatDoesNotLoop) {
    auto single = std::make_shared<Controller>();
    single->AddState("Once", 0.5f);
    auto looping = std::make_shared<Controller>();
    looping->AddState("Again", 0.5f, true);
    auto& once = AddAnimator(root().AddChild("Once"), single);
    auto& again = AddAnimator(root().AddChild("Again"), looping);

    Run(1 + 1, step);
    EXPECT_FALSE(once.Finished());
    engine().Step(step);
    EXPECT_TRUE(once.Finished());
    Run(4, step);
    EXPECT_TRUE(once.Finished());
    EXPECT_FALSE(again.Finished());
    // Six counted steps make 1.5 s, three rounds of 0.5 s: the time of a looping state keeps
    // growing instead of wrapping to 0.
    EXPECT_FLOAT_EQ(again.NormalizedTime(), 3);
}

TEST_F(AnimatorLifecycleTest, AnActiveTrackMayHideTheAnimatorsOwnObject) {
    auto hide = std::make_shared<Controller>();
    hide->AddState("Vanish", 0.5f)
        .Track(AnimationTrack::ForActive("", {{0, true}, {0.5f, false}}))
        .Behaviour<Recorder>(journal);
    auto& toast = root().AddChild("Toast");
    AddAnimator(toast, hide);

    // Frame 1 enters, frame 2 updates at 0.25 s, and frame 3 writes the key at 0.5 s, which hides
    // the object and brings the exit in place of an update. Frame 4 plays nothing.
    Run(4, step);
    EXPECT_FALSE(toast.activeSelf());
    EXPECT_EQ(Sequence(), "enter Vanish, update Vanish, exit Vanish")
        << "the pose is written before the update; hiding ends the state";

    // Showing the object restarts the state at time 0, where the first key is true, so it is not
    // hidden again by the old pose.
    toast.SetActive(true);
    engine().Step(step);
    EXPECT_TRUE(toast.activeSelf());
    EXPECT_EQ(Count("enter", "Vanish"), 2);
}

TEST_F(AnimatorLifecycleTest, ADefaultStateOtherThanTheFirst) {
    controller->SetDefaultState("Hold");
    auto& animator = AddAnimator(root(), controller);
    EXPECT_EQ(animator.CurrentStateName(), "Hold");
    engine().Step(step);
    EXPECT_EQ(Sequence(), "enter Hold");
}

}  // namespace
}  // namespace animator_test
