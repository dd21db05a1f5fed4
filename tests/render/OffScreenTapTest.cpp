#include <gtest/gtest.h>

#include "platform/engine/Button.h"
#include "platform/engine/Input.h"
#include "render/RenderFixture.h"

namespace {

using engine::Color;
using render_test::Screen;

// A button that has slid partly off the screen is reached only where it is still on it.
TEST(OffScreenTap, APointOffTheScreenHitsNothingEvenOverAButtonBeyondTheEdge) {
    struct Case {
        const char* what;
        int screenWidth, screenHeight;
        engine::Rect button;  // canvas units, from the top left corner
        engine::Vec2 point;
        bool hits;
    };
    // 1080x2340 shows the canvas 1080x2340; 1536x2048 shows the 1080x1920 canvas centred.
    const Case cases[] = {
        {"below the bottom", 1080, 2340, {0, 2200, 1080, 400}, {540, 2400}, false},
        {"on screen, same button", 1080, 2340, {0, 2200, 1080, 400}, {540, 2300}, true},
        {"right at the bottom edge", 1080, 2340, {0, 2200, 1080, 400}, {540, 2340}, true},
        {"past the right edge", 1080, 2340, {900, 100, 400, 200}, {1100, 200}, false},
        {"past the left edge", 1080, 2340, {-300, 100, 400, 200}, {-10, 200}, false},
        {"above the top", 1080, 2340, {0, -300, 1080, 400}, {540, -1}, false},
        {"below a wide screen's canvas", 1536, 2048, {0, 1800, 1080, 400}, {540, 1950}, false},
        {"on a wide screen's canvas", 1536, 2048, {0, 1800, 1080, 400}, {540, 1900}, true},
    };
    for (const Case& c : cases) {
        Screen screen(c.screenWidth, c.screenHeight);
        engine::Image& face = Screen::Panel(screen.canvas(), "Slid", c.button, Color::Rgb(0xffb627));
        auto& button = face.object().AddComponent<engine::Button>();
        button.targetGraphic = &face;
        int clicks = 0;
        button.AddListener([&] { ++clicks; });
        screen.game().Frame();

        EXPECT_EQ(screen.engine().input().HitTest(c.point) == &face, c.hits) << c.what;
        screen.engine().input().Tap(c.point);
        screen.game().Frame();
        EXPECT_EQ(clicks, c.hits ? 1 : 0) << c.what;
    }
}

}  // namespace
