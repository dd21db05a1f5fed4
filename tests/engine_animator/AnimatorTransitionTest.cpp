/*
 * Checks when an animator changes state and which controller descriptions are refused. Most tests
 * build a small controller, attach it to an object, set parameters and step the engine until the
 * current state should or should not have changed. Parameters set between steps are looked at by
 * the next step, while a direct jump to a state takes effect at once. Mistakes in a description
 * raise a logic error from the call that makes them, before any animator exists.
 */
#include <stdexcept>

#include "AnimatorScene.h"

namespace animator_test {
namespace {

class AnimatorTransitionTest : public AnimatorScene {};

constexpr double step = 0.25;

// One kind of condition on a parameter named "p". The type has to match the condition, and the two
// functions set the parameter to either side of it.
struct ConditionCase {
    const char* name;
    Type type;
    Condition condition;
    std::function<void(engine::Animator&)> fallShort;  // leaves the condition false
    std::function<void(engine::Animator&)> meet;       // makes it true
};

TEST_F(AnimatorTransitionTest, EachKindOfConditionFiresOnlyWhenItHolds) {
    // The failing values sit on the threshold where there is one: 2 is not greater than 2, and 0.5
    // is neither greater nor less than 0.5.
    const ConditionCase cases[] = {
        {"bool true", Type::Bool, Condition::BoolIs("p", true), [](auto& a) { a.SetBool("p", false); },
         [](auto& a) { a.SetBool("p", true); }},
        {"bool false", Type::Bool, Condition::BoolIs("p", false), [](auto& a) { a.SetBool("p", true); },
         [](auto& a) { a.SetBool("p", false); }},
        {"int equals", Type::Int, Condition::IntEquals("p", 2), [](auto& a) { a.SetInteger("p", 3); },
         [](auto& a) { a.SetInteger("p", 2); }},
        {"int greater", Type::Int, Condition::IntGreater("p", 2), [](auto& a) { a.SetInteger("p", 2); },
         [](auto& a) { a.SetInteger("p", 3); }},
        {"int less", Type::Int, Condition::IntLess("p", 0), [](auto& a) { a.SetInteger("p", 0); },
         [](auto& a) { a.SetInteger("p", -1); }},
        {"float greater", Type::Float, Condition::FloatGreater("p", 0.5f),
         [](auto& a) { a.SetFloat("p", 0.5f); }, [](auto& a) { a.SetFloat("p", 0.75f); }},
        {"float less", Type::Float, Condition::FloatLess("p", 0.5f), [](auto& a) { a.SetFloat("p", 0.5f); },
         [](auto& a) { a.SetFloat("p", 0.25f); }},
        {"trigger", Type::Trigger, Condition::TriggerSet("p"), [](auto& a) { a.ResetTrigger("p"); },
         [](auto& a) { a.SetTrigger("p"); }},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto controller = std::make_shared<Controller>();
        controller->AddParameter("p", c.type);
        controller->AddState("Idle", 1, true);
        controller->AddState("Go", 1, true);
        controller->AddTransition("Idle", "Go", {c.condition});
        // Each case has its own controller and object, so the animators of earlier cases run on
        // without touching this one.
        auto& animator = AddAnimator(root().AddChild(c.name), controller);

        // Enters the idle state before the parameter is set. In the "bool false" case the
        // condition already holds here, because an unset bool reads as false, so the entering
        // frame must not take a transition.
        engine().Step(step);
        c.fallShort(animator);
        Run(3, step);
        EXPECT_EQ(animator.CurrentStateName(), "Idle");
        c.meet(animator);
        engine().Step(step);
        EXPECT_EQ(animator.CurrentStateName(), "Go");
    }
}

// The bool alone holds for two frames without effect; the change comes with the first step after
// the number also passes 1.
TEST_F(AnimatorTransitionTest, AllConditionsOfATransitionMustHold) {
    auto controller = std::make_shared<Controller>();
    controller->AddParameter("ready", Type::Bool);
    controller->AddParameter("level", Type::Int);
    controller->AddState("Idle", 1, true);
    controller->AddState("Go", 1, true);
    controller->AddTransition("Idle", "Go",
                              {Condition::BoolIs("ready", true), Condition::IntGreater("level", 1)});
    auto& animator = AddAnimator(root(), controller);

    animator.SetBool("ready", true);
    Run(2, step);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetInteger("level", 2);
    engine().Step(step);
    EXPECT_EQ(animator.CurrentStateName(), "Go");
}

TEST_F(AnimatorTransitionTest, ExitTimeWaitsForTheStateToPlayOut) {
    auto controller = std::make_shared<Controller>();
    controller->AddParameter("go", Type::Bool);
    controller->AddState("Intro", 1);
    controller->AddState("Half", 2);
    controller->AddState("End", 1);
    controller->AddTransition("Intro", "Half", {}, Controller::atEnd);
    // The exit time is a share of the state's length, not seconds: 0.5 of 2 s is reached after 1
    // s.
    controller->AddTransition("Half", "End", {Condition::BoolIs("go", true)}, 0.5f);
    auto& animator = AddAnimator(root(), controller);
    animator.SetBool("go", true);

    // Frame times of 0.1 s add up to a hair under 1 s after ten frames.
    Run(1 + 9, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "Intro");
    EXPECT_FALSE(animator.Finished());
    // The tenth step of 0.1 s must count as the end of the 1 s state although the sum falls just
    // short, so the comparison has to allow for rounding.
    engine().Step(0.1);
    EXPECT_EQ(animator.CurrentStateName(), "Half");

    // Its condition holds all along, but the transition waits for half of the 2 s.
    Run(3, step);
    EXPECT_EQ(animator.CurrentStateName(), "Half");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.375f);
    engine().Step(step);
    EXPECT_EQ(animator.CurrentStateName(), "End");
}

TEST_F(AnimatorTransitionTest, TriggerIsConsumedByTheTransitionItFires) {
    auto controller = std::make_shared<Controller>();
    controller->AddParameter("pulse", Type::Trigger);
    controller->AddParameter("unused", Type::Trigger);
    controller->AddState("Idle", 1, true);
    controller->AddState("Pulse", 0.5f);
    controller->AddTransition("Idle", "Pulse", {Condition::TriggerSet("pulse")});
    controller->AddTransition("Pulse", "Idle", {}, Controller::atEnd);
    auto& animator = AddAnimator(root(), controller);

    engine().Step(step);
    animator.SetTrigger("pulse");
    animator.SetTrigger("unused");
    engine().Step(step);
    EXPECT_EQ(animator.CurrentStateName(), "Pulse");
    // Firing clears the trigger that was tested and leaves the other one alone.
    EXPECT_FALSE(animator.GetTrigger("pulse"));
    EXPECT_TRUE(animator.GetTrigger("unused")) << "a trigger no transition tests stays set";

    // Two steps play out the 0.5 s state and lead back to idle. The four frames after that would
    // show a second pulse if the trigger had stayed set.
    Run(2, step);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    Run(4, step);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "one trigger, one pulse";
}

// The bool stays true for all five frames, so the any-state condition keeps holding while its own
// target is playing. Entering that state again would show up as a second enter call and an exit.
TEST_F(AnimatorTransitionTest, AnyStateTransitionsComeFirstAndDoNotReenterTheirTarget) {
    auto controller = std::make_shared<Controller>();
    controller->AddParameter("hit", Type::Bool);
    controller->AddState("Idle", 1, true);
    controller->AddState("Walk", 1, true);
    controller->AddState("Hurt", 1, true).Behaviour<Recorder>(journal);
    controller->AddTransition("Idle", "Walk", {Condition::BoolIs("hit", true)});
    controller->AddTransitionFromAnyState("Hurt", {Condition::BoolIs("hit", true)});
    auto& animator = AddAnimator(root(), controller);

    engine().Step(step);
    animator.SetBool("hit", true);
    Run(5, step);
    EXPECT_EQ(animator.CurrentStateName(), "Hurt");
    EXPECT_EQ(Count("enter", "Hurt"), 1);
    EXPECT_EQ(Count("exit", "Hurt"), 0);
}

TEST_F(AnimatorTransitionTest, PlayJumpsToAStateFromItsStart) {
    auto controller = std::make_shared<Controller>();
    controller->AddState("Idle", 1, true);
    controller->AddState("Wave", 1).Track(engine::AnimationTrack::ForRotation("", {{0, 0}, {1, 40}}));
    auto& animator = AddAnimator(root(), controller);

    Run(3, step);
    // The state changes within the call, without waiting for a frame and without a transition
    // being described.
    animator.Play("Wave");
    EXPECT_EQ(animator.CurrentStateName(), "Wave");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0);
    // The frame after the jump plays the start of the state, and two steps then reach 0.5 s, half
    // of the 40 degrees. Three more pass the end at 1 s.
    Run(1 + 2, step);
    EXPECT_FLOAT_EQ(root().rect().rotation, 20);
    Run(3, step);
    EXPECT_TRUE(animator.Finished());

