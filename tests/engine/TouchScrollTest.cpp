/*
 * Drives a vertically scrolling list of buttons with simulated touch, wheel and key input, and
 * checks how far it scrolls and whether a row is clicked. The fixture builds the scene and runs a
 * frame, then each test feeds pointer, wheel or key events to the engine's input and advances
 * frames so that the list and the buttons respond. A press is shared between the button under it
 * and the list around it, so most checks pair the scroll offset with the click counters. Offsets
 * grow towards the end of the list, and moving the finger up, to smaller y, increases them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScrollLayout.h"
#include "support/GameHarness.h"

namespace {

using engine::Vec2;

constexpr float rowHeight = 100;
constexpr float rowGap = 20;
constexpr float listTop = 200;
constexpr float listHeight = 1000;

// A list of buttons 1000 units tall, 400 below the top, each row counting its clicks.
class TouchScroll : public ::testing::Test {
protected:
    void SetUp() override { Build(30); }

    // Registers a scene with this many rows as build scene 0, loads it and runs one frame. It can
    // be called again within a test to replace the list from SetUp. The counters are sized first
    // because each listener indexes clicks by its row number, and the old button pointers are
    // dropped because the scene callback appends new ones.
    void Build(int rowCount) {
        clicks.assign(rowCount, 0);
        buttons.clear();
        game.engine().scenes().SetBuildScene(0, "Start", [this, rowCount](engine::SceneObject& root) {
            engine::SceneObject& canvas = root.AddChild("Canvas");
            canvas.AddComponent<engine::Canvas>();
            canvas.rect() = engine::RectTransform::Fill();
            engine::SceneObject& list = canvas.AddChild("List");
            list.rect().anchorMin = list.rect().anchorMax = {0, 0};
            list.rect().pivot = {0, 0};
            list.rect().anchoredPosition = {0, listTop};
            list.rect().sizeDelta = {1080, listHeight};
            list.AddComponent<engine::RectMask>();
            // Kept as a plain pointer to a component of the scene, as are the buttons, so it is
            // valid only for the scene built last.
            scroll = &list.AddComponent<engine::ScrollLayout>();
            scroll->spacing = rowGap;
            for (int i = 0; i < rowCount; ++i) {
                engine::SceneObject& row = list.AddChild("Row" + std::to_string(i));
                row.rect().sizeDelta = {0, rowHeight};
                row.AddComponent<engine::Image>();
                auto& button = row.AddComponent<engine::Button>();
                // The row number is captured by value, since the loop variable is gone when the
                // click arrives. The count lives in the fixture, so clicks must never become
                // shorter than the number of rows.
                button.AddListener([this, i] { ++clicks[i]; });
                buttons.push_back(&button);
            }
            // A button beside the list, outside any scroll view.
            engine::SceneObject& outside = canvas.AddChild("Outside");
            // Anchor and pivot at the corner make the position absolute: this button spans y 1400
            // to 1600, clear of the list, which ends at 1200.
            outside.rect().anchorMin = outside.rect().anchorMax = {0, 0};
            outside.rect().pivot = {0, 0};
            outside.rect().anchoredPosition = {0, 1400};
            outside.rect().sizeDelta = {1080, 200};
            outside.AddComponent<engine::Image>();
            outside.AddComponent<engine::Button>().AddListener([this] { ++outsideClicks; });
        });
        game.engine().scenes().LoadScene(0);
        game.Frame();
    }

    engine::Input& input() { return game.engine().input(); }
    // The middle of a row where it stands now.
    Vec2 RowMiddle(int i) const {
        // Read from the current world rectangle, so the result follows the scrolling. Row 3 has
        // its middle at 200 + 3 * 120 + 50 = 610 while the offset is 0, and at 310 once the list
        // has scrolled by 300.
        const engine::Rect r = buttons[i]->object().WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A press at `from` moved to `to` in `steps` frames, then let go there in the next frame.
    void Drag(Vec2 from, Vec2 to, int steps = 10) {
        // The press gets a frame of its own, so it has reached the button and the list before the
        // first move arrives.
        input().PointerDown(from);
        game.Frame();
        for (int s = 1; s <= steps; ++s) {
            // The cast keeps the fraction from being an integer division, which would give 0 for
            // every step but the last. With 10 steps over 400 units the finger advances 40 units a
            // frame.
            input().PointerMove(from + (to - from) * (float(s) / steps));
            game.Frame();
        }
        input().PointerUp(to);
        game.Frame();
    }
    int TotalClicks() const {
        int total = 0;
        for (int c : clicks) total += c;
        return total;
    }
    // The height of the content less that of the view: 3000 of rows plus 580 of gaps less 1000
    // gives 2580. It holds for the 30 rows from SetUp, not for a list built with another count.
    float MaxOffset() const { return 30 * rowHeight + 29 * rowGap - listHeight; }

    GameHarness game;
    engine::ScrollLayout* scroll = nullptr;
    std::vector<engine::Button*> buttons;
    std::vector<int> clicks;
    int outsideClicks = 0;
};

// A press that moves exactly by the slop still clicks; anything further belongs to the list. Once
// that happens the offset covers the whole movement, not just the part beyond the slop, hence slop
// + 2 in the fourth case. A sideways drag also costs the button its click, although a vertical
// list has nothing to scroll.
TEST_F(TouchScroll, APressWithinTheSlopIsATapBeyondItADragOfTheList) {
    struct Case {
        const char* what;
        Vec2 move;
        bool clicked;
        float offset;
    };
    const Case cases[] = {
        {"still", {0, 0}, true, 0},
        {"a tremble", {8, -10}, true, 0},
        {"just within the slop", {0, -engine::Input::dragSlop}, true, 0},
        {"just beyond the slop", {0, -engine::Input::dragSlop - 2}, false, engine::Input::dragSlop + 2},
        {"sideways beyond the slop", {45, 0}, false, 0},
        {"up the list", {0, -300}, false, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have left the list scrolled, so it goes back to 0 and gets a frame
        // before the row's position is read.
        scroll->ScrollTo(0);
        game.Frame();
        clicks.assign(clicks.size(), 0);
        const Vec2 from = RowMiddle(3);
        Drag(from, from + c.move, 1);
        EXPECT_EQ(clicks[3], c.clicked ? 1 : 0);
        // No row other than the pressed one may count a click. After the 300 unit drag row 3 has
        // moved along with the finger and is under it again at release, so the click is withheld
        // because of the drag, not because of where the finger ended.
        EXPECT_EQ(TotalClicks(), clicks[3]);
        // A move within one frame has no speed: the list stays where the finger left it.
        EXPECT_FLOAT_EQ(scroll->scrollOffset(), c.offset);
    }
}

TEST_F(TouchScroll, TheButtonLetsGoWhenThePressBecomesADragAndIsNotClicked) {
    const Vec2 from = RowMiddle(3);
    input().PointerDown(from);
    game.Frame();
    EXPECT_TRUE(buttons[3]->pressed());
    // 20 units stay within the slop and the 60 further down exceed it. The press is handed over in
    // between: the button releases it, the list starts dragging, and the offset jumps from 0 to
    // the full 60.
    input().PointerMove(from + Vec2{0, -20});
    game.Frame();
    EXPECT_TRUE(buttons[3]->pressed()) << "within the slop the press is still the button's";
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 0);

    input().PointerMove(from + Vec2{0, -60});
    game.Frame();
    EXPECT_FALSE(buttons[3]->pressed());
    EXPECT_TRUE(scroll->dragging());
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 60) << "the content catches up with the finger";

    // Back over the button and let go there: still no click, the drag was the list's.
    input().PointerMove(from);
    game.Frame();
    input().PointerUp(from);
    game.Frame();
    EXPECT_EQ(TotalClicks(), 0);
    EXPECT_FALSE(scroll->dragging());
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 0);
}

TEST_F(TouchScroll, APressOnTheGapBetweenRowsDragsTooAndAPressOutsideScrollsNothing) {
    const engine::Rect row = buttons[2]->object().WorldRect();
    // Row 2 spans y 440 to 540, so this point is at y 550, halfway through the gap, where no
    // button can take the press.
    const Vec2 gap{540, row.y + row.height + rowGap / 2};
    Drag(gap, gap + Vec2{0, -200}, 1);
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 200);

    const Vec2 outside{540, 1500};
    // The finger goes from 1500 to 1300, which is above the outside button and below the list. The
    // list therefore keeps the 200 from the first drag, and the button is not clicked because the
    // release misses it.
    Drag(outside, outside + Vec2{0, -200}, 1);
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 200);
    EXPECT_EQ(outsideClicks, 0) << "let go off the button";
}

TEST_F(TouchScroll, AFlickGlidesOnSlowerAndSlowerUntilItStops) {
    const Vec2 from = RowMiddle(6);
    Drag(from, from + Vec2{0, -400});
    // 40 units a frame: 2400 a second, and the frame of letting go already glides.
    const float released = scroll->scrollOffset();
    EXPECT_GT(released, 400);
    // The upper bound is the 400 dragged plus one frame at full speed, 2400 / 60 = 40, with 1 unit
    // to spare.
    EXPECT_LT(released, 400 + 2400.f / 60 + 1);
    EXPECT_GT(scroll->velocity(), 2000);
    EXPECT_LT(scroll->velocity(), 2400);

    // The huge first step lets the first comparison pass; after that every frame must move the
    // list no further than the frame before it.
    float lastOffset = released, lastStep = 1e9;
    int frames = 0;
    // The limit of 600 frames turns a glide that never ends into a failed check instead of an
    // endless loop.
    while (scroll->velocity() != 0 && frames < 600) {
        game.Frame();
        const float step = scroll->scrollOffset() - lastOffset;
        EXPECT_GE(step, 0);
        EXPECT_LE(step, lastStep) << "frame " << frames;
        lastStep = step;
        lastOffset = scroll->scrollOffset();
        ++frames;
    }
    EXPECT_EQ(scroll->velocity(), 0);
    EXPECT_LT(frames, 5 * 60) << "a glide ends within seconds";
    EXPECT_GT(scroll->scrollOffset(), released + 400);
    EXPECT_LT(scroll->scrollOffset(), MaxOffset());
    game.Advance(1);
    EXPECT_EQ(scroll->scrollOffset(), lastOffset) << "stopped for good";
    EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(TouchScroll, AFingerHeldStillBeforeLettingGoLeavesNoGlide) {
    const Vec2 from = RowMiddle(6);
    input().PointerDown(from);
    game.Frame();
    for (int s = 1; s <= 10; ++s) {
        input().PointerMove(from + Vec2{0, -40.f * s});
        game.Frame();
    }
    // The finger rests in place for 0.3 s while still down. The speed of the earlier moves must
    // have faded by the release, leaving just the 400 units that were dragged.
    game.Advance(0.3);
    input().PointerUp(from + Vec2{0, -400});
    game.Frame();
    EXPECT_EQ(scroll->velocity(), 0);
    game.Advance(0.5);
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 400);
}

TEST_F(TouchScroll, ATouchOnAGlidingListStopsItWithoutClicking) {
    const Vec2 from = RowMiddle(6);
    Drag(from, from + Vec2{0, -400});
    game.Advance(0.1);
    ASSERT_GT(scroll->velocity(), 0);
    // With the offset at 0, row 12 has its middle at y 1690, below the view. The tap relies on the
    // flick having carried the list more than 490 units, which brings that point above the list's
    // lower edge at 1200.
    input().Tap(RowMiddle(12));
    game.Frame();
    const float stopped = scroll->scrollOffset();
    EXPECT_EQ(scroll->velocity(), 0);
    EXPECT_EQ(TotalClicks(), 0);
    game.Advance(0.5);
    EXPECT_EQ(scroll->scrollOffset(), stopped);

    // The list at rest, a tap is the row's again.
    input().Tap(RowMiddle(12));
    game.Frame();
    EXPECT_EQ(clicks[12], 1);
}

TEST_F(TouchScroll, NeitherADragNorAGlideGoesPastTheEnds) {
    // A drag far down at the top, far up from the bottom.
    Drag(RowMiddle(1), RowMiddle(1) + Vec2{0, 700}, 5);
    EXPECT_EQ(scroll->scrollOffset(), 0);
    EXPECT_EQ(scroll->velocity(), 0) << "a glide against the start stops at once";
    // The finger travels 4150 units, more than the 2580 available, so the offset must be held at
    // its maximum.
    Drag({540, 1150}, {540, -3000}, 5);
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), MaxOffset());

    // Flicks towards each end: the glide stops at the end, never beyond it.
    for (float direction : {1.f, -1.f}) {
        SCOPED_TRACE(direction);
        for (int flick = 0; flick < 3; ++flick) {
            Drag({540, 700}, {540, 700 + direction * 300}, 3);
            for (int f = 0; f < 300 && scroll->velocity() != 0; ++f) {
                game.Frame();
                EXPECT_GE(scroll->scrollOffset(), 0);
                EXPECT_LE(scroll->scrollOffset(), MaxOffset());
            }
        }
        EXPECT_FLOAT_EQ(scroll->scrollOffset(), direction > 0 ? 0 : MaxOffset());
        EXPECT_EQ(scroll->velocity(), 0);
    }
    // The last row's bottom meets the list's bottom.
    const engine::Rect last = buttons.back()->object().WorldRect();
    EXPECT_FLOAT_EQ(last.y + last.height, listTop + listHeight);
}

TEST_F(TouchScroll, ListShorterThanItsViewDoesNotMove) {
    // Four rows and three gaps take 460 units of the 1000 in view, so there is no distance to
    // scroll. The press still turns into a drag once it passes the slop, which is why no row is
    // clicked.
    Build(4);
    Drag(RowMiddle(1), RowMiddle(1) + Vec2{0, -300}, 3);
    input().Wheel(RowMiddle(1), -3);
    input().Key("End");
    game.Advance(0.5);
    EXPECT_EQ(scroll->scrollOffset(), 0);
    EXPECT_EQ(TotalClicks(), 0);
}

// The list is not reset between cases, so each expected offset builds on the one before it: 1
// line, then 1 + 3 = 4, then 4.5, then 4.5 - 2 = 2.5. The case beside the list leaves 2.5 as it
// is, and the last two are cut off at the ends.
TEST_F(TouchScroll, TheWheelScrollsTheListUnderThePointer) {
    struct Case {
        const char* what;
        Vec2 at;
        float notches;
        float offset;
    };
    const float line = scroll->lineStep;
    const Case cases[] = {
        {"towards the player over a row", {540, 450}, -1, line},
        {"three notches at once", {540, 450}, -3, 4 * line},
        {"a touchpad's part of a notch", {540, 450}, -0.5f, 4.5f * line},
        {"away from the player", {540, 450}, 2, 2.5f * line},
        {"beside the list", {540, 1500}, -2, 2.5f * line},
        {"far towards the start", {540, 450}, 20, 0},
        {"far towards the end", {540, 1150}, -100, MaxOffset()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input().Wheel(c.at, c.notches);
        game.Frame();
        EXPECT_FLOAT_EQ(scroll->scrollOffset(), c.offset);
    }
    EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(TouchScroll, ArrowKeysScrollTheListInView) {
    // A page is one line less than the view, so a line seen before the jump stays visible after
    // it.
    const float line = scroll->lineStep, page = listHeight - scroll->lineStep;
    // The keys act one after another on the same list. Up at offset 0 and Down at the maximum
    // change nothing, and neither does a key without a scrolling meaning. No pointer event comes
    // first, so the keys need none to find the list.
    const std::pair<const char*, float> cases[] = {
        {"Down", line},
        {"Down", 2 * line},
        {"Up", line},
        {"Up", 0},
        {"Up", 0},
        {"PageDown", page},
        {"PageDown", 2 * page},
        {"PageUp", page},
        {"End", MaxOffset()},
        {"Down", MaxOffset()},
        {"Home", 0},
        {"A", 0},
    };
    for (const auto& [key, offset] : cases) {
        SCOPED_TRACE(key);
        input().Key(key);
        game.Frame();
        EXPECT_FLOAT_EQ(scroll->scrollOffset(), offset);
    }
}

TEST_F(TouchScroll, KeysTakenByAListenerOrAListCoveredByAPanelScrollNothing) {
    // Returning true marks the key as taken, which keeps it from the list. The listener is removed
    // before the second half, where the cover alone has to stop the same key.
    const int id = input().AddKeyListener([](const std::string& key) { return key == "Down"; });
    input().Key("Down");
    game.Frame();
    EXPECT_EQ(scroll->scrollOffset(), 0);
    input().RemoveKeyListener(id);

    // A panel drawn over the whole screen, the pointer last seen outside the list.
    input().Tap({540, 1900});
    // Added to the canvas after the list, so it is drawn over it. The frame that follows lets the
    // cover take its place before the key and the wheel arrive.
    engine::SceneObject& cover = scroll->object().parent()->AddChild("Cover");
    cover.rect() = engine::RectTransform::Fill();
    cover.AddComponent<engine::Image>();
    game.Frame();
    input().Key("Down");
    input().Wheel({540, 450}, -1);
    game.Frame();
    EXPECT_EQ(scroll->scrollOffset(), 0);
}

}  // namespace
