/*
 * Builds small scenes by hand, draws them offscreen and checks single pixels of the result. Each
 * test makes its own Screen, puts panels on its canvas at rectangles given from the top left
 * corner, and sets them up before calling Render, which steps one frame and then draws. At the
 * default size of 1080 x 1920 one canvas unit is one pixel, so the probe points are canvas
 * coordinates too. Rgb reads a pixel and Near compares it within a few steps per channel, leaving
 * room for blending and rounding. The last test keeps a Renderer of its own, because it asks
 * whether a second draw happens at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Button.h"
#include "platform/engine/ScrollLayout.h"
#include "platform/files/PackedFiles.h"
#include "platform/render/Renderer.h"
#include "render/RenderFixture.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect;
using render_test::Hex;
using render_test::Near;
using render_test::Rgb;
using render_test::Screen;

// Where no object covers the screen the picture is black, so a probe expecting black says that
// nothing was drawn there.
constexpr uint32_t black = 0x000000;

// The colour and the tint multiply channel by channel, alpha included, and the product is blended
// over the background. Half transparent black over white gives 255 * 0.5 = 127.5, about 0x80. Red
// with a tint alpha of 0.5 keeps its full red, while green and blue let half of the white through:
// 0xff8080.
TEST(Draw, PanelColourIsItsColourTimesTintOverWhatIsBelow) {
    struct Case {
        const char* what;
        Color color;
        Color tint;
        uint32_t expected;  // over a white background
    };
    const Case cases[] = {
        {"opaque", Color::Rgb(0x3d8bfd), Color{}, 0x3d8bfd},
        {"tinted", Color::Rgb(0xffffff), Color::Rgb(0x808080), 0x808080},
        {"half transparent", Color::Rgb(0x000000, 0.5f), Color{}, 0x808080},
        {"alpha from the tint", Color::Rgb(0xff0000), Color::Rgb(0xffffff, 0.5f), 0xff8080},
        {"invisible", Color::Rgb(0xff0000, 0), Color{}, 0xffffff},
    };
    // A fresh screen per case keeps panels of earlier cases from showing through the transparent
    // ones.
    for (const Case& c : cases) {
        Screen screen;
        Screen::Panel(screen.canvas(), "Back", {0, 0, 1080, 1920}, Color::Rgb(0xffffff));
        Image& panel = Screen::Panel(screen.canvas(), "Panel", {200, 300, 400, 200}, c.color);
        panel.tint = c.tint;
        auto picture = screen.Render();
        EXPECT_TRUE(Near(Rgb(*picture, 400, 400), c.expected))
            << c.what << ": " << Hex(Rgb(*picture, 400, 400));
        // The panel spans 200 to 600 across and 300 to 500 down, so (100, 100) must still show the
        // white backdrop.
        EXPECT_TRUE(Near(Rgb(*picture, 100, 100), 0xffffff)) << c.what << ": outside the panel";
    }
}

// The face is white, so the button's tint appears unchanged as the pixel's colour. The normal,
// pressed and disabled looks lie much further apart than Near's tolerance, so one can't pass for
// another. Each Render steps a frame after the state was changed and before the pixel is read.
TEST(Draw, ButtonLooksTintItsTargetGraphic) {
    Screen screen;
    Image& face = Screen::Panel(screen.canvas(), "Btn", {100, 100, 400, 200}, Color::Rgb(0xffffff));
    auto& button = face.object().AddComponent<engine::Button>();
    button.targetGraphic = &face;
    button.colors.pressedColor = Color::Rgb(0x808080);
    button.colors.disabledColor = Color::Rgb(0x404040);
    EXPECT_TRUE(Near(Rgb(*screen.Render(), 300, 200), 0xffffff)) << "normal";
    button.OnPointerDown({300, 200});
    EXPECT_TRUE(Near(Rgb(*screen.Render(), 300, 200), 0x808080)) << "pressed";
    // The press is ended before the button is disabled, so the last probe looks at the disabled
    // look alone and not at a button still held down.
    button.OnPointerUp({300, 200}, false);
    button.SetInteractable(false);
    EXPECT_TRUE(Near(Rgb(*screen.Render(), 300, 200), 0x404040)) << "disabled";
}

// With a radius of 80 the top left corner's circle is centred on (180, 180). The point (103, 103)
// lies about 109 away from it, outside the curve, and (125, 125) about 78 away, just inside. A
// radius drawn noticeably too large or a corner cut off straight would fail the inner probe.
TEST(Draw, RoundedPanelLeavesItsCornersOpen) {
    Screen screen;
    Image& panel = Screen::Panel(screen.canvas(), "Card", {100, 100, 600, 400}, Color::Rgb(0xffffff));
    panel.cornerRadius = 80;
    auto picture = screen.Render();
    EXPECT_TRUE(Near(Rgb(*picture, 103, 103), black)) << "corner";
    EXPECT_TRUE(Near(Rgb(*picture, 696, 496), black)) << "opposite corner";
    EXPECT_TRUE(Near(Rgb(*picture, 400, 300), 0xffffff)) << "middle";
    EXPECT_TRUE(Near(Rgb(*picture, 400, 102), 0xffffff)) << "top edge between the corners";
    EXPECT_TRUE(Near(Rgb(*picture, 102, 300), 0xffffff)) << "left edge between the corners";
    EXPECT_TRUE(Near(Rgb(*picture, 125, 125), 0xffffff)) << "inside the corner's curve";
}

// The panel's centre is (300, 300) and the radial probes sit on its diagonals, one in each
// quarter, well away from the edges of the sweep. A radial fill starts at the top: a clockwise
// quarter covers the top right, a counterclockwise one the top left.
TEST(Draw, FillsLeaveTheRestEmpty) {
    struct Case {
        const char* what;
        Image::FillMethod method;
        float amount;
        bool clockwise;
        bool rounded;
        std::vector<std::pair<int, int>> filled;  // points inside the 400 x 400 panel at (100, 100)
        std::vector<std::pair<int, int>> empty;
    };
    // A horizontal half ends at x = 300, so the probes at 290 and 310 pin the edge to within 10
    // pixels. A vertical quarter is 100 high and grows from the bottom, covering y from 400 to
    // 500: 480 is filled and 380 is not.
    const Case cases[] = {
        {"horizontal half",
         Image::FillMethod::Horizontal,
         0.5f,
         true,
         false,
         {{120, 300}, {290, 300}},
         {{310, 300}, {480, 300}}},
        {"horizontal rounded",
         Image::FillMethod::Horizontal,
         0.5f,
         true,
         true,
         {{150, 300}, {290, 300}},
         {{310, 300}, {450, 300}}},
        {"horizontal none", Image::FillMethod::Horizontal, 0, true, false, {}, {{105, 300}, {300, 300}}},
        {"vertical from the bottom",
         Image::FillMethod::Vertical,
         0.25f,
         true,
         false,
         {{300, 480}},
         {{300, 380}, {300, 120}}},
        {"radial quarter clockwise",
         Image::FillMethod::Radial360,
         0.25f,
         true,
         false,
         {{400, 200}},
         {{200, 200}, {200, 400}, {400, 400}}},
        {"radial quarter counterclockwise",
         Image::FillMethod::Radial360,
         0.25f,
         false,
         false,
         {{200, 200}},
         {{400, 200}, {200, 400}, {400, 400}}},
        {"radial half",
         Image::FillMethod::Radial360,
         0.5f,
         true,
         false,
         {{400, 200}, {400, 400}},
         {{200, 200}, {200, 400}}},
        {"radial three quarters",
         Image::FillMethod::Radial360,
         0.75f,
         true,
         false,
         {{400, 200}, {400, 400}, {200, 400}},
         {{200, 200}}},
        {"radial full",
         Image::FillMethod::Radial360,
         1,
         true,
         false,
         {{110, 110}, {490, 490}, {110, 490}, {490, 110}},
         {}},
    };
    for (const Case& c : cases) {
        Screen screen;
        Image& panel = Screen::Panel(screen.canvas(), "Fill", {100, 100, 400, 400}, Color::Rgb(0xffd23f));
        panel.fillMethod = c.method;
        panel.fillAmount = c.amount;
        panel.fillClockwise = c.clockwise;
        // Rounding cuts the corners as well as the fill, so the rounded case probes at half
        // height, where a radius of 60 takes nothing away.
        if (c.rounded) panel.cornerRadius = 60;
        auto picture = screen.Render();
        for (auto [x, y] : c.filled)
            EXPECT_TRUE(Near(Rgb(*picture, x, y), 0xffd23f)) << c.what << " at " << x << "," << y;
        for (auto [x, y] : c.empty)
            EXPECT_TRUE(Near(Rgb(*picture, x, y), black)) << c.what << " at " << x << "," << y;
    }
}

// A partial sweep must cut the picture and not squeeze it into the filled part. The clockwise half
// covers the right side, where the upper probe has to find the picture's green and the lower one
// its red, while the left side stays empty.
TEST(Draw, RadialFillOfAPictureShowsThePicturesPixels) {
    Screen screen;
    auto picture = std::make_shared<engine::Picture>(*engine::Picture::Solid(64, 64, 0x2ec27eff));
    for (int y = 32; y < 64; ++y)  // lower half red
        for (int x = 0; x < 64; ++x) {
            // Pixels are stored row by row from the top, four bytes each. Only red, green and blue
            // are overwritten, so the alpha of 255 from Solid stays.
            uint8_t* p = picture->rgba.data() + (y * 64 + x) * 4;
            p[0] = 0xff, p[1] = 0, p[2] = 0;
        }
    Image& ring = Screen::Panel(screen.canvas(), "Ring", {100, 100, 400, 400}, Color{});
    ring.picture = picture;
    ring.fillMethod = Image::FillMethod::Radial360;
    ring.fillAmount = 0.5f;
    auto drawn = screen.Render();
    EXPECT_TRUE(Near(Rgb(*drawn, 450, 200), 0x2ec27e, 6)) << Hex(Rgb(*drawn, 450, 200));
    EXPECT_TRUE(Near(Rgb(*drawn, 450, 400), 0xff0000, 6)) << Hex(Rgb(*drawn, 450, 400));
    EXPECT_TRUE(Near(Rgb(*drawn, 150, 300), black));
}

TEST(Draw, RadialFillOfAPictureShowsItsSweepAtEveryAmountAndScale) {
    // A timer ring: a picture swept clockwise from the top, drawn at scales around one to one,
    // where the texels of the picture and the pixels of the target almost match.
    auto picture = std::make_shared<engine::Picture>(*engine::Picture::Solid(256, 256, 0xffffffff));
    const float amounts[] = {1, 0.97f, 0.75f, 0.5f, 0.3f, 0.1f, 0.02f};
    // The sizes below are in canvas units and get scaled by width / 1080. A ring of 251 at width
    // 1102 is drawn about 256.1 pixels wide, almost exactly the picture's 256 texels, and at 540
    // it is about half that.
    const int widths[] = {1080, 1102, 1100, 540};  // the target's width; 1102/1080 = 1.02
    const float sizes[] = {261, 251};              // the ring's size on the canvas; the picture is 256 texels
    constexpr float pi = 3.14159265f;
    for (int width : widths)
        for (float size : sizes) {
            Screen screen;
            Image& ring =
                Screen::Panel(screen.canvas(), "Ring", {400, 400, size, size}, Color::Rgb(0xffd23f));
            ring.picture = picture;
            ring.fillMethod = Image::FillMethod::Radial360;
            for (float amount : amounts) {
                ring.fillAmount = amount;
                // The height follows the width in whole numbers, 1102 giving 1959, which keeps the
                // target's shape within a pixel of the canvas's and lets one factor k serve both
                // axes.
                auto drawn = screen.Render(width, width * 1920 / 1080);
                float k = width / 1080.f;
                // A radius of 0.35 of the size keeps the probes inside the ring's square at every
                // angle, whose sides are 0.5 from the centre, and far enough from the centre for
                // neighbouring probes to differ.
                float cx = (400 + size / 2) * k, cy = (400 + size / 2) * k, r = size * 0.35f * k;
                for (int step = 0; step < 100; ++step) {
                    float turn = (step + 0.5f) / 100;  // clockwise from the top, in turns
                    // Points too near the end of the sweep could fall on its blended edge. At an
                    // amount of 0.5 this leaves out the turns 0.485, 0.495, 0.505 and 0.515. The
                    // start at the top is not left out, so a seam there shows up.
                    if (std::abs(turn - amount) < 0.02f) continue;
                    // Sine goes to x and minus cosine to y, because y grows downwards: a quarter
                    // turn lands directly right of the centre, at (cx + r, cy).
                    int x = static_cast<int>(cx + r * std::sin(turn * 2 * pi));
                    int y = static_cast<int>(cy - r * std::cos(turn * 2 * pi));
                    bool filled = Near(Rgb(*drawn, x, y), 0xffd23f, 8);
                    // An assertion ends the test at the first wrong pixel; the loops visit up to
                    // 5600 points, and one broken sweep would otherwise report a great many of
                    // them.
                    ASSERT_EQ(filled, turn < amount)
                        << "amount " << amount << ", target width " << width << ", size " << size << ", at "
                        << turn << " turn " << Hex(Rgb(*drawn, x, y));
                }
            }
        }
}

// The mask shows y from 400 to 1000. The rows are all placed at the top, and the layout has to
// stack them 300 apart, so two fit and the third starts right at the mask's lower edge. The
// viewport has no image of its own, so what is clipped away leaves black.
TEST(Draw, MaskClipsItsDescendantsAndScrollingMovesThem) {
    Screen screen;
    auto& viewport = Screen::Place(screen.canvas(), "List", {100, 400, 600, 600});
    viewport.AddComponent<engine::RectMask>();
    auto& layout = viewport.AddComponent<engine::ScrollLayout>();
    for (int i = 0; i < 5; ++i) {
        auto& row = Screen::Place(viewport, "Row" + std::to_string(i), {0, 0, 600, 300});
        row.AddComponent<Image>().color = i % 2 ? Color::Rgb(0x2ec27e) : Color::Rgb(0xff6b6b);
    }
    auto picture = screen.Render();
    EXPECT_TRUE(Near(Rgb(*picture, 300, 550), 0xff6b6b)) << "first row";
    EXPECT_TRUE(Near(Rgb(*picture, 300, 850), 0x2ec27e)) << "second row";
    EXPECT_TRUE(Near(Rgb(*picture, 300, 1100), black)) << "third row, below the mask";
    EXPECT_TRUE(Near(Rgb(*picture, 300, 1010), black)) << "just below the mask";

    // After scrolling by 450, row i starts at 400 + 300 * i - 450. The second row spans 250 to
    // 550, the third 550 to 850 and the fourth 850 to 1150, so both the upper and the lower edge
    // of the mask cut through a row.
    layout.ScrollTo(450);
    picture = screen.Render();
    EXPECT_TRUE(Near(Rgb(*picture, 300, 420), 0x2ec27e)) << "second row scrolled up";
    EXPECT_TRUE(Near(Rgb(*picture, 300, 380), black)) << "nothing above the mask";
    EXPECT_TRUE(Near(Rgb(*picture, 300, 700), 0xff6b6b)) << "third row, now inside";
    EXPECT_TRUE(Near(Rgb(*picture, 300, 990), 0x2ec27e)) << "fourth row, cut at the bottom";
    EXPECT_TRUE(Near(Rgb(*picture, 300, 1010), black)) << "and not drawn below";
}

TEST(Draw, OrderFollowsCanvasesThenTheTree) {
    Screen screen;
    // Canvases by sortingOrder, stable among equals; children over parents, later siblings on top.
    auto& holder = screen.canvas().parent()->AddChild("Holder");
    // The holder has to fill its parent, since the overlay canvas fills the holder in turn. It
    // also comes before the two canvases added next, so only the overlay's higher order can put it
    // on top.
    holder.rect() = engine::RectTransform::Fill();
    auto& overlay = Screen::AddCanvas(holder, "Overlay", 10);
    auto& under = Screen::AddCanvas(*screen.canvas().parent(), "Under", -5);
    auto& twin = Screen::AddCanvas(*screen.canvas().parent(), "Twin", 0);
    Screen::Panel(screen.canvas(), "Base", {0, 0, 1080, 600}, Color::Rgb(0x3d8bfd));
    Screen::Panel(under, "Hidden", {0, 0, 1080, 600}, Color::Rgb(0xff0000));
    Screen::Panel(twin, "SameOrderLater", {0, 0, 200, 200}, Color::Rgb(0x00ff00));
    Image& dialog = Screen::Panel(overlay, "Dialog", {300, 0, 400, 400}, Color::Rgb(0xffffff));
    Screen::Panel(dialog.object(), "Child", {0, 0, 100, 100}, Color::Rgb(0x000080));
    // The two children overlap from x = 350 to 400 on the screen. The probe at 320 meets the first
    // child alone, the one at 370 meets both and must show the later.
    Screen::Panel(dialog.object(), "LaterChild", {50, 0, 100, 100}, Color::Rgb(0x800000));
    Screen::Panel(screen.canvas(), "Inactive", {800, 0, 200, 200}, Color::Rgb(0xff00ff))
        .object()
        .SetActive(false);

    auto picture = screen.Render();
    EXPECT_TRUE(Near(Rgb(*picture, 500, 500), 0x3d8bfd)) << "the lower canvas is under";
    EXPECT_TRUE(Near(Rgb(*picture, 100, 100), 0x00ff00)) << "equal orders keep tree order";
    EXPECT_TRUE(Near(Rgb(*picture, 500, 300), 0xffffff)) << "the overlay is on top";
    EXPECT_TRUE(Near(Rgb(*picture, 320, 50), 0x000080)) << "child over its parent";
    EXPECT_TRUE(Near(Rgb(*picture, 370, 50), 0x800000)) << "later sibling over the earlier";
    EXPECT_TRUE(Near(Rgb(*picture, 900, 100), 0x3d8bfd)) << "inactive objects are not drawn";
}

// The arm's pivot is moved to its centre and its position to (540, 500), which leaves it where it
// was placed. The bar then spans x 540 to 840 and y 480 to 520. A quarter turn clockwise about the
// pivot takes it to x 520 to 560 and y 500 to 800, though its own rotation is untouched.
TEST(Draw, RotationTurnsAboutThePivotWithTheParent) {
    Screen screen;
    auto& arm = Screen::Place(screen.canvas(), "Arm", {440, 400, 200, 200});
    arm.rect().pivot = {0.5f, 0.5f};
    arm.rect().anchoredPosition = {540, 500};
    arm.AddComponent<Image>().color = Color::Rgb(0x000040);
    // a bar to the right of the pivot, turned a quarter clockwise ends up below it
    Screen::Panel(arm, "Bar", {100, 80, 300, 40}, Color::Rgb(0xffb627));
    arm.rect().rotation = 90;
    auto picture = screen.Render();
    EXPECT_TRUE(Near(Rgb(*picture, 540, 750), 0xffb627)) << Hex(Rgb(*picture, 540, 750));
    EXPECT_TRUE(Near(Rgb(*picture, 800, 500), black)) << "no longer to the right";
}

TEST(Draw, PicturesFromPngAndJpegAreStretchedOrFitted) {
    Screen screen;
    // A PNG made on the spot, and one of the packed question pictures.
    auto folder = screen.game().dataFolder();
    auto solid = engine::Picture::Solid(40, 20, 0xff6b6bff);
    ASSERT_TRUE(solid->SavePng((folder / "made.png").string()));
    // Binary mode matters: on platforms that translate line endings, a text read would alter the
    // PNG's bytes.
    std::ifstream png(folder / "made.png", std::ios::binary);
    auto pngPicture =
        engine::Picture::Decode(std::string(std::istreambuf_iterator<char>(png), {}), "made.png");
    ASSERT_NE(pngPicture, nullptr);
    auto jpeg = screen.engine().packedFiles().ReadAll("LocalQuestionImages/QA_JSON_ID_1.jpg");
    ASSERT_TRUE(jpeg);
    auto jpegPicture = engine::Picture::Decode(*jpeg, "jpeg");
    ASSERT_NE(jpegPicture, nullptr);

    // The 40 x 20 picture is pulled to the full square here, so a probe 20 from the top finds it.
    // Keeping its shape, the second panel shows it only from y = 100 to 300.
    Image& stretched = Screen::Panel(screen.canvas(), "Png", {0, 0, 400, 400}, Color{});
    stretched.picture = pngPicture;
    Image& fitted = Screen::Panel(screen.canvas(), "Fit", {500, 0, 400, 400}, Color{});
    fitted.picture = pngPicture;
    fitted.preserveAspect = true;  // 400 x 200 in the middle
    Image& photo = Screen::Panel(screen.canvas(), "Jpeg", {0, 500, 512, 512}, Color{});
    photo.picture = jpegPicture;
    auto picture = screen.Render();
    EXPECT_TRUE(Near(Rgb(*picture, 200, 20), 0xff6b6b));
    EXPECT_TRUE(Near(Rgb(*picture, 700, 200), 0xff6b6b));
    EXPECT_TRUE(Near(Rgb(*picture, 700, 50), black)) << "fitted: above the picture";
    // The test doesn't rely on what the photo shows. It asks that more than a quarter of the 512 x
    // 512 pixels differ from black.
    EXPECT_GT(render_test::CountNot(*picture, black, 0, 500, 512, 1012), 512 * 512 / 4) << "the photo shows";
}

// Halfway through the slide from 0 to 800 the ball stands at x = 400 and covers 400 to 500. The
// probe at 450 stays on it until 0.5625 seconds, which leaves room for the further frame that
// Render steps.
TEST(Draw, AnimatedPositionMovesWhatIsDrawn) {
    Screen screen;
    Image& ball = Screen::Panel(screen.canvas(), "Ball", {0, 100, 100, 100}, Color::Rgb(0xffffff));
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Slide", 1.0f, false)
        .Track(engine::AnimationTrack::ForPosition("", {{0, {0, 100}}, {1, {800, 100}}}));
    ball.object().AddComponent<engine::Animator>(controller);
    screen.game().Advance(0.5);
    auto picture = screen.Render();
    EXPECT_TRUE(Near(Rgb(*picture, 450, 150), 0xffffff)) << "halfway";
    EXPECT_TRUE(Near(Rgb(*picture, 50, 150), black)) << "not where it started";
}

// DrawScreen tells whether it drew, and it compares with what the same renderer drew before, so
// one renderer is kept throughout. No frame is stepped between the calls: changing a field of a
// component is enough to be noticed.
TEST(Draw, AnUnchangedFrameIsNotDrawnAgain) {
    Screen screen;
    Image& panel = Screen::Panel(screen.canvas(), "Panel", {0, 0, 500, 500}, Color::Rgb(0xffffff));
    auto& label = Screen::Place(screen.canvas(), "Label", {0, 600, 800, 200}).AddComponent<engine::Text>();
    label.text = "Score 10";
    auto renderer = engine::Renderer::Offscreen(540, 960);
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->DrawScreen(screen.engine())) << "first frame";
    EXPECT_FALSE(renderer->DrawScreen(screen.engine())) << "nothing changed";
    panel.color = Color::Rgb(0x00ff00);
    EXPECT_TRUE(renderer->DrawScreen(screen.engine())) << "a colour changed";
    // The target is half the canvas's size, so pixel (100, 100) shows canvas point (200, 200),
    // inside the panel.
    EXPECT_TRUE(Near(Rgb(*renderer->ReadPicture(), 100, 100), 0x00ff00));
    label.text = "Score 20";
    EXPECT_TRUE(renderer->DrawScreen(screen.engine())) << "a text changed";
    EXPECT_FALSE(renderer->DrawScreen(screen.engine()));
    // Invalidate forces a redraw although the scene is the same as in the call before, which
    // returned false.
    renderer->Invalidate();
    EXPECT_TRUE(renderer->DrawScreen(screen.engine())) << "invalidated";
}

}  // namespace
