#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/BidiParagraph.h"

namespace {

using engine::BidiParagraph;

// The runs of a whole paragraph from the left of the screen, each as its text in reading order
// and its direction ('<' right to left, '>' left to right).
std::vector<std::string> OnScreen(const std::string& text, bool screenRightToLeft) {
    BidiParagraph paragraph(text, screenRightToLeft);
    std::vector<BidiParagraph::Run> runs;
    paragraph.VisualRuns(0, text.size(), runs);
    std::vector<std::string> out;
    for (const auto& run : runs)
        out.push_back((run.rightToLeft ? "<" : ">") + text.substr(run.begin, run.end - run.begin));
    return out;
}

using Runs = std::vector<std::string>;

// Mixed sentences of the Arabic game, some from its question file: each piece of English,
// each number and formula reads left to right in its place, the Arabic around it from the right.
TEST(BidiParagraph, OrdersMixedArabicSentencesAsTheyRead) {
    struct Case {
        const char* name;
        std::string text;
        Runs runs;
    };
    const std::vector<Case> cases{
        {"a mountain's name", "قمة K2 ثاني أعلى جبل", {"< ثاني أعلى جبل", ">K2", "<قمة "}},
        {"a formula answer", "H2O", {">H2O"}},
        {"a formula after Arabic", "صيغة الماء H2O", {">H2O", "<صيغة الماء "}},
        {"a satellite's name and a year",
         "أُطلق Sputnik 1 عام ١٩٥٧",
         {">١٩٥٧", "< عام ", ">Sputnik 1", "<أُطلق "}},
        {"a distance and its unit",
         "طول الماراثون ٤٢.١٩٥ km تقريبا",
         {"< تقريبا", ">km", "< ", ">٤٢.١٩٥", "<طول الماراثون "}},
        {"a speed in words",
         "سرعة الضوء ٣٠٠,٠٠٠ km per second",
         {">km per second", "< ", ">٣٠٠,٠٠٠", "<سرعة الضوء "}},
        {"a Latin word of the file",
         "كلمة croissant تعني بالفرنسية «الهلال».",
         {"< تعني بالفرنسية «الهلال».", ">croissant", "<كلمة "}},
        {"an answer starting in Latin", "AB موجب", {"< موجب", ">AB"}},
        {"a count", "١/٣٠٩", {">١/٣٠٩"}},
    };
    for (const Case& c : cases) EXPECT_EQ(OnScreen(c.text, true), c.runs) << c.name;
}

// A paragraph takes the screen's direction when it holds a letter of it: Arabic on an Arabic
// screen starting with a Latin letter still reads from the right, English stays English.
TEST(BidiParagraph, ReadsInTheScreensDirectionWhenItHoldsALetterOfIt) {
    struct Case {
        const char* name;
        std::string text;
        bool screenRightToLeft;
        bool paragraphRightToLeft;
    };
    const std::vector<Case> cases{
        {"Arabic on an Arabic screen", "الحمض النووي DNA", true, true},
        {"Latin first on an Arabic screen", "DNA هو الحمض النووي", true, true},
        {"English alone on an Arabic screen", "Trivia Trail", true, false},
        {"digits alone on an Arabic screen", "23", true, true},
        {"Arabic alone on an English screen", "العربية", false, true},
        {"an Arabic word in English", "Arabic: العربية", false, false},
        {"digits alone on an English screen", "23", false, false},
        {"empty", "", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BidiParagraph(c.text, c.screenRightToLeft).rightToLeft(), c.paragraphRightToLeft) << c.name;
}

// A line of a paragraph is ordered with the levels of the whole paragraph.
TEST(BidiParagraph, OrdersEachLineOnItsOwn) {
    const std::string text = "قمة K2 ثاني أعلى جبل";
    BidiParagraph paragraph(text, true);
    std::vector<BidiParagraph::Run> runs;
    const size_t second = text.find("ثاني");
    paragraph.VisualRuns(0, second - 1, runs);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(text.substr(runs[0].begin, runs[0].end - runs[0].begin), "K2");
    EXPECT_EQ(text.substr(runs[1].begin, runs[1].end - runs[1].begin), "قمة ");
    paragraph.VisualRuns(second, text.size(), runs);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].rightToLeft);
}

}  // namespace
