#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "questions/ArabicFixer.h"
#include "questions_language/LanguageTestSupport.h"

namespace {

// Known shapes, written out letter by letter in visual order (left to right on screen).
TEST(ArabicFixer, JoinsLettersIntoPresentationFormsInVisualOrder) {
    struct Case {
        const char* name;
        std::string input;
        std::u32string expected;
    };
    const std::vector<Case> cases{
        // beh initial, yeh medial, teh final
        {"one word", "بيت", U"\uFE96\uFEF4\uFE91"},
        // seen initial, lam-alef final ligature, meem isolated after the non-joining alef
        {"lam-alef ligature", "سلام", U"\uFEE1\uFEFC\uFEB3"},
        {"diacritics dropped", "بَيْتٌ", U"\uFE96\uFEF4\uFE91"},
        {"shadda and superscript alef dropped", "سلّام", U"\uFEE1\uFEFC\uFEB3"},
        // the number keeps its own left-to-right order at the left end of the line
        {"digits become Arabic-Indic", "عام 1969", U"\u0661\u0669\u0666\u0669 \uFEE1\uFE8E\uFECB"},
        {"a Latin word inside", "أحب Trivia جدا", U"\uFE8D\uFEAA\uFE9F Trivia \uFE90\uFEA3\uFE83"},
        {"each line on its own", "بيت\nسلام", U"\uFE96\uFEF4\uFE91\n\uFEE1\uFEFC\uFEB3"},
        {"empty", "", U""},
    };
    for (const auto& c : cases) EXPECT_EQ(CodePoints(ArabicFixer::Fix(c.input)), c.expected) << c.name;
}

// Real sentences: what every shaped text must satisfy.
TEST(ArabicFixer, RealSentencesComeOutShapedWithoutMarksOrWesternDigits) {
    struct Case {
        std::string sentence;
        std::u32string mustContain;  // in visual order
        std::u32string endsWith;     // the first word, which stands at the right end
    };
    const std::vector<Case> cases{
        {"في عام 1969 هَبَطَ الإنسان على سطح القمر لأول مرة.", U"\u0661\u0669\u0666\u0669", U"\uFEF2\uFED3"},
        {"سؤال رقم 25 من 309: ما عاصمة فرنسا؟", U"\u0663\u0660\u0669", U"\uFEDD\uFE8D\uFE86\uFEB3"},
        {"تطبيق Trivia Trail متاح منذ عام 2024، جرِّبه الآن!", U"Trivia Trail",
         U"\uFED6\uFEF4\uFE92\uFEC4\uFE97"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        const std::u32string shaped = CodePoints(ArabicFixer::Fix(c.sentence));
        for (char32_t ch : shaped) {
            EXPECT_FALSE(ch >= '0' && ch <= '9') << "Western digit left";
            EXPECT_FALSE((ch >= 0x064B && ch <= 0x065F) || ch == 0x0670)
                << "diacritic left: " << std::hex << static_cast<uint32_t>(ch);
            EXPECT_FALSE(ch >= 0x0621 && ch <= 0x064A)
                << "unshaped letter: " << std::hex << static_cast<uint32_t>(ch);
            EXPECT_NE(ch, 0xFEFF) << "ligature filler left";
        }
        EXPECT_NE(shaped.find(c.mustContain), std::u32string::npos) << Utf8(shaped);
        EXPECT_TRUE(shaped.ends_with(c.endsWith)) << Utf8(shaped);
        EXPECT_EQ(ArabicFixer::Fix(Utf8(shaped)), Utf8(shaped)) << "a shaped text passed again stays shaped";
    }
}

TEST(ArabicFixer, TextWithoutArabicOnlyGetsItsDigitsReplaced) {
    EXPECT_EQ(ArabicFixer::Fix("2024"), Utf8(U"\u0662\u0660\u0662\u0664"));
    EXPECT_EQ(ArabicFixer::Fix("Trivia"), "Trivia");
}

}  // namespace
