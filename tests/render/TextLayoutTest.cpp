/*
 * Checks how UTF-8 is read and written, then how text is wrapped into lines. Wrap returns byte
 * ranges into the text, which small helpers turn into strings to compare with the expected lines.
 * The sample tables use a measure of one unit per code point, so their breaks can be counted by
 * hand. The tests on interface texts load them from the asset documents and measure them with real
 * fonts, and one of them checks the breaks against ICU's word boundaries and line-break classes.
 */
#include <gtest/gtest.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <pugixml.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/InterfaceText.h"
#include "platform/render/FontChain.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

namespace {

using engine::TextLayout;
using LongWords = TextLayout::LongWords;

// Every code point is one unit wide, marks included, so widths are easy to read off.
int CodePoints(std::string_view text) {
    // NextCodePoint takes pos by reference and moves it past what it read; the loop ends only
    // because of that.
    int count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) engine::NextCodePoint(text, pos);
    return count;
}

std::vector<std::string> Pieces(const std::string& text, const std::vector<TextLayout::Line>& lines) {
    std::vector<std::string> out;
    // A line is a half-open byte range, so a space or newline dropped at a break lies between one
    // line's end and the next one's begin.
    for (const auto& line : lines) out.push_back(text.substr(line.begin, line.end - line.begin));
    return out;
}

std::vector<std::string> Lines(const std::string& text, int width, LongWords longWords = LongWords::Break) {
    TextLayout layout;
    return Pieces(text, layout.Wrap(text, width, CodePoints, longWords));
}

using L = std::vector<std::string>;

std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (size_t pos = 0; pos < text.size();) out.push_back(engine::NextCodePoint(text, pos));
    return out;
}

TEST(Utf8, MalformedBytesReadAsReplacementCharacters) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string codePoints;
    };
    // A sequence that began well and was cut off counts as one error, so E0 B8 gives one U+FFFD.
    // Where the second byte is out of range for the first, nothing is joined: ED A0 80 gives three
    // and F4 90 80 80 four.
    const Case cases[] = {
        {"one to four bytes", "a\u00e9\u0e01\U0001f600", U"a\u00e9\u0e01\U0001f600"},
        {"a lone continuation byte", "a\x80z", U"a\ufffdz"},
        {"a sequence cut short by the end", "a\xe0\xb8", U"a\ufffd"},
        {"a sequence cut short by a letter", "\xe0\xb8z", U"\ufffdz"},
        {"an overlong encoding", "\xc0\x80", U"\ufffd\ufffd"},
        {"an encoded surrogate", "\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", U"\ufffd\ufffd\ufffd\ufffd"},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.codePoints) << c.what;
}

TEST(Utf8, AppendsWhatItReads) {
    std::string out;
    for (char32_t c : std::u32string_view(U"a\u00e9\u0e01\U0001f600")) engine::AppendCodePoint(out, c);
    EXPECT_EQ(out, "a\u00e9\u0e01\U0001f600");
    out.clear();
    // A surrogate and the value just past U+10FFFF have no valid UTF-8 form, so one U+FFFD is
    // expected for either.
    engine::AppendCodePoint(out, 0xd800);
    engine::AppendCodePoint(out, 0x110000);
    EXPECT_EQ(out, "\ufffd\ufffd") << "no scalar value, no bytes of one";
}

