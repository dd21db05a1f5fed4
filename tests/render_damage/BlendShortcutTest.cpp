#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/render/Renderer.h"
#include "render/RenderFixture.h"
#include "render_damage/DamageSupport.h"

namespace {

using engine::Color;
using engine::Image;
using engine::PictureHandle;
using render_damage::SameAsWholeRedraw;
using render_test::Hex;
using render_test::Rgb;
using render_test::Screen;

// drawn at half the canvas: a pixel is two canvas units
constexpr int width = 540, height = 960;

// Every pixel a different colour, so that a blend that differs shows somewhere.
PictureHandle Gradient() {
    auto picture = engine::Picture::Solid(width, height, 0x000000ff);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = picture->rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
            p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y),
            p[2] = static_cast<uint8_t>(x + y);
        }
    return picture;
}

engine::Rect Units(engine::Rect pixels) {
    return {2 * pixels.x, 2 * pixels.y, 2 * pixels.width, 2 * pixels.height};
}

Image& Background(Screen& screen) {
    Image& background = Screen::Panel(screen.canvas(), "Background", {0, 0, 2 * width, 2 * height}, Color{});
    background.picture = Gradient();
    return background;
}

// The screen drawn whole over the background, with what `build` adds.
PictureHandle Drawn(const std::function<void(Screen&)>& build) {
    Screen screen(2 * width, 2 * height);
    Background(screen);
    build(screen);
    return screen.Render(width, height);
}

// The edges of a rounded panel are opaque white texels tinted: drawn as fills, they must show what
// a tinted copy of opaque white shows, and the corners must stay round.
TEST(BlendShortcut, ARoundedPanelsEdgesShowWhatATintedCopyOfWhiteShows) {
    const Color colors[] = {Color::Rgb(0xffffff), Color::Rgb(0xf0c040), Color::Rgb(0xf0c040, 0.35f),
                            Color::Rgb(0xffffff, 0.35f), Color::Rgb(0x2050e0, 0.8f)};
    const engine::Rect card{60, 100, 400, 300};  // pixels
    const int radius = 40;
    for (const Color& color : colors) {
        SCOPED_TRACE(::testing::Message()
                     << "colour " << color.r << " " << color.g << " " << color.b << " alpha " << color.a);
        auto shown = Drawn([&](Screen& screen) {
            Screen::Panel(screen.canvas(), "Card", Units(card), color).cornerRadius = 2 * radius;
        });
        auto expected = Drawn([&](Screen& screen) {
            Screen::Panel(screen.canvas(), "Card", Units(card), color).picture =
                engine::Picture::Solid(4, 4, 0xffffffff);
        });
        auto under = Drawn([](Screen&) {});
        const int left = static_cast<int>(card.x), top = static_cast<int>(card.y);
        const int right = left + static_cast<int>(card.width), bottom = top + static_cast<int>(card.height);
        long differing = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const bool corner =
                    (x < left + radius || x >= right - radius) && (y < top + radius || y >= bottom - radius);
                if (!corner && Rgb(*shown, x, y) != Rgb(*expected, x, y) && differing++ == 0)
                    ADD_FAILURE() << "first at (" << x << ", " << y << "): " << Hex(Rgb(*shown, x, y))
                                  << " instead of " << Hex(Rgb(*expected, x, y));
            }
        EXPECT_EQ(differing, 0);
        // the outermost pixel of each corner is outside the round: the background shows
        for (auto [x, y] :
             {std::pair{left, top}, {right - 1, top}, {left, bottom - 1}, {right - 1, bottom - 1}})
            EXPECT_EQ(Hex(Rgb(*shown, x, y)), Hex(Rgb(*under, x, y))) << "corner at " << x << ", " << y;
    }
}

// A picture of 64x48 with clear texels around what it shows.
PictureHandle Sprite(std::function<void(engine::Picture&)> paint) {
    auto picture = engine::Picture::Solid(64, 48, 0x00000000);
    paint(*picture);
    return picture;
}

void Texel(engine::Picture& p, int x, int y, uint32_t rgba) {
    uint8_t* at = p.rgba.data() + (static_cast<size_t>(y) * p.width + x) * 4;
    at[0] = rgba >> 24, at[1] = rgba >> 16 & 0xff, at[2] = rgba >> 8 & 0xff, at[3] = rgba & 0xff;
}

// A picture drawn scaled blends only the box around its texels that are not clear, once it is
// kept scaled: what shows must be what the picture scaled straight into the target shows.
TEST(BlendShortcut, AScaledPictureWithClearTexelsShowsAsScaledStraight) {
    struct Case {
        const char* what;
        std::function<void(engine::Picture&)> paint;
        Color tint;
    };
    const Case cases[] = {
        {"a block in the middle",
         [](engine::Picture& p) {
             for (int y = 10; y < 30; ++y)
                 for (int x = 20; x < 40; ++x) Texel(p, x, y, 0xe02060ff);
         },
         Color::Rgb(0xffffff)},
        {"one texel at each edge",
         [](engine::Picture& p) {
             Texel(p, 0, 20, 0x10e010ff), Texel(p, 63, 5, 0x1010e0ff), Texel(p, 30, 0, 0xe0e010ff),
                 Texel(p, 12, 47, 0x10e0e0ff);
         },
         Color::Rgb(0xffffff)},
        {"one translucent texel near a corner", [](engine::Picture& p) { Texel(p, 60, 44, 0xffffff40); },
         Color::Rgb(0xffffff)},
        {"a tinted translucent picture",
         [](engine::Picture& p) {
             for (int x = 5; x < 50; ++x) Texel(p, x, 33, 0xc0c0c0c0);
         },
         Color::Rgb(0x40a0ff, 0.6f)},
        {"nothing but clear texels", [](engine::Picture&) {}, Color::Rgb(0xffffff)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen screen(2 * width, 2 * height);
        Background(screen);
        Image& sprite = Screen::Panel(screen.canvas(), "Sprite", {101, 203, 250, 190}, c.tint);
        sprite.picture = Sprite(c.paint);
        auto renderer = engine::Renderer::Offscreen(width, height);
        renderer->AttachTo(screen.engine());
        screen.game().Frame();  // a size drawn once: scaled straight into the target
        auto straight = renderer->ReadPicture();
        for (int frame = 0; frame < 2; ++frame) {  // then kept scaled and copied one to one
            renderer->Invalidate();
            screen.game().Frame();
        }
        EXPECT_EQ(renderer->ReadPicture()->rgba, straight->rgba);
        EXPECT_GT(renderer->scaledBytes(), 0u);
        // moved, the damage redraws it where it was and where it is
        sprite.object().rect().anchoredPosition.x += 37;
        sprite.object().rect().anchoredPosition.y -= 11;
        screen.game().Frame();
        EXPECT_TRUE(SameAsWholeRedraw(screen.engine(), *renderer));
    }
}

}  // namespace
