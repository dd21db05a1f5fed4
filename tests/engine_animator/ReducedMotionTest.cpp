#include <memory>

#include "AnimatorScene.h"
#include "platform/engine/AnimationTrack.h"
#include "platform/engine/Animator.h"

namespace animator_test {
namespace {

using engine::AnimationTrack;

class ReducedMotion : public AnimatorScene {
protected:
    void SetUp() override { engine::Animator::reducedMotion = true; }
    void TearDown() override { engine::Animator::reducedMotion = false; }
};

// A moving state is at its end pose in the step it starts; a hold after it keeps its time; a
// loop plays as before.
TEST_F(ReducedMotion, MovementJumpsToItsEndHoldsAndLoopsKeepTheirTime) {
    auto& spinner = root().AddChild("Spinner");
    auto controller = std::make_shared<Controller>();
    controller->AddState("Grow", 0.3f).Track(AnimationTrack::ForScale("", {{0, {0, 0}}, {0.3f, {1, 1}}}));
    controller->AddState("Hold", 1).Track(AnimationTrack::ForScale("", {{0, {1, 1}}}));
    controller->AddState("Done", 0.1f);
    controller->AddTransition("Grow", "Hold", {}, Controller::atEnd);
    controller->AddTransition("Hold", "Done", {}, Controller::atEnd);
    auto& animator = AddAnimator(root(), controller);
    auto spin = std::make_shared<Controller>();
    spin->AddState("Spin", 1, true).Track(AnimationTrack::ForRotation("", {{0, 0}, {1, 360}}));
    AddAnimator(spinner, spin);

    engine().Step(0.1);  // enters both
    EXPECT_FLOAT_EQ(root().rect().scale.x, 1) << "grown in the step it starts";
    engine().Step(0.1);  // on to the hold
    EXPECT_EQ(animator.CurrentStateName(), "Hold");
    for (int i = 0; i < 5; ++i) engine().Step(0.1);
    EXPECT_EQ(animator.CurrentStateName(), "Hold") << "half a second into a one-second hold";
    for (int i = 0; i < 6; ++i) engine().Step(0.1);
    EXPECT_EQ(animator.CurrentStateName(), "Done");
    // Twelve steps of 0.1 s after the one that entered: 1.2 s into a one-second turn.
    EXPECT_NEAR(spinner.rect().rotation, 72, 0.05) << "the loop turns at its pace";
}

}  // namespace
}  // namespace animator_test
