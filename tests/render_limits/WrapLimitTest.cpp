/*
 * Wraps each text once without a line limit, then again under several limits, and compares the two
 * results line by line. The measuring callback counts code points, so widths are exact and need no
 * font. During the limited wraps it also notes how far into the text it was asked to measure,
 * which shows whether the work stops early.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

namespace {

using engine::TextLayout;

// Every code point is one unit wide.
int CodePoints(std::string_view text) {
    int count = 0;
    // NextCodePoint moves pos past one code point, so the count differs from the size in bytes: a
    // Japanese character of three bytes counts as 1.
    for (size_t pos = 0; pos < text.size(); ++count) engine::NextCodePoint(text, pos);
    return count;
}

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A wrap cut short gives the first lines of the whole wrap, and measures nothing that starts after
// the line that ends them.
TEST(WrapLimit, AtMostMaxLinesTheFirstOfTheWholeWrap) {
    struct Case {
        const char* what;
        const char* locale;
        std::string text;
        int width;
    };
    // Each text must wrap to more than 20 lines: 400 letters at width 7, for example, give 58.
    const Case cases[] = {
        {"Latin words", "", Repeated("Wor ", 400), 10},
        {"a word cut between letters", "", Repeated("x", 400), 7},
        {"paragraphs", "", Repeated("one two\nthree\n\n", 50), 6},
        {"Thai without spaces", "th",
         Repeated("\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e04\u0e23\u0e31\u0e1a", 60), 8},
        {"Japanese", "ja", Repeated("\u65e5\u672c\u8a9e\u306e\u6587\u7ae0\u3002", 60), 5},
        {"Arabic in visual order", "ar", Repeated("\ufee3\ufeae\ufea3\ufe92\ufe8e ", 80), 12},
        {"no width: newlines only", "", Repeated("a line\n", 100), -1},
    };
    for (const Case& c : cases) {
        TextLayout layout(c.locale);
        const auto whole = layout.Wrap(c.text, c.width, CodePoints);
        ASSERT_GT(whole.size(), 20u) << c.what;
        // No lines, a few, one short of the whole, exactly the whole, and more than there are.
        for (size_t maxLines :
             {size_t{0}, size_t{1}, size_t{5}, whole.size() - 1, whole.size(), whole.size() + 3}) {
            size_t lastMeasured = 0;
            const auto cut = layout.Wrap(
                c.text, c.width,
                [&](std::string_view piece) {
                    // The offset is valid only because the pieces measured are views into c.text
                    // itself, not copies.
                    lastMeasured = std::max(lastMeasured, static_cast<size_t>(piece.data() - c.text.data()));
                    return CodePoints(piece);
                },
                TextLayout::LongWords::Break, maxLines);
            // A limit above the number of lines keeps them all; a limit of 0 must give an empty
            // result.
            const size_t kept = std::min(maxLines, whole.size());
            EXPECT_EQ(cut, std::vector<TextLayout::Line>(whole.begin(), whole.begin() + kept))
                << c.what << ", at most " << maxLines;
            // Arabic lines fill from the paragraph's end, so only reading-order text stops early.
            if (kept < whole.size() && c.locale != std::string("ar") && kept > 0) {
                // whole[kept] is the first line dropped. A piece may start where it starts, to
                // find the end of the line before it, but not later.
                EXPECT_LE(lastMeasured, whole[kept].begin) << c.what << ": measured past the lines kept";
            }
        }
    }
}

}  // namespace
