#include <gtest/gtest.h>

#include <string>

#include "platform/engine/ProcessState.h"
#include "platform/engine/Text.h"
#include "render/RenderFixture.h"

namespace {

using render_test::CountNot;
using render_test::Screen;

constexpr uint32_t black = 0x000000;
constexpr float larger = 1.15f;

struct Ink {
    int top = -1, bottom = -1, left = -1, right = -1;  // inclusive; -1 when nothing is drawn
    int outside = 0;                                   // inked pixels outside the box
    int height() const { return top < 0 ? 0 : bottom - top + 1; }
    int width() const { return left < 0 ? 0 : right - left + 1; }
};

// Draws one white text at a text scale and says where its ink lies.
Ink Draw(const std::string& sample, engine::Rect box, bool bestFit, bool wrap, float scale) {
    engine::ProcessState::ResetAll();
    Screen screen;
    engine::Text::scale = scale;
    auto& text = Screen::Place(screen.canvas(), "Label", box).AddComponent<engine::Text>();
    text.text = sample;
    text.fontSize = 48;
    text.minFontSize = 10;
    text.bestFit = bestFit;
    text.wrap = wrap;
    auto picture = screen.Render();
    Ink ink;
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x) {
            if (CountNot(*picture, black, x, y, x + 1, y + 1) == 0) continue;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            if (x < box.x || y < box.y || x >= box.x + box.width || y >= box.y + box.height) ++ink.outside;
        }
    engine::Text::scale = 1;
    return ink;
}

// With room to spare a text is drawn one step larger.
TEST(TextScale, RaisesTheFontSizeOfATextWithRoom) {
    const engine::Rect box{100, 400, 880, 300};
    const Ink normal = Draw("Hello there", box, false, true, 1);
    const Ink scaled = Draw("Hello there", box, false, true, larger);
    ASSERT_GT(normal.height(), 0);
    EXPECT_GE(scaled.width(), normal.width() * 1.1) << normal.width() << " then " << scaled.width();
    EXPECT_GE(scaled.height(), normal.height() * 1.08) << normal.height() << " then " << scaled.height();
    EXPECT_EQ(scaled.outside, 0);
}

// A text that only just fits its box, best fit or not, stays inside it when larger text is on,
// and is not drawn smaller than it asks for.
TEST(TextScale, ATextThatJustFitsStaysInItsBox) {
    struct Case {
        const char* what;
        bool bestFit;
        bool wrap;
    };
    const Case cases[] = {
        {"a line that does not wrap", false, false},
        {"a wrapping line", false, true},
        {"a best-fit line", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ink free = Draw("Reduced motion", {100, 400, 900, 400}, c.bestFit, c.wrap, 1);
        ASSERT_GT(free.width(), 0);
        // Just wider than the text at its own size: no room to grow in width.
        const engine::Rect tight{100, 400, static_cast<float>(free.right - 100 + 3), 400};
        const Ink normal = Draw("Reduced motion", tight, c.bestFit, c.wrap, 1);
        const Ink scaled = Draw("Reduced motion", tight, c.bestFit, c.wrap, larger);
        EXPECT_EQ(normal.outside, 0);
        EXPECT_EQ(scaled.outside, 0);
        EXPECT_GE(scaled.width(), normal.width() - 2) << "drawn smaller than asked";
        EXPECT_GE(scaled.height(), normal.height() - 1) << "drawn smaller than asked";
    }
}

}  // namespace
