#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/render/Renderer.h"
#include "render/RenderFixture.h"
#include "render_damage/DamageSupport.h"

namespace {

using engine::Color;
using engine::Image;
using engine::SceneObject;
using render_damage::SameAsWholeRedraw;
using render_test::Near;
using render_test::Rgb;
using render_test::Screen;

// Opaque white with a clear square in the middle.
engine::PictureHandle Holed() {
    auto picture = engine::Picture::Solid(64, 64, 0xffffffff);
    for (int y = 24; y < 40; ++y)
        for (int x = 24; x < 40; ++x) picture->rgba[(static_cast<size_t>(y) * 64 + x) * 4 + 3] = 0;
    return picture;
}

// A panel under a cover over the whole screen: where the cover does not paint opaque pixels,
// the panel's colour must show, drawn whole and drawn again where the panel changes.
TEST(Occlusion, WhatACoverLeavesUncoveredStillShows) {
    struct Case {
        const char* what;
        std::function<void(SceneObject& canvas)> cover;
        engine::Vec2 at;  // canvas units
        bool shows;
    };
    const Case cases[] = {
        {"an opaque cover hides it",
         [](SceneObject& c) {
             Screen::Panel(c, "Cover", {0, 0, 1080, 1920}, Color::Rgb(0xffffff));
         },
         {540, 960},
         false},
        {"a translucent cover",
         [](SceneObject& c) {
             Screen::Panel(c, "Cover", {0, 0, 1080, 1920}, Color::Rgb(0xffffff, 0.5f));
         },
         {540, 960},
         true},
        {"a cover cut by a mask",
         [](SceneObject& c) {
             SceneObject& mask = Screen::Place(c, "Mask", {0, 0, 540, 1920});
             mask.AddComponent<engine::RectMask>();
             Screen::Panel(mask, "Cover", {0, 0, 1080, 1920}, Color::Rgb(0xffffff));
         },
         {800, 960},
         true},
        {"a turned cover",
         [](SceneObject& c) {
             Screen::Panel(c, "Cover", {0, 0, 1080, 1920}, Color::Rgb(0xffffff)).object().rect().rotation =
                 10;
         },
         {1060, 20},
         true},
        {"a cover smaller than the damage",
         [](SceneObject& c) {
             Screen::Panel(c, "Cover", {0, 0, 1080, 900}, Color::Rgb(0xffffff));
         },
         {540, 1500},
         true},
        {"a rounded cover",
         [](SceneObject& c) {
             Screen::Panel(c, "Cover", {0, 0, 1080, 1920}, Color::Rgb(0xffffff)).cornerRadius = 200;
         },
         {12, 12},
         true},
        {"a picture with clear pixels",
         [](SceneObject& c) {
             Screen::Panel(c, "Cover", {0, 0, 1080, 1920}, Color{}).picture = Holed();
         },
         {540, 960},
         true},
        {"an opaque picture tinted translucent",
         [](SceneObject& c) {
             Screen::Panel(c, "Cover", {0, 0, 1080, 1920}, Color::Rgb(0xffffff, 0.6f)).picture =
                 engine::Picture::Solid(8, 8, 0x2040ffff);
         },
         {540, 960},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen screen(1080, 1920);
        Image& under = Screen::Panel(screen.canvas(), "Under", {0, 0, 1080, 1920}, Color::Rgb(0xe01010));
        c.cover(screen.canvas());
        auto renderer = engine::Renderer::Offscreen(540, 960);
        renderer->AttachTo(screen.engine());
        screen.game().Frame();
        const int x = static_cast<int>(c.at.x / 2), y = static_cast<int>(c.at.y / 2);
        const uint32_t before = Rgb(*renderer->ReadPicture(), x, y);
        EXPECT_TRUE(SameAsWholeRedraw(screen.engine(), *renderer));

        under.color = Color::Rgb(0x10e010);
        screen.game().Frame();
        ASSERT_FALSE(renderer->damage().empty());
        const uint32_t after = Rgb(*renderer->ReadPicture(), x, y);
        EXPECT_EQ(!Near(before, after, 8), c.shows)
            << render_test::Hex(before) << " then " << render_test::Hex(after);
        EXPECT_TRUE(SameAsWholeRedraw(screen.engine(), *renderer));
    }
}

// A rounded panel's flat middle is drawn as a fill of its colour: at every alpha it must blend
// as the texture copy of its edges does, with no seam between them.
TEST(Occlusion, ARoundedPanelBlendsItsMiddleLikeItsEdges) {
    for (float alpha : {1.f, 0.73f, 0.2f}) {
        SCOPED_TRACE(alpha);
        Screen screen(1080, 1920);
        Screen::Panel(screen.canvas(), "Under", {0, 0, 1080, 1920}, Color::Rgb(0x3050a0));
        Screen::Panel(screen.canvas(), "Card", {100, 100, 800, 600}, Color::Rgb(0xf0c040, alpha))
            .cornerRadius = 40;
        auto picture = screen.Render(1080, 1920);
        // the middle of the top edge (a copy) and the middle (a fill), both inside the corner's reach
        const uint32_t edge = Rgb(*picture, 500, 100 + 39), middle = Rgb(*picture, 500, 400);
        EXPECT_EQ(render_test::Hex(edge), render_test::Hex(middle));
    }
}

}  // namespace
