/*
 * Plays keyed tracks through an animator on real scene objects and checks the values they write at
 * chosen times. Each test describes a state with tracks, attaches an animator to the root object
 * and steps the engine by a quarter of a second. A track names its target by a path below the
 * animator's object, and an empty path means that object itself. The entering frame adds no time,
 * so frame counts are written as one plus the steps that do.
 */
#include "platform/engine/AnimationTrack.h"

#include <stdexcept>

#include "AnimatorScene.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"

namespace animator_test {
namespace {

using engine::AnimationTrack;
using engine::Color;
using engine::Vec2;

class AnimationTrackTest : public AnimatorScene {};

// The first frame of a state writes its pose at time 0; each later frame advances by the step.
constexpr double step = 0.25;

// Each track runs on its own keys. At 0.75 s the position is three quarters of the way to its key
// at 1 s, the scale has held (2, 3) since 0.5 s, and the rotation is halfway from 0 to 90. Before
// 0.5 s the rotation keeps the value of its first key.
TEST_F(AnimationTrackTest, TransformTracksInterpolateAndHoldAfterTheLastKey) {
    auto& child = root().AddChild("Child");
    auto& grandchild = child.AddChild("Leaf");
    auto controller = std::make_shared<Controller>();
    controller
        ->AddState("Move", 2)
        // Keys given out of order are played in time order.
        .Track(AnimationTrack::ForPosition("", {{1, {100, -50}}, {0, {0, 0}}}))
        .Track(AnimationTrack::ForScale("Child", {{0, {1, 1}}, {0.5f, {2, 3}}}))
        .Track(AnimationTrack::ForRotation("Child/Leaf", {{0.5f, 0}, {1, 90}}));
    AddAnimator(root(), controller);

    struct Expected {
        double time;
        Vec2 position;
        Vec2 scale;
        float rotation;
    };
    const Expected table[] = {
        {0.00, {0, 0}, {1, 1}, 0},        {0.25, {25, -12.5f}, {1.5f, 2}, 0}, {0.50, {50, -25}, {2, 3}, 0},
        {0.75, {75, -37.5f}, {2, 3}, 45}, {1.00, {100, -50}, {2, 3}, 90},     {1.50, {100, -50}, {2, 3}, 90},
    };
    double time = 0;
    engine().Step(step);  // enters the state
    for (const Expected& e : table) {
        // Steps up to the time of the row, twice for the last one. A quarter is exact in binary,
        // so the sum meets each table time without drift.
        while (time < e.time) {
            engine().Step(step);
            time += step;
        }
        SCOPED_TRACE(testing::Message() << "at " << e.time << " s");
        EXPECT_FLOAT_EQ(root().rect().anchoredPosition.x, e.position.x);
        EXPECT_FLOAT_EQ(root().rect().anchoredPosition.y, e.position.y);
        EXPECT_FLOAT_EQ(child.rect().scale.x, e.scale.x);
        EXPECT_FLOAT_EQ(child.rect().scale.y, e.scale.y);
        EXPECT_FLOAT_EQ(grandchild.rect().rotation, e.rotation);
    }
}

TEST_F(AnimationTrackTest, ColourAndAlphaReachTheGraphicOfTheTarget) {
    auto& panel = root().AddChild("Panel");
    auto& image = panel.AddComponent<engine::Image>();
    auto& label = root().AddChild("Label");
    auto& text = label.AddComponent<engine::Text>();
    text.color = {0.2f, 0.4f, 0.6f, 1};
    auto controller = std::make_shared<Controller>();
    controller->AddState("Fade", 1)
        .Track(AnimationTrack::ForColor("Panel", {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0}}}))
        .Track(AnimationTrack::ForAlpha("Label", {{0, 1}, {1, 0}}));
    AddAnimator(root(), controller);

    // The entering frame plus two steps reach 0.5 s of the 1 s fade, so red falls to 0.5 while
    // blue rises to 0.5.
    Run(1 + 2, step);  // half way
    EXPECT_EQ(image.color, (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(text.color, (Color{0.2f, 0.4f, 0.6f, 0.5f})) << "alpha alone keeps the colour";
    // Goes on to 1.5 s, past the last key, where both tracks hold their final values.
    Run(4, step);
    EXPECT_EQ(image.color, (Color{0, 0, 1, 0}));
    EXPECT_FLOAT_EQ(text.color.a, 0);
}

TEST_F(AnimationTrackTest, ActiveStepsAtItsKeys) {
    auto& badge = root().AddChild("Badge");
    auto controller = std::make_shared<Controller>();
    controller->AddState("Blink", 1)
        .Track(AnimationTrack::ForActive("Badge", {{0, false}, {0.5f, true}, {1, false}}));
    AddAnimator(root(), controller);

    // A key takes effect at its own time and holds until the next one, with nothing in between:
    // true from 0.5 s, false again at 1 s.
    const bool expected[] = {false, false, true, true, false, false};  // at 0, 0.25, ... 1.25 s
    for (size_t i = 0; i < std::size(expected); ++i) {
        engine().Step(step);
        EXPECT_EQ(badge.activeSelf(), expected[i]) << "at " << i * step << " s";
    }
}

TEST_F(AnimationTrackTest, LoopingStateStartsItsTracksAgain) {
    auto controller = std::make_shared<Controller>();
    controller->AddState("Spin", 1, true).Track(AnimationTrack::ForRotation("", {{0, 0}, {1, 360}}));
    AddAnimator(root(), controller);

    Run(1 + 5, step);  // 1.25 s
    // 1.25 s into a loop of 1 s is 0.25 s into the second round, a quarter of 360.
    EXPECT_FLOAT_EQ(root().rect().rotation, 90);
}

// The scale track is added last, so it moves only if the two tracks that find nothing to write to
// leave the rest running.
TEST_F(AnimationTrackTest, MissingTargetsAreSkippedAndTheOtherTracksPlay) {
    auto& plain = root().AddChild("Plain");  // no graphic
    auto controller = std::make_shared<Controller>();
    controller->AddState("Show", 1)
        .Track(AnimationTrack::ForAlpha("Plain", {{0, 0}, {1, 1}}))
        .Track(AnimationTrack::ForPosition("Nowhere/Else", {{0, {0, 0}}, {1, {10, 10}}}))
        .Track(AnimationTrack::ForScale("Plain", {{0, {0, 0}}, {1, {1, 1}}}));
    AddAnimator(root(), controller);

    Run(1 + 2, step);
    EXPECT_FLOAT_EQ(plain.rect().scale.x, 0.5f);
}

TEST(AnimationTrack, NeedsKeys) {
    EXPECT_THROW(AnimationTrack::ForPosition("", {}), std::logic_error);
    EXPECT_THROW(AnimationTrack::ForActive("Child", {}), std::logic_error);
}

}  // namespace
}  // namespace animator_test
