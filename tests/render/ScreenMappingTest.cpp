/*
 * Checks that the canvas is scaled and centred to fit the picture drawn, and that points map
 * between pixels and canvas units both ways. The first test reads colours where the canvas edges
 * and letterbox bars must lie. The second draws a button, compares hit testing with the pixels
 * drawn, then taps it. The third goes from canvas to pixels and back. In all three a draw comes
 * before pixels or mappings are read.
 */
#include <gtest/gtest.h>

#include "platform/engine/Button.h"
#include "platform/engine/Input.h"
#include "platform/render/Renderer.h"
#include "render/RenderFixture.h"

namespace {

using engine::Color;
using engine::Image;
using render_test::Hex;
using render_test::Near;
using render_test::Rgb;
using render_test::Screen;

constexpr uint32_t black = 0x000000;

// A bar stuck to the top and one to the bottom of the canvas, whatever its height.
void AddBars(Screen& screen) {
    // Both anchors sit at y 0 with x from 0 to 1, so a width delta of 0 spans the canvas and the
    // bar hangs 200 units down from the top.
    auto& top = screen.canvas().AddChild("Header");
    top.rect().anchorMin = {0, 0};
    top.rect().anchorMax = {1, 0};
    top.rect().pivot = {0.5f, 0};
    top.rect().sizeDelta = {0, 200};
    top.AddComponent<Image>().color = Color::Rgb(0x1f4fb8);
    auto& bottom = screen.canvas().AddChild("Footer");
    bottom.rect().anchorMin = {0, 1};
    bottom.rect().anchorMax = {1, 1};
    bottom.rect().pivot = {0.5f, 1};
    bottom.rect().sizeDelta = {0, 200};
    bottom.AddComponent<Image>().color = Color::Rgb(0x2ec27e);
}

TEST(ScreenMapping, TheCanvasFillsScreensOfEveryShapeAndKeepsItsAspectInOthers) {
    struct Case {
        const char* what;
        int screenWidth, screenHeight;  // the engine's screen
        int width, height;              // the picture drawn
        int top, bottom;                // rows where the header starts and the footer ends
        int left, right;                // columns the canvas spans
    };
    // In the letterboxed rows the smaller ratio sets the scale and the rest is split evenly. For
    // the square target 960 / 1920 = 0.5 is below 960 / 1080, so the canvas is 540 wide, starting
    // at (960 - 540) / 2 = 210 and ending at 750. Bottom and right are exclusive.
    const Case cases[] = {
        {"reference phone", 1080, 1920, 1080, 1920, 0, 1920, 0, 1080},
        {"tall phone, no letterbox", 1080, 2340, 1080, 2340, 0, 2340, 0, 1080},
        {"tall phone at half size", 1080, 2340, 540, 1170, 0, 1170, 0, 540},
        {"small screen", 1080, 1920, 360, 640, 0, 640, 0, 360},
        {"square target: bars at the sides", 1080, 1920, 960, 960, 0, 960, 210, 750},
        {"tall target: bars at the top and bottom", 1080, 1920, 540, 1160, 100, 1060, 0, 540},
        {"tablet, no bars at the sides", 1536, 2048, 768, 1024, 0, 1024, 0, 768},
        {"landscape tablet, no bars at the sides", 2048, 1536, 1024, 768, 0, 768, 0, 1024},
        {"wide window", 1920, 1080, 960, 540, 0, 540, 0, 960},
    };
    for (const Case& c : cases) {
        Screen screen(c.screenWidth, c.screenHeight);
        AddBars(screen);
        auto picture = screen.Render(c.width, c.height);
        // The size must match before pixels are read, since the sample points come from the table
        // and not from the picture.
        ASSERT_EQ(picture->width, c.width);
        ASSERT_EQ(picture->height, c.height);
        int mid = (c.left + c.right) / 2;
        EXPECT_TRUE(Near(Rgb(*picture, mid, c.top), 0x1f4fb8)) << c.what << ": header at the top";
        EXPECT_TRUE(Near(Rgb(*picture, mid, c.bottom - 1), 0x2ec27e)) << c.what << ": footer at the bottom";
        EXPECT_TRUE(Near(Rgb(*picture, c.left + 1, c.top + 1), 0x1f4fb8)) << c.what << ": left edge";
        EXPECT_TRUE(Near(Rgb(*picture, c.right - 2, c.top + 1), 0x1f4fb8)) << c.what << ": right edge";
        // Sampled only where a bar exists; with top at 0 the row would be -2.
        if (c.top > 0) {
            EXPECT_TRUE(Near(Rgb(*picture, mid, c.top - 2), black)) << c.what << ": bar above";
        }
        if (c.left > 0) {
            EXPECT_TRUE(Near(Rgb(*picture, c.left - 2, c.top + 1), black)) << c.what << ": bar left";
        }
        if (c.right < c.width) {
            EXPECT_TRUE(Near(Rgb(*picture, c.right + 1, c.top + 1), black)) << c.what << ": bar right";
        }
    }
}

TEST(ScreenMapping, HitTestingAScaledWindowFindsWhatIsDrawnUnderThePointer) {
    // A tall phone drawn at 40 percent: a pointer on a drawn button's pixels reaches that button.
    Screen screen(1080, 2340);
    auto& backdrop = Screen::Panel(screen.canvas(), "Backdrop", {0, 0, 1080, 2340}, Color::Rgb(0x3d8bfd));
    backdrop.raycastTarget = false;
    auto& group = Screen::Place(screen.canvas(), "Group", {0, 1500, 1080, 600});
    group.rect().scale = {0.5f, 0.5f};  // scaled about its pivot, the top left corner
    Image& face = Screen::Panel(group, "Play", {200, 200, 600, 200}, Color::Rgb(0xffb627));
    auto& button = face.object().AddComponent<engine::Button>();
    button.targetGraphic = &face;
    int clicks = 0;
    button.AddListener([&] { ++clicks; });

    auto renderer = engine::Renderer::Offscreen(432, 936);
    ASSERT_NE(renderer, nullptr);
    screen.game().Frame();
    renderer->DrawScreen(screen.engine());
    auto picture = renderer->ReadPicture();
    // the button sits at canvas (100..400, 1600..1700): pixels (40..160, 640..680)
    int hits = 0;
    // Steps of 4 pixels over the full width, from 40 rows above the button to 40 below, so misses
    // are tested as well as hits.
    for (int y = 600; y < 720; y += 4)
        for (int x = 0; x < 432; x += 4) {
            bool drawn = Near(Rgb(*picture, x, y), 0xffb627);
            // The half added aims at the pixel's centre. At 0.4 pixels per unit, pixel x 44
            // becomes 44.5 / 0.4 = 111.25, inside the button's 100 to 400.
            engine::Graphic* hit =
                screen.engine().input().HitTest(renderer->PixelToCanvas({x + 0.5f, y + 0.5f}));
            // the rectangle's edges may round either way; look inside them
            if (x % 40 == 0 || y % 40 == 0) continue;
            EXPECT_EQ(hit == &face, drawn) << "pixel " << x << "," << y << " " << Hex(Rgb(*picture, x, y));
            hits += hit == &face;
        }
    // Without the skipped rows and columns, 27 x 9 = 243 sample points lie on the button; the
    // bound keeps the loop from passing with no hits at all.
    EXPECT_GT(hits, 200);

    engine::Vec2 point = renderer->PixelToCanvas({100, 660});
    EXPECT_NEAR(point.x, 250, 0.01);
    EXPECT_NEAR(point.y, 1650, 0.01);
    screen.engine().input().Tap(point);
    screen.game().Frame();
    EXPECT_EQ(clicks, 1);
}

TEST(ScreenMapping, PixelAndCanvasMappingsAreInverse) {
    Screen screen;
    auto renderer = engine::Renderer::Offscreen(800, 800);  // letterboxed at the sides
    renderer->DrawScreen(screen.engine());
    // The height decides: 800 / 1920 is smaller than 800 / 1080.
    EXPECT_FLOAT_EQ(renderer->pixelsPerUnit(), 800.f / 1920);
    for (engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{1080, 1920}, engine::Vec2{333, 1234}}) {
        engine::Vec2 back = renderer->PixelToCanvas(renderer->CanvasToPixel(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    // The canvas is 450 pixels wide at this scale, so its left edge lies at (800 - 450) / 2 = 175.
    EXPECT_NEAR(renderer->CanvasToPixel({0, 0}).x, (800 - 1080 * 800.f / 1920) / 2, 1e-3);
}

}  // namespace
