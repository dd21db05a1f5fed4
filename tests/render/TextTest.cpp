/*
 * Checks which font face the parts of a text get, and how a label is drawn: where its ink lies,
 * how many lines it takes, when it shrinks or cuts a word, and which wording and digits it shows.
 * Ink is found by counting the pixels of a rectangle that differ from the background. The digit
 * test compares whole pictures instead, and the shorter-text test asks the renderer what it drew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/FontChain.h"
#include "platform/render/Renderer.h"
#include "render/RenderFixture.h"

namespace {

using engine::Color;
using engine::FontChain;
using render_test::CountNot;
using render_test::Screen;

// The background when no panel lies behind the text, so pixels of another colour are ink.
constexpr uint32_t black = 0x000000;

TEST(FontChain, PicksAFacePerScriptRun) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> faces;
    };
    // Faces are listed once per run, so neighbours with the same face must be merged: "Hi Привет
    // Γεια" holds three scripts but makes one run.
    const Case cases[] = {
        {"Latin, Cyrillic and Greek share one face", "Hi Привет Γεια", {FontChain::Latin}},
        {"Arabic presentation forms", "\ufe8e\ufe92\ufea3\ufeae\ufee3", {FontChain::Arabic}},
        {"a space keeps the face before it", "ok \ufee3\ufea3", {FontChain::Latin, FontChain::Arabic}},
        {"Thai", "สวัสดี", {FontChain::Thai}},
        {"Japanese kana and Han", "こんにちは世界", {FontChain::Cjk}},
        {"Korean", "안녕하세요", {FontChain::Cjk}},
        {"mixed", "Q1: 日本?", {FontChain::Latin, FontChain::Cjk}},
        {"what no Noto face has falls back", "\u05e9\u05dc\u05d5\u05dd", {FontChain::Fallback}},
    };
    FontChain fonts;
    ASSERT_TRUE(fonts.available());
    // Shared by all cases; the comparison holds only if Runs replaces what the case before left in
    // it.
    std::vector<FontChain::Run> runs;
    for (const Case& c : cases) {
        fonts.Runs(c.text, false, runs);
        std::vector<int> faces;
        for (const auto& run : runs) faces.push_back(run.face);
        EXPECT_EQ(faces, c.faces) << c.what;
        // The front and back calls need at least one run. They check that the runs reach from byte
        // 0 to the text's end.
        ASSERT_FALSE(runs.empty()) << c.what;
        EXPECT_EQ(runs.front().begin, 0u) << c.what;
        EXPECT_EQ(runs.back().end, c.text.size()) << c.what;
    }
}

TEST(Text, EveryScriptDrawsInsideItsRect) {
    const std::vector<std::pair<const char*, std::string>> samples = {
        {"English", "Which planet is the largest?"},
        {"Russian", "Какая планета самая большая?"},
        {"Arabic", "\ufee3\ufe8e \ufeeb\ufef2 \ufe8d\ufedf\ufecc\ufe8e\ufebb\ufee4\ufe94\u061f"},
        {"Japanese", "一番大きい惑星はどれ？"},
        {"Thai", "ดาวเคราะห์ดวงใดใหญ่ที่สุด"},
        {"Korean", "가장 큰 행성은?"},
    };
    for (const auto& [language, sample] : samples) {
        Screen screen;
        render_test::Screen::Panel(screen.canvas(), "Back", {0, 0, 1080, 1920}, Color::Rgb(0xffffff));
        auto& object = Screen::Place(screen.canvas(), "Question", {100, 400, 880, 300});
        auto& text = object.AddComponent<engine::Text>();
        text.text = sample;
        text.fontSize = 56;
        text.color = Color::Rgb(0x1d2a44);
        auto picture = screen.Render();
        int inside = CountNot(*picture, 0xffffff, 100, 400, 980, 700);
        EXPECT_GT(inside, 2000) << language << ": glyphs drawn";
        EXPECT_EQ(CountNot(*picture, 0xffffff, 0, 0, 1080, 400), 0) << language << ": nothing above";
        EXPECT_EQ(CountNot(*picture, 0xffffff, 0, 700, 1080, 1920), 0) << language << ": nothing below";
        // HasFailure covers the whole test so far, so after one failing sample the pictures of
        // later ones are saved too.
        if (testing::Test::HasFailure())
            picture->SavePng(testing::TempDir() + "text-" + language + ".png");  // to look at
    }
}

// The rows of a picture that hold ink, as a count.
int InkedRows(const engine::Picture& picture, int x0, int x1) {
    // Looks at strips one pixel high. Blank rows between lines are not counted, so this is not the
    // distance from the first ink to the last.
    int rows = 0;
    for (int y = 0; y < picture.height; ++y)
        if (CountNot(picture, black, x0, y, x1, y + 1) > 0) ++rows;
    return rows;
}

TEST(Text, WrapsAlignsAndShrinksToFit) {
    const std::string sentence = "The quick brown fox jumps over the lazy dog again and again";
    struct Case {
        const char* what;
        bool wrap;
        bool bestFit;
        engine::TextAlign align;
        int minRows;
        int maxRows;
    };
    // The box is 80 units high. Wrapped at size 48 the sentence needs more lines than that holds,
    // so 120 rows or more are expected and the text runs past the box; best fit has to bring it
    // down to 80 or fewer.
    const Case cases[] = {
        {"one line when not wrapping", false, false, engine::TextAlign::Left, 30, 75},
        {"several lines when wrapping", true, false, engine::TextAlign::Left, 120, 400},
        {"best fit shrinks into one line's height", true, true, engine::TextAlign::Left, 10, 80},
    };
    for (const Case& c : cases) {
        Screen screen;
        auto& object = Screen::Place(screen.canvas(), "Label", {100, 400, 600, 80});
        auto& text = object.AddComponent<engine::Text>();
        text.text = sentence;
        text.fontSize = 48;
        text.wrap = c.wrap;
        text.bestFit = c.bestFit;
        text.minFontSize = 10;
        text.align = c.align;
        text.verticalAlign = engine::TextVerticalAlign::Top;
        auto picture = screen.Render();
        int rows = InkedRows(*picture, 0, 1080);
        EXPECT_GE(rows, c.minRows) << c.what;
        EXPECT_LE(rows, c.maxRows) << c.what;
        // Only best fit is held to the box, rows 400 to 479. The lower check starts at 481, so ink
        // in row 480 is tolerated.
        if (c.bestFit) {
            EXPECT_EQ(CountNot(*picture, black, 0, 0, 1080, 400), 0) << c.what;
            EXPECT_EQ(CountNot(*picture, black, 0, 481, 1080, 1920), 0) << c.what;
        }
    }
}

// Bands of inked rows in a rectangle, gaps narrower than a few rows ignored: the lines drawn.
int InkedBands(const engine::Picture& picture, int x0, int y0, int x1, int y1) {
    int bands = 0;
    // Starts huge so that the first inked row opens a band. Ink in rows 10 to 20 and again from 23
    // is one band, as the gap is 2; again from 25 it is two, as the gap is 4.
    int gap = 1 << 20;
    for (int y = y0; y < y1; ++y) {
        if (CountNot(picture, black, x0, y, x1, y + 1) == 0) {
            ++gap;
            continue;
        }
        if (gap >= 4) ++bands;
        gap = 0;
    }
    return bands;
}

// A share button's label: a word wider than the label shrinks, and is cut only when even the
// smallest size cannot hold it.
TEST(Text, AWordIsShrunkWithinTheFloorRatherThanCut) {
    struct Case {
        const char* word;
        bool bestFit;
        float minFontSize;
        bool cut;
    };
    // The label is 150 wide and asks for size 52 in all cases. PARTAGER fits at some size from 20
    // up but not at 48, so the floor decides whether it is cut.
    const Case cases[] = {
        {"ПОДЕЛИТЬСЯ", true, 20, false}, {"PARTAGER", true, 20, false},
        {"PARTAGER", false, 20, false},  // wrapped without best fit: shrunk as far as the word needs
        {"PARTAGER", false, 48, true},   // the floor too large for the word: cut as a last resort
        {"ПОДЕЛИТЬСЯ", true, 36, true},  // the floor too large for the word: cut as a last resort
    };
    const engine::Rect label{400, 400, 150, 150};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + (c.bestFit ? " best fit" : " wrapped") + " from " +
                     std::to_string(c.minFontSize));
        Screen screen;
        auto& text = Screen::Place(screen.canvas(), "Label", label).AddComponent<engine::Text>();
        text.text = c.word;
        text.fontSize = 52;
        text.bestFit = c.bestFit;
        text.minFontSize = c.minFontSize;
        auto picture = screen.Render();
        const int bands = InkedBands(*picture, 0, 0, 1080, 1920);
        // A cut word goes on in another line, which shows as a further band.
        if (c.cut)
            EXPECT_GE(bands, 2);
        else
            EXPECT_EQ(bands, 1);
        const int inside =
            CountNot(*picture, black, label.x, label.y, label.x + label.width, label.y + label.height);
        EXPECT_GT(inside, 300);
        // If the ink of the whole picture equals the ink inside, none lies outside. The cases
        // without best fit are not held to this.
        if (c.bestFit) {
            EXPECT_EQ(CountNot(*picture, black, 0, 0, 1080, 1920), inside) << "ink outside the label";
        }
        if (testing::Test::HasFailure()) picture->SavePng(testing::TempDir() + "best-fit-" + c.word + ".png");
    }
}

// A label whose words, whole, do not fit at its floor size takes the shorter wording of its
// document; it keeps its own when that fits, and cuts a word only when neither does.
TEST(Text, ALabelTooNarrowForItsWordsTakesItsShorterText) {
    struct Case {
        const char* name;
        float width;
        const char* shorter;
        bool tookShorter;
        bool brokenWord;
    };
    // The height is 60 throughout; only the width and the shorter wording vary. At 60 wide neither
    // wording fits at size 28, so the label keeps its own text and breaks a word.
    const Case cases[] = {
        {"its own text fits", 900, "AMI", false, false},
        {"too narrow at the floor", 200, "APPEL AMI", true, false},
        {"no shorter text written", 200, "", false, true},
        {"the shorter text too wide as well", 60, "APPEL AMI", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        auto& text =
            Screen::Place(screen.canvas(), "Label", {100, 400, c.width, 60}).AddComponent<engine::Text>();
        text.text = "DEMANDER ÀUNAMIPARTOUT";
        text.shorterText = c.shorter;
        text.fontSize = 48;
        text.bestFit = true;
        text.minFontSize = 28;
        // The renderer is made here because Drawn is asked of it after the draw; the picture alone
        // would not tell which wording was used.
        auto renderer = engine::Renderer::Offscreen(1080, 1920);
        ASSERT_NE(renderer, nullptr);
        screen.game().Frame();
        renderer->DrawScreen(screen.engine());
        const auto* drawn = renderer->Drawn(text);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->shorter, c.tookShorter);
        EXPECT_EQ(drawn->brokenWord, c.brokenWord);
    }
}

// On Arabic screens every number is drawn in Arabic-Indic digits, whoever wrote the text; the
// digits of a Latin name stay as they are.
TEST(Text, ArabicScreensDrawNumbersInOneDigitStyle) {
    auto draw = [](const std::string& text, bool arabicIndicDigits) {
        Screen screen;
        // The switch is static and outlives the screen, so each call sets it. The last comparison
        // passes false twice, which leaves it off at the end.
        engine::Text::arabicIndicDigits = arabicIndicDigits;
        auto& label =
            Screen::Place(screen.canvas(), "Label", {100, 400, 880, 120}).AddComponent<engine::Text>();
        label.text = text;
        return screen.Render()->rgba;
    };
    // Pictures are compared byte for byte: "23" with the switch on must give the same pixels as
    // Arabic-Indic digits typed in with it off.
    EXPECT_EQ(draw("23", true), draw("٢٣", false)) << "the header's lives";
    EXPECT_EQ(draw("السؤال 1/309", true), draw("السؤال ١/٣٠٩", false)) << "the card's count";
    EXPECT_EQ(draw("K2", true), draw("K2", false)) << "a mountain's name";
    // With the switch off the two must differ; otherwise the equalities above would also hold if
    // no digits were drawn.
    EXPECT_NE(draw("23", false), draw("٢٣", false));
}

TEST(Text, AlignmentPlacesTheLineInItsRect) {
    struct Case {
        engine::TextAlign align;
        int inkFrom;  // the ink lies in this third of the 900-wide rect
    };
    for (Case c : {Case{engine::TextAlign::Left, 0}, Case{engine::TextAlign::Center, 1},
                   Case{engine::TextAlign::Right, 2}}) {
        Screen screen;
        auto& text =
            Screen::Place(screen.canvas(), "Label", {90, 400, 900, 100}).AddComponent<engine::Text>();
        text.text = "Go";
        text.align = c.align;
        auto picture = screen.Render();
        for (int third = 0; third < 3; ++third) {
            // The thirds are columns 90 to 389, 390 to 689 and 690 to 989. "Go" is short enough to
            // lie within one, so the other two must be blank.
            int ink = CountNot(*picture, black, 90 + third * 300, 400, 90 + (third + 1) * 300, 500);
            if (third == c.inkFrom)
                EXPECT_GT(ink, 100) << static_cast<int>(c.align);
            else
                EXPECT_EQ(ink, 0) << static_cast<int>(c.align);
        }
    }
}

}  // namespace
