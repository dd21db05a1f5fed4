/*
 * Changes a built screen in many ways and checks that a renderer kept across frames redraws little
 * and still ends with the right pixels. Each test builds its own scene, whose constructor attaches
 * the renderer, so that stepping a game frame also draws it. The tests then read the damage of
 * that latest draw, and compare the kept target with a whole redraw by a second renderer. Small
 * damage alone proves nothing, since a missed pixel also makes it small, so the two checks belong
 * together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/ScrollLayout.h"
#include "platform/render/Renderer.h"
#include "render/RenderFixture.h"
#include "render_damage/DamageSupport.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect;
using engine::SceneObject;
using engine::Text;
using render_damage::DamagedShare;
using render_damage::SameAsWholeRedraw;
using render_test::Screen;

// A picture with a gradient and soft edges, so that scaling and blending show in every pixel.
engine::PictureHandle Gradient(int width, int height, bool soft) {
    auto picture = engine::Picture::Solid(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = picture->rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
            // The ramp reaches 255 at the last column: for width 97, x = 48 gives 127 and x = 96
            // gives 255. The max keeps a picture one pixel wide from dividing by zero.
            p[0] = static_cast<uint8_t>(x * 255 / std::max(1, width - 1));
            p[1] = static_cast<uint8_t>(y * 255 / std::max(1, height - 1));
            // Wraps past 255 on purpose of the cast: x + y = 37 gives 259, stored as 3, so
            // neighbours along a row or column differ by 7 steps.
            p[2] = static_cast<uint8_t>((x + y) * 7);
            // Soft alpha runs from 40 to 255 and is 40 along the top row and left column, where x
            // * y is 0.
            p[3] = soft ? static_cast<uint8_t>(std::min(255, 40 + (x * y) % 216)) : 255;
        }
    return picture;
}

// A question-like screen: a scaled background, a header, rounded answers with texts, a picture,
// a timer ring, a clipped list and a dialog canvas above, hidden. Drawn at a size the canvas
// does not divide, so that edges fall between pixels.
struct Scene {
    Screen screen{1080, 2340};
    // Declared after the screen and so destroyed before it, while the engine it is attached to
    // still exists.
    std::unique_ptr<engine::Renderer> renderer;
    // These plain pointers own nothing; they let the cases reach the parts they change.
    Image* header = nullptr;
    Image* card = nullptr;
    Text* question = nullptr;
    Image* photo = nullptr;
    Image* timer = nullptr;
    engine::ScrollLayout* list = nullptr;
    SceneObject* dialog = nullptr;
    std::vector<Image*> answers;

    Scene() {
        SceneObject& canvas = screen.canvas();
        Image& background = Screen::Panel(canvas, "Background", {0, 0, 1080, 2340}, Color{});
        background.picture = Gradient(300, 650, false);
        header = &Screen::Panel(canvas, "Header", {0, 0, 1080, 170}, Color::Rgb(0x20335a, 0.9f));
        card = &Screen::Panel(canvas, "Card", {60, 220, 960, 700}, Color::Rgb(0xffffff, 0.95f));
        card->cornerRadius = 40;
        auto& label = Screen::Place(card->object(), "Question", {40, 30, 880, 200}).AddComponent<Text>();
        label.text = "Which planet has the most moons?";
        label.fontSize = 56;
        label.wrap = true;
        label.color = Color::Rgb(0x1a1a1a);
        question = &label;
        photo = &Screen::Panel(card->object(), "Photo", {180, 250, 600, 400}, Color{});
        photo->picture = Gradient(97, 61, true);
        photo->preserveAspect = true;
        timer = &Screen::Panel(canvas, "Timer", {880, 20, 130, 130}, Color::Rgb(0xffc107));
        timer->fillMethod = Image::FillMethod::Radial360;
        timer->fillAmount = 0.8f;
        for (int i = 0; i < 4; ++i) {
            // Tops fall at 980, 1150, 1320 and 1490, which leaves 30 units between answers and
            // ends the last at 1630, above the list at 1680.
            Image& answer =
                Screen::Panel(canvas, "Answer", {90, 980.f + i * 170, 900, 140}, Color::Rgb(0x2e7d32));
            answer.cornerRadius = 30;
            auto& text = Screen::Place(answer.object(), "Label", {0, 0, 900, 140}).AddComponent<Text>();
            text.text = std::string("Answer ") + char('A' + i);
            text.fontSize = 48;
            text.color = Color::Rgb(0xffffff);
            answers.push_back(&answer);
        }
        SceneObject& window = Screen::Place(canvas, "List", {90, 1680, 900, 560});
        window.AddComponent<engine::RectMask>();
        list = &window.AddComponent<engine::ScrollLayout>();
        list->spacing = 12;
        // Nine rows of 120 take at least 1080 units in a window of 560, so the list has something
        // to scroll and rows for the mask to cut.
        for (int i = 0; i < 9; ++i) {
            Image& row = Screen::Panel(window, "Row", {0, 0, 900, 120}, Color::Rgb(0x3949ab + i * 0x0a0a00));
            row.cornerRadius = 20;
            auto& text = Screen::Place(row.object(), "Label", {20, 0, 860, 120}).AddComponent<Text>();
            text.text = "Offer " + std::to_string(i + 1);
            text.fontSize = 44;
        }
        dialog = &Screen::AddCanvas(screen.canvas(), "Dialog", 5);
        Screen::Panel(*dialog, "Shade", {0, 0, 1080, 2340}, Color::Rgb(0x000000, 0.6f));
        Image& box = Screen::Panel(*dialog, "Box", {140, 800, 800, 600}, Color::Rgb(0xfafafa));
        box.cornerRadius = 50;
        // Built in full but hidden, so that opening it later is a single change of state.
        dialog->SetActive(false);

        renderer = engine::Renderer::Offscreen(613, 1327);
        renderer->AttachTo(screen.engine());
        // Several frames pass before a test starts, so that the first whole draw is over and a
        // test's damage comes from its own change.
        for (int i = 0; i < 3; ++i) screen.game().Frame();
    }
};

TEST(Damage, EachKindOfChangeRedrawsOnlyWhatItTouchesAndMatchesAWholeRedraw) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        // The limits follow the size of what changes. The list covers 900 x 560 of 1080 x 2340
        // units, a share of about 0.199, just under its 0.2; the timer's box is about 0.007
        // against 0.02.
        double maxShare;  // of the target redrawn
    };
    const Case cases[] = {
        {"a panel moves", [](Scene& s) { s.answers[1]->object().rect().anchoredPosition.x += 37.3f; }, 0.1},
        {"a panel hides", [](Scene& s) { s.answers[2]->object().SetActive(false); }, 0.1},
        {"a text changes", [](Scene& s) { s.question->text = "Which planet is the largest?"; }, 0.1},
        {"a colour changes", [](Scene& s) { s.answers[0]->color = Color::Rgb(0xc62828); }, 0.1},
        {"an alpha fades", [](Scene& s) { s.card->color.a = 0.41f; }, 0.35},
        {"a picture's pixels change",
         [](Scene& s) {
             // Byte 200 is the red of texel 50 in the top row, 132 until now. It is written in
             // place behind the same handle, so the version is raised with it.
             s.photo->picture->rgba[4 * 50] = 7;
             ++s.photo->picture->version;
         },
         0.1},
        {"the timer runs down", [](Scene& s) { s.timer->fillAmount = 0.7873f; }, 0.02},
        {"the list scrolls in its mask", [](Scene& s) { s.list->ScrollTo(93.7f); }, 0.2},
        {"a card turns", [](Scene& s) { s.answers[3]->object().rect().rotation = 7; }, 0.1},
        {"a card grows",
         [](Scene& s) {
             s.answers[3]->object().rect().scale = {1.13f, 1.13f};
         },
         0.1},
        {"a dialog opens", [](Scene& s) { s.dialog->SetActive(true); }, 1.0},
        {"the header goes under the dialog's shade",
         [](Scene& s) {
             s.dialog->SetActive(true);
             // This frame uses up the damage of the dialog opening. Without it the measured frame
             // would include the full-screen shade and exceed the 0.1 allowed for the header
             // alone.
             s.screen.game().Frame();
             s.header->color = Color::Rgb(0x7b1fa2);
         },
         0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case keeps one change from adding to the next one's damage.
        Scene scene;
        c.change(scene);
        scene.screen.game().Frame();
        // Empty damage has a share of 0 and would pass the limit below, so it is ruled out first.
        ASSERT_FALSE(scene.renderer->damage().empty()) << "the change was drawn";
        EXPECT_LE(DamagedShare(*scene.renderer), c.maxShare);
        EXPECT_LE(scene.renderer->damage().size(), engine::Renderer::maxDamageRects);
        EXPECT_TRUE(SameAsWholeRedraw(scene.screen.engine(), *scene.renderer));
        // and back again, from the changed frame
        scene.screen.game().Frame();
        EXPECT_TRUE(scene.renderer->damage().empty()) << "nothing changed since";
    }
}

TEST(Damage, AFrameLikeTheLastDrawsNothing) {
    Scene scene;
    // The return value tells whether anything was drawn.
    EXPECT_FALSE(scene.renderer->DrawScreen(scene.screen.engine()));
    EXPECT_TRUE(scene.renderer->damage().empty());
    scene.renderer->Invalidate();
    EXPECT_TRUE(scene.renderer->DrawScreen(scene.screen.engine()));
    ASSERT_EQ(scene.renderer->damage().size(), 1u);
    // Exact equality holds here: a single rectangle of the target's size divides a whole number by
    // itself.
    EXPECT_EQ(DamagedShare(*scene.renderer), 1.0) << "an invalidated target is drawn whole";
    EXPECT_TRUE(SameAsWholeRedraw(scene.screen.engine(), *scene.renderer));
}

TEST(Damage, ADetachedRendererDrawsNoFrameAndItsNextDrawCatchesUp) {
    Scene scene;
    scene.renderer->Detach();
    // Looking up an attached renderer of this size finds none while it is detached, and finds this
    // same one again once it is attached below.
    EXPECT_EQ(engine::Renderer::AttachedOffscreen(scene.screen.engine(), 613, 1327), nullptr);
    const auto before = scene.renderer->ReadPicture();
    for (int frame = 1; frame <= 5; ++frame) {
        scene.answers[1]->object().rect().anchoredPosition.x += 20;
        scene.question->text = "Question " + std::to_string(frame);
        scene.screen.game().Frame();
    }
    EXPECT_EQ(scene.renderer->ReadPicture()->rgba, before->rgba) << "the target keeps the last screen drawn";
    scene.renderer->AttachTo(scene.screen.engine());
    EXPECT_EQ(engine::Renderer::AttachedOffscreen(scene.screen.engine(), 613, 1327), scene.renderer.get());
    // Drawn directly, with no game frame between, so this one draw must cover all five frames of
    // changes.
    EXPECT_TRUE(scene.renderer->DrawScreen(scene.screen.engine()));
    // The answer has moved 100 units in total: its old and new places span at most 1000 x 140, and
    // the question 880 x 200, together about 0.125 of the canvas.
    EXPECT_LT(DamagedShare(*scene.renderer), 0.2) << "only what changed meanwhile";
    EXPECT_TRUE(SameAsWholeRedraw(scene.screen.engine(), *scene.renderer));
}

TEST(Damage, ChangesAllOverTheScreenJoinIntoAFewRectangles) {
    Scene scene;
    // every frame, a dozen scattered things change at once, for a run of frames
    for (int frame = 1; frame <= 6; ++frame) {
        // Steps add up over the frames: 1 to 6 sum to 21, so odd answers end 73.5 units to the
        // right and even ones 47.25 to the left, at fractional positions on the way.
        for (size_t i = 0; i < scene.answers.size(); ++i)
            scene.answers[i]->object().rect().anchoredPosition.x += (i % 2 ? 3.5f : -2.25f) * frame;
        scene.timer->fillAmount -= 0.01f;
        scene.header->color.a = 0.9f - 0.05f * frame;
        scene.list->ScrollTo(17.f * frame);
        scene.photo->object().rect().anchoredPosition.y += 5;
        scene.question->text = "Question " + std::to_string(frame);
        scene.screen.game().Frame();
        SCOPED_TRACE(frame);
        EXPECT_LE(scene.renderer->damage().size(), engine::Renderer::maxDamageRects);
        // The same target lives through all the frames, so a pixel missed in one stays wrong until
        // something redraws it; comparing every frame shows where it began.
        EXPECT_TRUE(SameAsWholeRedraw(scene.screen.engine(), *scene.renderer));
    }
}

TEST(Damage, ScaledPicturesStayWithinTheirBudgetAndStillDrawRight) {
    Scene scene;
    // the background grows a little every frame: each size is a new scaled picture, kept once
    // it is drawn a second time
    SceneObject& background = scene.screen.canvas().Require("Background");
    for (int frame = 0; frame < 40; ++frame) {
        background.rect().sizeDelta.x += 11;
        scene.screen.game().Frame();
        // Without this the second draw would find nothing changed and draw nothing, and the new
        // size would never be drawn twice.
        scene.renderer->Invalidate();
        scene.renderer->DrawScreen(scene.screen.engine());
        // Checked at every size, since a total over the budget midway could have shrunk again by
        // the end.
        ASSERT_LE(scene.renderer->scaledBytes(), engine::Renderer::scaledBudget);
    }
    // Keeping no scaled picture at all would also meet the budget, so some must remain.
    EXPECT_GT(scene.renderer->scaledBytes(), 0u);
    EXPECT_TRUE(SameAsWholeRedraw(scene.screen.engine(), *scene.renderer));
}

}  // namespace
