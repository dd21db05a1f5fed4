/*
 * Runs FixArabic over a table of texts with their expected results, then feeds its output back in
 * to check that a second pass changes nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "questions/XmlParserController.h"

namespace {

// The digits of a number in Arabic text become Arabic-Indic; digits that belong to a Latin name
// or formula keep their own; the text stays in reading order with its marks.
TEST(FixArabic, WritesTheNumbersOfArabicTextInArabicIndicDigits) {
    struct Case {
        const char* name;
        std::string text;
        std::string fixed;
    };
    // What decides is the word before a number. In the satellite row the 1 follows the Latin
    // "Sputnik" and stays, while 1957 follows an Arabic word and changes. "42.195 km" changes
    // although a Latin unit comes after it, and its decimal point is kept, as is the comma in
    // 300,000.
    const std::vector<Case> cases{
        {"a number in a sentence", "في عام 1969 هبط الإنسان على القمر", "في عام ١٩٦٩ هبط الإنسان على القمر"},
        {"a number alone", "23", "٢٣"},
        {"a question count", "1/309", "١/٣٠٩"},
        {"a mountain's name", "قمة K2 ثاني أعلى جبل", "قمة K2 ثاني أعلى جبل"},
        {"a formula", "صيغة الماء H2O", "صيغة الماء H2O"},
        {"a satellite's name, then a year", "أُطلق Sputnik 1 عام 1957", "أُطلق Sputnik 1 عام ١٩٥٧"},
        {"a decimal before a Latin unit", "طول الماراثون 42.195 km", "طول الماراثون ٤٢.١٩٥ km"},
        {"thousands before a Latin phrase", "سرعة الضوء 300,000 km per second",
         "سرعة الضوء ٣٠٠,٠٠٠ km per second"},
        {"an answer of the question file", "H2O2", "H2O2"},
        {"digits the file writes itself", "العدد ١٤٤ يساوي اثنتي عشرة دزينة",
         "العدد ١٤٤ يساوي اثنتي عشرة دزينة"},
        {"marks kept", "اشتُقّت 2", "اشتُقّت ٢"},
        {"no digits", "الحمض النووي DNA", "الحمض النووي DNA"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(XmlParserController::FixArabic(c.text), c.fixed) << c.name;
}

TEST(FixArabic, TextAlreadyFixedStaysAsItIs) {
    for (const char* text : {"سرعة الضوء 300,000 km per second", "قمة K2", "٢٣"}) {
        // The comparison is with the first result, not with the input, so a mixed text such as
        // converted digits followed by "km" must pass through unchanged.
        const std::string once = XmlParserController::FixArabic(text);
        EXPECT_EQ(XmlParserController::FixArabic(once), once) << text;
    }
}

}  // namespace
