/*
 * Checks that a screen or a single subtree is rendered to a picture or a PNG file with the right
 * size, colours and channel order. The file is read back, decoded and compared with a direct
 * render, then saved again after a change and compared with an attached renderer's picture. The
 * other tests render a hidden object on its own and ask for an empty size.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "platform/engine/Text.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "render/RenderFixture.h"

namespace {

using engine::Color;
using render_test::Near;
using render_test::Rgb;
using render_test::Screen;

TEST(Screenshot, SavesTheScreenAsAPngOfTheScreensSize) {
    Screen screen(1080, 2340);
    Screen::Panel(screen.canvas(), "Back", {0, 0, 1080, 2340}, Color::Rgb(0x3d8bfd));
    auto& card = Screen::Panel(screen.canvas(), "Card", {90, 600, 900, 700}, Color::Rgb(0xffffff));
    card.cornerRadius = 40;
    auto& title = Screen::Place(card.object(), "Title", {0, 0, 900, 700}).AddComponent<engine::Text>();
    title.text = "Trivia Trail";
    title.fontSize = 96;
    title.color = Color::Rgb(0x1d2a44);
    screen.game().Frame();

    auto path = screen.game().dataFolder() / "screen.png";
    ASSERT_TRUE(engine::Screenshot::SaveScreen(screen.engine(), path.string()));
    std::ifstream file(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    // The PNG signature is eight bytes long, with its letters in bytes 1 to 3, so the size is
    // checked before they are cut out.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    auto decoded = engine::Picture::Decode(bytes, "screen.png");
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width, 1080);
    EXPECT_EQ(decoded->height, 2340);
    std::set<uint32_t> colours;
    for (int y = 0; y < decoded->height; y += 7)
        for (int x = 0; x < decoded->width; x += 7) colours.insert(Rgb(*decoded, x, y));
    // Background, card and ink make three colours, so a fourth has to come from blended edges.
    EXPECT_GT(colours.size(), 3u) << "not a blank frame: background, card, ink and its edges";
    EXPECT_TRUE(Near(Rgb(*decoded, 20, 20), 0x3d8bfd));
    // This point is 60 units in and 50 down from the card's corner at (90, 600), past the 40-unit
    // rounding.
    EXPECT_TRUE(Near(Rgb(*decoded, 150, 650), 0xffffff));
    const auto rendered = engine::Screenshot::RenderToPicture(screen.engine(), 1080, 2340);
    ASSERT_NE(rendered, nullptr);
    EXPECT_EQ(decoded->rgba, rendered->rgba) << "the file holds the screen's pixels, channels in order";

    // The same from a renderer drawing the screen after every frame, its pixels written as they are.
    auto attached = engine::Renderer::Offscreen(1080, 2340);
    attached->AttachTo(screen.engine());
    screen.game().Frame();
    title.text = "Trivia";
    // No Frame runs after the text changes, so the save itself has to draw the new text. The
    // attached picture is read only after the save, because it must show that same drawing.
    ASSERT_TRUE(engine::Screenshot::SaveScreen(screen.engine(), path.string()));
    std::ifstream again(path, std::ios::binary);
    const auto changed =
        engine::Picture::Decode(std::string(std::istreambuf_iterator<char>(again), {}), "again");
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->rgba, attached->ReadPicture()->rgba);
    EXPECT_NE(changed->rgba, decoded->rgba) << "drawn again with the change";
}

TEST(Screenshot, RendersAHiddenSubtreeFillingThePicture) {
    Screen screen;
    auto& diploma = Screen::Panel(screen.canvas(), "Diploma", {100, 100, 500, 250}, Color::Rgb(0xffd23f));
    Screen::Panel(diploma.object(), "Seal", {400, 150, 100, 100}, Color::Rgb(0xe5484d));
    Screen::Panel(screen.canvas(), "Elsewhere", {700, 700, 100, 100}, Color::Rgb(0x00ff00));
    diploma.object().SetActive(false);
    screen.game().Frame();

    // 500 x 250 units into 1000 x 500 pixels is a scale of 2, so the seal at (400, 150) covers
    // pixels (800, 300) to (1000, 500).
    auto picture = engine::Screenshot::RenderToPicture(diploma.object(), 1000, 500);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 1000);
    EXPECT_EQ(picture->height, 500);
    EXPECT_TRUE(Near(Rgb(*picture, 10, 10), 0xffd23f)) << "the diploma fills the picture";
    EXPECT_TRUE(Near(Rgb(*picture, 900, 400), 0xe5484d)) << "its child scaled with it";
    EXPECT_TRUE(Near(Rgb(*picture, 990, 490), 0xe5484d));
    EXPECT_FALSE(diploma.object().activeSelf()) << "rendering does not show it";
}

TEST(Screenshot, RefusesAnEmptySize) {
    Screen screen;
    EXPECT_EQ(engine::Screenshot::RenderToPicture(screen.engine(), 0, 100), nullptr);
}

}  // namespace
