#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

namespace {

using engine::TextLayout;

// Every code point is one unit wide, marks included, so widths are easy to read off.
int CodePoints(std::string_view text) {
    int count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) engine::NextCodePoint(text, pos);
    return count;
}

std::vector<std::string> Lines(const std::string& text, int width) {
    std::vector<std::string> out;
    for (const auto& line : TextLayout::Wrap(text, width, CodePoints)) out.push_back(text.substr(line.begin, line.end - line.begin));
    return out;
}

using L = std::vector<std::string>;

TEST(TextLayout, BreaksWhereTheScriptAllows) {
    struct Case {
        const char* what;
        std::string text;
        int width;
        L lines;
    };
    const Case cases[] = {
        {"fits", "Hello world", 20, {"Hello world"}},
        {"at spaces, spaces dropped at the break", "Hello big world", 9, {"Hello big", "world"}},
        {"a word exactly the width", "abcde fgh", 5, {"abcde", "fgh"}},
        {"a word wider than the line is cut", "abcdefghij xy", 4, {"abcd", "efgh", "ij", "xy"}},
        {"newlines always break", "one\ntwo", 20, {"one", "two"}},
        {"an empty line between", "one\n\ntwo", 20, {"one", "", "two"}},
        {"a trailing newline ends with an empty line", "one\n", 20, {"one", ""}},
        {"Cyrillic at spaces", "Привет мир", 7, {"Привет", "мир"}},
        {"CJK between any characters", "日本語の文章です", 3, {"日本語", "の文章", "です"}},
        {"CJK punctuation stays with what it closes", "日本語。です", 3, {"日本", "語。で", "す"}},
        {"Latin inside CJK stays whole", "東京Tokyo駅", 6, {"東京", "Tokyo駅"}},
        {"Thai marks stay on their letter", "\u0e01\u0e34\u0e01\u0e34", 1, {"\u0e01\u0e34", "\u0e01\u0e34"}},
        {"empty", "", 10, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.what;
}

// Shaped Arabic comes in visual order: "ABC DEF GHI" stands for a sentence read GHI, DEF, ABC.
TEST(TextLayout, ArabicInVisualOrderStartsItsLinesAtTheRight) {
    const std::string first = "\ufeb3\ufeae\ufe91";  // three presentation forms, one word
    const std::string second = "\ufedf\ufeae\ufe91";
    const std::string third = "\ufee1\ufeae\ufe91";
    const std::string sentence = third + " " + second + " " + first;  // reads first, second, third
    EXPECT_EQ(Lines(sentence, 7), (L{second + " " + first, third}));
    EXPECT_EQ(Lines(sentence, 3), (L{first, second, third}));
    EXPECT_EQ(Lines(first + "\n" + second, 10), (L{first, second})) << "paragraphs keep their order";
}

TEST(TextLayout, WithoutAWidthOnlyNewlinesBreak) {
    EXPECT_EQ(Lines("a long line that would wrap\nsecond", -1), (L{"a long line that would wrap", "second"}));
}

}  // namespace