    // An unknown name is ignored and the current state goes on.
    animator.Play("NoSuchState");
    EXPECT_EQ(animator.CurrentStateName(), "Wave");
}

// A setter that does not match both the name and the type of a parameter changes nothing and does
// not throw. A getter that does not match returns 0 or false. This is more lenient than the
// controller's description, where such names are errors.
TEST_F(AnimatorTransitionTest, ParametersOfAnotherNameOrTypeAreLeftAlone) {
    auto controller = std::make_shared<Controller>();
    controller->AddParameter("shake", Type::Int);
    controller->AddParameter("up", Type::Bool);
    controller->AddState("Idle", 1, true);
    auto& animator = AddAnimator(root(), controller);

    animator.SetInteger("shake", 3);
    animator.SetBool("shake", true);
    animator.SetFloat("shake", 9);
    animator.SetInteger("missing", 1);
    animator.SetTrigger("up");
    EXPECT_EQ(animator.GetInteger("shake"), 3);
    EXPECT_FALSE(animator.GetBool("up"));
    EXPECT_EQ(animator.GetInteger("missing"), 0);
    EXPECT_FALSE(animator.GetBool("shake"));
}

// Needs no engine, since the controller checks each name, type and length as it is added.
TEST(AnimatorControllerDescription, NamesThatDoNotExistFailWhenBuilt) {
    struct Case {
        const char* name;
        std::function<void(Controller&)> add;
    };
    const Case cases[] = {
        {"unknown source", [](Controller& c) { c.AddTransition("Nowhere", "B", {}, 1.f); }},
        {"unknown target",
         [](Controller& c) { c.AddTransitionFromAnyState("Nowhere", {Condition::TriggerSet("t")}); }},
        {"unknown parameter",
         [](Controller& c) { c.AddTransition("A", "B", {Condition::BoolIs("missing", true)}); }},
        {"parameter of another type",
         [](Controller& c) { c.AddTransition("A", "B", {Condition::IntEquals("t", 1)}); }},
        {"neither condition nor exit time", [](Controller& c) { c.AddTransition("A", "B", {}); }},
        {"state twice", [](Controller& c) { c.AddState("A", 1); }},
        {"parameter twice", [](Controller& c) { c.AddParameter("t", Type::Bool); }},
        {"negative length", [](Controller& c) { c.AddState("C", -1); }},
        {"unknown default", [](Controller& c) { c.SetDefaultState("Nowhere"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new controller for every case, with one trigger and two states, so the call under test
        // is the only one that can fail. The valid setup stays outside the expectation, where an
        // unexpected throw would not be mistaken for the wanted one.
        Controller controller;
        controller.AddParameter("t", Type::Trigger);
        controller.AddState("A", 1);
        controller.AddState("B", 1);
        EXPECT_THROW(c.add(controller), std::logic_error);
    }
}

// An empty controller can be created; the error comes when an animator is attached to it, because
// there is no state to start in.
TEST_F(AnimatorTransitionTest, AControllerWithoutStatesCannotBePlayed) {
    EXPECT_THROW(AddAnimator(root(), std::make_shared<Controller>()), std::logic_error);
}

}  // namespace
}  // namespace animator_test