TEST(TextLayout, BreaksWhereTheScriptAllows) {
    struct Case {
        const char* what;
        std::string text;
        int width;
        L lines;
    };
    // Widths count code points and leave out the space dropped at the break: "Hello big" is
    // exactly 9. In 日本語。ですね at width 3 the full stop may not start a line, so 語 moves down with
    // it. In 無料ライフを受け取る, ten characters at width 9, 取 moves down so that る is not left alone.
    const Case cases[] = {
        {"fits", "Hello world", 20, {"Hello world"}},
        {"at spaces, spaces dropped at the break", "Hello big world", 9, {"Hello big", "world"}},
        {"a word exactly the width", "abcde fgh", 5, {"abcde", "fgh"}},
        {"a word wider than the line is cut", "abcdefghij xy", 4, {"abcd", "efgh", "ij", "xy"}},
        {"newlines always break", "one\ntwo", 20, {"one", "two"}},
        {"an empty line between", "one\n\ntwo", 20, {"one", "", "two"}},
        {"a trailing newline ends with an empty line", "one\n", 20, {"one", ""}},
        {"a carriage return and newline break once", "one\r\ntwo", 20, {"one", "two"}},
        {"Cyrillic at spaces", "Привет мир", 7, {"Привет", "мир"}},
        {"after a hyphen", "Wi-Fi connecté", 4, {"Wi-", "Fi", "conn", "ecté"}},
        {"never at a no-break space", "10\u00a0km de plus", 5, {"10\u00a0km", "de", "plus"}},
        {"never before French closing punctuation", "Merci ! Vraiment ?", 10, {"Merci !", "Vraiment ?"}},
        {"a cut word drops the space it is cut at", "Vraiment ?", 9, {"Vraiment", "?"}},
        {"CJK between any characters", "日本語の文章です", 3, {"日本語", "の文章", "です"}},
        {"CJK punctuation stays with what it closes", "日本語。ですね", 3, {"日本", "語。で", "すね"}},
        {"no character alone on the last line", "無料ライフを受け取る", 9, {"無料ライフを受け", "取る"}},
        {"nor on a paragraph's last line", "受け取る\n受け取る", 3, {"受け", "取る", "受け", "取る"}},
        {"a character alone where the line above has nothing to give", "日本", 1, {"日", "本"}},
        {"a word alone on the last line is company enough", "Hello big world", 9, {"Hello big", "world"}},
        {"no line starts with a prolonged sound mark", "コーヒー", 3, {"コー", "ヒー"}},
        {"Latin inside CJK stays whole", "東京Tokyo駅", 6, {"東京", "Tokyo駅"}},
        {"Thai between words", "สวัสดีครับ", 8, {"สวัสดี", "ครับ"}},
        {"Thai marks stay on their letter when a word is cut",
         "\u0e01\u0e34\u0e01\u0e34",
         1,
         {"\u0e01\u0e34", "\u0e01\u0e34"}},
        {"Lao between words", "ສະບາຍດີ ຂອບໃຈ", 5, {"ສະບາຍ", "ດີ", "ຂອບໃຈ"}},
        {"Khmer between words", "សួស្តីអរគុណ", 6, {"សួស្តី", "អរគុណ"}},
        {"empty", "", 10, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.what;
}

TEST(TextLayout, AWordWiderThanTheLineCanBeLeftWhole) {
    // Overflow lets the 8-unit word run past the width of 4 on a line of its own; Break cuts it
    // into two pieces of 4.
    EXPECT_EQ(Lines("PARTAGER", 4, LongWords::Overflow), (L{"PARTAGER"}));
    EXPECT_EQ(Lines("Je PARTAGER ok", 4, LongWords::Overflow), (L{"Je", "PARTAGER", "ok"}));
    EXPECT_EQ(Lines("PARTAGER", 4, LongWords::Break), (L{"PART", "AGER"}));
}

// Arabic is held in reading order, and breaks as any text does: the first words on the first line.
TEST(TextLayout, ArabicBreaksInReadingOrder) {
    // The first two words take 5 + 1 + 3 = 9 units, exactly the width. In the last case all three
    // words are wider than 3, so none shares a line.
    EXPECT_EQ(Lines("مرحبا بكم في الدرب", 9), (L{"مرحبا بكم", "في الدرب"}));
    EXPECT_EQ(Lines("الماء H2O سائل", 9), (L{"الماء H2O", "سائل"}));
    EXPECT_EQ(Lines("كلمة croissant تعني", 3, LongWords::Overflow), (L{"كلمة", "croissant", "تعني"}));
}

TEST(TextLayout, WithoutAWidthOnlyNewlinesBreak) {
    EXPECT_EQ(Lines("a long line that would wrap\nsecond", -1), (L{"a long line that would wrap", "second"}));
}

// The cost of wrapping grows with the text, not with the text times its words.
TEST(TextLayout, MeasuresEachPieceOnce) {
    std::string text;
    for (int i = 0; i < 400; ++i) text += i % 7 == 0 ? "ดาวเคราะห์ดวงใหญ่ " : "word 東京駅 ";
    size_t measured = 0;
    TextLayout layout;
    auto lines = layout.Wrap(text, 30, [&](std::string_view piece) {
        // Adds up the bytes handed to the measure. If the growing line were measured again at each
        // word, the sum would far exceed twice the text, which is the bound checked below.
        measured += piece.size();
        return CodePoints(piece);
    });
    EXPECT_GT(lines.size(), 50u);
    EXPECT_LE(measured, 2 * text.size());
}

// The text at `index` of an interface document.
std::string DocumentText(const std::string& language, int index) {
    pugi::xml_document document;
    const std::string path = std::string(TT_ASSETS_DIR) + "/Localization/Interface/" + language + ".xml";
    // EXPECT is used because the fatal ASSERT macros return no value, which a function returning a
    // string cannot do. If the file cannot be opened there are no children, so the code falls
    // through to the second failure and an empty string.
    EXPECT_TRUE(document.load_file(path.c_str())) << path;
    // Counts from 0 over the root's children. The text is copied into the returned string before
    // the document that owns it is destroyed.
    int i = 0;
    for (pugi::xml_node text : document.document_element().children())
        if (i++ == index) return text.text().get();
    ADD_FAILURE() << language << " has no text " << index;
    return "";
}

// Where a word starts or ends in ICU's dictionary for the language.
std::set<size_t> WordBoundaries(const std::string& text, const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale(locale), status));
    UText utf8 = UTEXT_INITIALIZER;
    // Opened as UTF-8 so that ICU reports byte offsets, the same unit as a line's begin; positions
    // in a UTF-16 string could not be compared with it.
    utext_openUTF8(&utf8, text.data(), static_cast<int64_t>(text.size()), &status);
    words->setText(&utf8, status);
    // The iterator keeps its own shallow clone of the UText, so this one can be closed here, but
    // the bytes of text must stay in place during the walk below.
    utext_close(&utf8);
    EXPECT_TRUE(U_SUCCESS(status));
    std::set<size_t> out;
    for (int32_t at = words->first(); at != icu::BreakIterator::DONE; at = words->next()) out.insert(at);
    return out;
}

