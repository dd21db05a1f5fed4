/*
 * Checks that a right-to-left screen is the mirror image of a left-to-right one, first in the
 * rectangles objects report and then in the pixels drawn. The direction is a static flag on
 * SceneObject, shared by every object, and each test sets it after building its Screen. Rectangles
 * follow the flag at once, with no new layout step, so the same object can be measured both ways.
 * On a canvas 1080 wide a rectangle at x with width w moves to 1080 - x - w, and its y stays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/media/Picture.h"
#include "render/RenderFixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::SceneObject;
using render_test::CountNot;
using render_test::Near;
using render_test::Rgb;
using render_test::Screen;
using Direction = SceneObject::Direction;

constexpr uint32_t black = 0x000000;

// Right to left, a scene's start is the right edge: every place is mirrored, sideways moves
// turn round, and a subtree pinned to left to right keeps its own order inside its mirrored place.
TEST(Mirror, RightToLeftPlacesEveryObjectFromTheRightEdge) {
    struct Case {
        const char* name;
        RectTransform rect;
        Rect leftToRight;
        Rect rightToLeft;
    };
    // Anchors at 0.2 and 0.5 of 1080 give x from 216 to 540. Mirrored, the left edge is 1080 - 216
    // - 324 = 540.
    RectTransform stretched = RectTransform::Fill();
    stretched.anchorMin = {0.2f, 0};
    stretched.anchorMax = {0.5f, 1};
    // Centred at 540 - 300, this one starts at x = 190. Right to left the offset of -300 counts
    // the other way, giving 540 + 300 - 50 = 790.
    RectTransform moved = RectTransform::At({0.5f, 0.5f}, {-300, 0}, {100, 100});
    const std::vector<Case> cases{
        {"at the start",
         RectTransform::At({0, 0}, {0, 0}, {100, 50}),
         {-50, -25, 100, 50},
         {1030, -25, 100, 50}},
        {"stretched over a part", stretched, {216, 0, 324, 1920}, {540, 0, 324, 1920}},
        {"moved towards the start", moved, {190, 910, 100, 100}, {790, 910, 100, 100}},
    };
    for (const Case& c : cases) {
        Screen screen;
        SceneObject& object = screen.canvas().AddChild("Object");
        object.rect() = c.rect;
        EXPECT_EQ(object.WorldRect(), c.leftToRight) << c.name;
        // The flag is not cleared at the end of a round, yet the next one expects left to right
        // first, so it has to be back to false once the next Screen is built.
        SceneObject::screensRightToLeft = true;
        EXPECT_EQ(object.WorldRect(), c.rightToLeft) << c.name;
        EXPECT_TRUE(object.LaysOutRightToLeft());
    }
    Screen screen;
    SceneObject::screensRightToLeft = true;
    SceneObject& row = Screen::Place(screen.canvas(), "Row", {100, 100, 300, 50});
    // Only the inside of the row is pinned. The row itself still goes to 1080 - 100 - 300 = 680,
    // and its first child stays at 680 where mirroring would put it at 880.
    row.SetDirection(Direction::LeftToRight);
    SceneObject& first = Screen::Place(row, "First", {0, 0, 100, 50});
    EXPECT_EQ(row.WorldRect(), (Rect{680, 100, 300, 50})) << "the row stands mirrored";
    EXPECT_EQ(first.WorldRect(), (Rect{680, 100, 100, 50})) << "its first child stays at its left";
    EXPECT_FALSE(first.LaysOutRightToLeft());
}

// Something flown across the screen (a reward heart) moves where it is sent, mirrored or not.
TEST(Mirror, AMoveOnTheCanvasLandsWhereItWasAimed) {
    for (bool rightToLeft : {false, true}) {
        Screen screen;
        SceneObject::screensRightToLeft = rightToLeft;
        SceneObject& parent = Screen::Place(screen.canvas(), "Panel", {100, 100, 400, 400});
        parent.rect().scale = {2, 2};
        SceneObject& heart = Screen::Place(parent, "Heart", {10, 10, 20, 20});
        const Rect before = heart.WorldRect();
        // AnchoredMove turns a move on the canvas into a change of the anchored position. The
        // parent's scale of 2 halves it, so (60, -30) becomes (30, -15), and right to left the
        // sideways part changes sign as well.
        heart.rect().anchoredPosition = heart.rect().anchoredPosition + heart.AnchoredMove({60, -30});
        const Rect after = heart.WorldRect();
        EXPECT_FLOAT_EQ(after.x - before.x, 60) << rightToLeft;
        EXPECT_FLOAT_EQ(after.y - before.y, -30) << rightToLeft;
    }
}

// What the renderer draws differently right to left: fills grow from the right, texts start at
// the right, pictures that point a way are mirrored, and turns go the other way.
TEST(Mirror, FillsTextsAndPointingPicturesTurnRound) {
    for (bool rightToLeft : {false, true}) {
        // Both directions run through the same checks, so the trace names the direction in a
        // failure message.
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        Screen screen;
        SceneObject::screensRightToLeft = rightToLeft;
        auto& bar = Screen::Panel(screen.canvas(), "Bar", {0, 100, 1080, 100}, engine::Color::Rgb(0xff0000));
        bar.fillMethod = engine::Image::FillMethod::Horizontal;
        bar.fillAmount = 0.25f;

        auto& label =
            Screen::Place(screen.canvas(), "Label", {0, 300, 1080, 100}).AddComponent<engine::Text>();
        label.text = "Trail";
        label.align = engine::TextAlign::Left;

        // A picture white on its left half, blue on its right half.
        auto arrow = engine::Picture::Solid(100, 100, 0xffffffff);
        for (int y = 0; y < 100; ++y)
            for (int x = 50; x < 100; ++x) {
                uint8_t* p = arrow->rgba.data() + (y * 100 + x) * 4;
                p[0] = 0, p[1] = 0, p[2] = 255;
            }
        // This picture and the one below are centred across the screen, so mirroring leaves their
        // places alone and only their contents can differ.
        auto& pointing =
            Screen::Place(screen.canvas(), "Back", {490, 500, 100, 100}).AddComponent<engine::Image>();
        pointing.picture = arrow;
        pointing.mirrorInRightToLeft = true;
        auto& still =
            Screen::Place(screen.canvas(), "Coin", {490, 700, 100, 100}).AddComponent<engine::Image>();
        still.picture = arrow;

        // A bar standing on the centre of the lower half, turned a twelfth clockwise.
        auto& turned =
            Screen::Place(screen.canvas(), "Thrown", {0, 0, 20, 400}).AddComponent<engine::Image>();
        turned.picture = engine::Picture::Solid(20, 400, 0x00ff00ff);
        turned.object().rect().pivot = {0.5f, 0.5f};
        turned.object().rect().anchoredPosition = {540, 1360};
        turned.object().rect().rotation = 30;

        auto picture = screen.Render();
        ASSERT_NE(picture, nullptr);
        // A quarter of the bar is 270 wide, and its middle lies 135 from the start edge: x = 135,
        // or 945 right to left.
        const int start = rightToLeft ? 1080 - 135 : 135, end = 1080 - start;
        EXPECT_TRUE(Near(Rgb(*picture, start, 150), 0xff0000)) << "the filled quarter is at the start";
        EXPECT_TRUE(Near(Rgb(*picture, end, 150), black));
        // The text must leave more than 100 pixels in the half where it starts and none in the
        // other, whatever the font's exact shapes.
        const int startHalf = rightToLeft ? 540 : 0;
        EXPECT_GT(CountNot(*picture, black, startHalf, 300, startHalf + 540, 400), 100)
            << "the text at the start";
        EXPECT_EQ(CountNot(*picture, black, 540 - startHalf, 300, 1080 - startHalf, 400), 0);
        // The probe is 20 pixels in from the picture's left edge. Unmirrored it meets the white
        // half, mirrored the blue one.
        EXPECT_TRUE(Near(Rgb(*picture, 510, 550), rightToLeft ? 0x0000ff : 0xffffff)) << "the back arrow";
        EXPECT_TRUE(Near(Rgb(*picture, 510, 750), 0xffffff)) << "a picture that points nowhere";
        // The bar reaches 200 from its centre, and the probe sits at 180 along it: 180 * sin 30° =
        // 90 sideways and 180 * cos 30°, about 156, upwards. The turn goes the other way right to
        // left, so the point mirrored across the centre must be black.
        const int topEnd = rightToLeft ? 540 - 90 : 540 + 90;
        EXPECT_TRUE(Near(Rgb(*picture, topEnd, 1360 - 156), 0x00ff00)) << "the turn, mirrored";
        EXPECT_TRUE(Near(Rgb(*picture, 1080 - topEnd, 1360 - 156), black));
    }
}

}  // namespace
