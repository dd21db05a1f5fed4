/*
 * Builds a screen through the fixture, puts one or two objects on its canvas, renders it once and
 * judges the result by counting pixels that are not black in chosen rectangles. Nothing inside the
 * layout or the renderer is looked at, only what reaches the picture. Both sides of the text bound
 * are covered, and so is a picture past the texture bound.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/media/Picture.h"
#include "platform/render/Renderer.h"
#include "render/RenderFixture.h"

namespace {

using render_test::CountNot;
using render_test::Screen;

// The background of an empty screen: a region counts as empty when all its pixels have this value.
constexpr uint32_t black = 0x000000;

std::string HugeText() {
    std::string text;
    for (int i = 0; i < 65536; ++i) text += "Wor ";  // 256 KB
    return text;
}

// A text far larger than the screen is cut to its beginning and drawn inside its box.
TEST(RenderLimits, AHugeTextDrawsInsideItsBox) {
    struct Case {
        const char* what;
        bool wrap;
        bool bestFit;
        engine::TextAlign align;
        engine::TextVerticalAlign verticalAlign;
    };
    const Case cases[] = {
        {"wrapped, centred", true, false, engine::TextAlign::Center, engine::TextVerticalAlign::Middle},
        {"wrapped, at the bottom right", true, false, engine::TextAlign::Right,
         engine::TextVerticalAlign::Bottom},
        {"best fit", true, true, engine::TextAlign::Center, engine::TextVerticalAlign::Middle},
        {"one line, not wrapped", false, false, engine::TextAlign::Center, engine::TextVerticalAlign::Middle},
    };
    const engine::Rect box{200, 600, 600, 300};
    const std::string huge = HugeText();
    // Each case gets a screen of its own, so pixels from one case can't be counted in the next.
    for (const Case& c : cases) {
        Screen screen;
        auto& text = Screen::Place(screen.canvas(), "Question", box).AddComponent<engine::Text>();
        text.text = huge;
        text.fontSize = 48;
        text.minFontSize = 30;
        text.wrap = c.wrap;
        text.bestFit = c.bestFit;
        text.align = c.align;
        text.verticalAlign = c.verticalAlign;
        auto picture = screen.Render();
        ASSERT_NE(picture, nullptr) << c.what;
        // The edges of box, which holds x, y, width and height: 200 + 600 = 800 and 600 + 300 =
        // 900.
        const int x0 = 200, y0 = 600, x1 = 800, y1 = 900;
        EXPECT_GT(CountNot(*picture, black, x0, y0, x1, y1), 1000) << c.what << ": the text shows";
        // Four strips that don't overlap cover all of the 1080x1920 screen outside the box, so one
        // stray pixel fails the case.
        EXPECT_EQ(CountNot(*picture, black, 0, 0, 1080, y0), 0) << c.what << ": above the box";
        EXPECT_EQ(CountNot(*picture, black, 0, y1, 1080, 1920), 0) << c.what << ": below the box";
        EXPECT_EQ(CountNot(*picture, black, 0, y0, x0, y1), 0) << c.what << ": left of the box";
        EXPECT_EQ(CountNot(*picture, black, x1, y0, 1080, y1), 0) << c.what << ": right of the box";
    }
}

// A text that overflows its box a little is drawn whole, as before: only blocks beyond the bound
// are cut.
TEST(RenderLimits, ATextSlightlyTallerThanItsBoxStillOverflowsIt) {
    Screen screen;
    // The box ends at y = 600 + 60 = 660, too low for three lines of size 48, so the text must
    // show both above 600 and below 660.
    auto& text = Screen::Place(screen.canvas(), "Label", {200, 600, 600, 60}).AddComponent<engine::Text>();
    text.text = "One line\nand a second one\nand a third";
    text.fontSize = 48;
    auto picture = screen.Render();
    EXPECT_GT(CountNot(*picture, black, 200, 0, 800, 600), 0);
    EXPECT_GT(CountNot(*picture, black, 200, 660, 800, 1920), 0);
}

// A picture wider than any texture may be is skipped, and the rest of the screen still draws.
TEST(RenderLimits, APictureBeyondTheTextureBoundIsSkipped) {
    Screen screen;
    auto& wide = Screen::Panel(screen.canvas(), "Wide", {0, 0, 1080, 200}, engine::Color{1, 1, 1, 1});
    // One pixel past the bound in width and only 2 high, which keeps the picture small. It is
    // white, so drawing it would leave pixels that are not black.
    wide.picture = engine::Picture::Solid(engine::Renderer::maxTextureSide + 1, 2, 0xffffffff);
    Screen::Panel(screen.canvas(), "Panel", {0, 1000, 1080, 200}, engine::Color{1, 0, 0, 1});
    auto picture = screen.Render();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(CountNot(*picture, black, 0, 0, 1080, 200), 0) << "the oversized picture is not drawn";
    // The centre of the red panel: 1080 / 2 = 540 and 1000 + 200 / 2 = 1100.
    EXPECT_EQ(render_test::Rgb(*picture, 540, 1100), 0xff0000u) << "the panel after it is";
}

}  // namespace