bool ClosesPhrase(char32_t c) {
    // The classes are those of Unicode's line-break property: "。" is close punctuation, ")" a
    // close parenthesis, "!" and "?" exclamation, "," and "." infix numeric.
    switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK)) {
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC:
        case U_LB_NONSTARTER:
            return true;
        default:
            return false;
    }
}

// Interface texts at the width of a dialog's body, measured with the game's fonts.
TEST(TextLayout, InterfaceTextsWrapAtTheirLanguagesBreaks) {
    enum class Script { Thai, Japanese, French };
    struct Case {
        const char* language;
        int index;
        Script script;
    };
    const Case cases[] = {
        {"THAI", 3, Script::Thai},          {"THAI", 37, Script::Thai},
        {"THAI", 80, Script::Thai},         {"THAI", 94, Script::Thai},
        {"JAPANESE", 3, Script::Japanese},  {"JAPANESE", 37, Script::Japanese},
        {"JAPANESE", 78, Script::Japanese}, {"JAPANESE", 80, Script::Japanese},
        {"FRENCH", 37, Script::French},     {"FRENCH", 3, Script::French},
        {"FRENCH", 80, Script::French},     {"FRENCH", 94, Script::French},
    };
    constexpr int pixelSize = 44;
    constexpr int width = 420;
    engine::FontChain fonts;
    ASSERT_TRUE(fonts.available());
    auto measure = [&](std::string_view piece) { return fonts.Width(piece, false, pixelSize); };
    TextLayout layout;
    for (const Case& c : cases) {
        const std::string text = DocumentText(c.language, c.index);
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.index) + ": " + text);
        const auto lines = layout.Wrap(text, width, measure);
        const L pieces = Pieces(text, lines);
        SCOPED_TRACE(::testing::PrintToString(pieces));
        ASSERT_GE(lines.size(), 2u);
        const std::set<size_t> words = WordBoundaries(text, c.script == Script::Thai ? "th" : "");
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& piece = pieces[i];
            // pieces measured apart may each round differently from the whole line
            EXPECT_LE(fonts.Width(piece, false, pixelSize), width + 4) << piece;
            if (i == 0) continue;
            size_t pos = 0;
            char32_t first = engine::NextCodePoint(piece, pos);
            EXPECT_FALSE(ClosesPhrase(first)) << "a line starts with closing punctuation: " << piece;
            const std::string& before = pieces[i - 1];
            // U8_PREV steps back from end to the start of the code point before it, so it needs at
            // least one byte; an empty line has none.
            if (!before.empty()) {
                int32_t end = static_cast<int32_t>(before.size());
                UChar32 last = 0;
                U8_PREV(before.data(), 0, end, last);
                EXPECT_NE(u_getIntPropertyValue(last, UCHAR_LINE_BREAK), U_LB_OPEN_PUNCTUATION)
                    << "a line ends with opening punctuation: " << before;
            }
            switch (c.script) {
                case Script::Thai:
                    EXPECT_TRUE(words.count(lines[i].begin)) << "a Thai word is cut before " << piece;
                    break;
                case Script::Japanese:
                    // A break before a CJK character is accepted anywhere; before other
                    // characters, such as Latin letters, it must fall on a word boundary.
                    EXPECT_TRUE(words.count(lines[i].begin) || engine::IsCjk(first)) << piece;
                    break;
                case Script::French:
                    // The byte before the line is either the dropped space or a hyphen kept on the
                    // line above. A no-break space ends in byte 0xA0, so a break there fails the
                    // check.
                    EXPECT_TRUE(text[lines[i].begin - 1] == ' ' || text[lines[i].begin - 1] == '-')
                        << "not at a space or after a hyphen: " << piece;
                    break;
            }
        }
    }
}

