#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "questions/QuestionFileChecker.h"

namespace {

// The faults of a file of one typed question, QA_JSON number 1 (its picture is packed).
std::vector<std::string> FaultsOfTypedAnswer(const std::string& answer, const std::string& language) {
    const std::string json =
        R"({"schedule": ["QA_JSON_ID_1"], "QA_JSON": {"1": {"question": "Q?", "fun_fact": "F.", "author": "A",
            "licence": "L", "answers": [")" +
        answer + R"("]}}})";
    std::vector<std::string> messages;
    const QuestionFileChecker checker(std::filesystem::path(TT_TEST_FIXTURES) / "checker" / "assets");
    for (const auto& fault : checker.Check(json, language).faults) messages.push_back(fault.message);
    return messages;
}

struct CheckCase {
    const char* language;
    const char* answer;
    std::vector<std::string> faults;  // a part of each message, in order
};

void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.language << " " << c.answer;
}

class CheckedLetters : public ::testing::TestWithParam<CheckCase> {};

// The checker counts and names letters as the keys and the grid take them.
TEST_P(CheckedLetters, AreTheKeysAndCellsOfTheScreen) {
    const std::vector<std::string> found = FaultsOfTypedAnswer(GetParam().answer, GetParam().language);
    ASSERT_EQ(found.size(), GetParam().faults.size()) << ::testing::PrintToString(found);
    for (size_t i = 0; i < found.size(); ++i)
        EXPECT_NE(found[i].find(GetParam().faults[i]), std::string::npos) << found[i];
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Answers, CheckedLetters, ::testing::Values(
    // An accent written apart is the composed key's letter.
    CheckCase{"FRENCH", "NAPOLE\u0301ON", {}},
    CheckCase{"FRENCH", "CO\u0302TE", {}},
    // A hyphen needs no key, as an apostrophe does not.
    CheckCase{"ENGLISH", "COCA-COLA", {}},
    CheckCase{"FRENCH", "JEAN-BAPTISTE", {}},
    // Thai and Arabic answers are written in their own letters; a letter is named whole, once.
    CheckCase{"THAI", "กรุงเทพ", {}},
    CheckCase{"ARABIC", "القاهرة", {}},
    CheckCase{"THAI", "กรุงЖ", {"\"Ж\" is not a letter of the THAI keyboard"}},
    // 26 characters are 11 letters: they fit the 20 keys.
    CheckCase{"THAI", "ที่นี่ที่นั่นที่โน่นที่นี่", {}},
    CheckCase{"ARABIC", "القاهرة กรุง", {"\"ก\" is not", "\"รุ\" is not", "\"ง\" is not"}},
    CheckCase{"ENGLISH", "ABCDEFGHIJ-KLMNOPQRSTU", {"has 21 letters, the keyboard has 20 keys"}}));
// clang-format on

}  // namespace