// The rate dialog's request at every width a dialog gives it: Thai words the dictionary splits
// ("สักครู่", a moment) stay whole, and Japanese never leaves one character on the last line.
TEST(TextLayout, TheRateRequestKeepsItsWordsAndLastLineWhole) {
    constexpr int pixelSize = 44;
    engine::FontChain fonts;
    ASSERT_TRUE(fonts.available());
    auto measure = [&](std::string_view piece) { return fonts.Width(piece, false, pixelSize); };
    TextLayout layout;
    const std::string thai = DocumentText("THAI", InterfaceText::RateText);
    const size_t moment = thai.find("สัก");
    ASSERT_NE(moment, std::string::npos);
    const std::string japanese = DocumentText("JAPANESE", InterfaceText::RateText);
    for (int width = 200; width <= 900; width += 20) {
        SCOPED_TRACE(width);
        // A line may start at the word's first byte or just past its end, but not between. The
        // length takes in the three bytes of the word joiner U+2060: 9 + 3 + 12 = 24, so starts
        // from moment + 1 to moment + 23 fail.
        for (const auto& line : layout.Wrap(thai, width, measure))
            EXPECT_FALSE(line.begin > moment && line.begin < moment + std::string("สัก\u2060ครู่").size())
                << Pieces(thai, {line})[0];
        const auto lines = layout.Wrap(japanese, width, measure);
        const std::string last = Pieces(japanese, lines).back();
        // More than 2 code points are asked for, so one character followed by a full stop fails
        // too. A text that fits on one line is not judged.
        if (lines.size() > 1) EXPECT_GT(CodePoints(last), 2) << last;
    }
}

}  // namespace
