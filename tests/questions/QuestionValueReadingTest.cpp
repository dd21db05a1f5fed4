/*
 * Pins down how leniently JSON values become text, integers and truth values, and how the question
 * kinds build their answers on that. ValueReading reads one member in three ways, and
 * MembersReading holds a single pass over an object against separate lookups. KindAnswers then
 * sends whole questions through SetQuestionData, where each kind adds its own rules for the shape
 * of "answers". JSON elements refer to their parser, so a parser must stay alive, and not parse
 * again, while its element is in use.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

#include "questions/JsonValueReader.h"
#include "questions/QuestionMultipleChoiseImageModel.h"
#include "questions/QuestionTrueFalseModel.h"
#include "questions/QuestionTypeTextModel.h"
#include "support/GameHarness.h"

namespace {

// The three results are independent of each other: "12abc" keeps its text, gives the integer 0 and
// still counts as true.
struct ValueCase {
    const char* member;  // the JSON text of member "v", or nullptr for a missing member
    std::string text;
    int32_t integer;
    bool truth;
};

class ValueReading : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueReading, ReadsTextIntegerAndTruthValueLeniently) {
    const ValueCase& c = GetParam();
    // The member's text is pasted in unescaped, which lets the last case add a second "v" to the
    // object.
    const std::string json = c.member ? std::string("{\"v\": ") + c.member + "}" : std::string("{}");
    simdjson::dom::parser parser;
    simdjson::dom::element root = parser.parse(json).value();
    EXPECT_EQ(JsonValueReader::Text(root, "v"), c.text) << json;
    EXPECT_EQ(JsonValueReader::Integer(root, "v"), c.integer) << json;
    EXPECT_EQ(JsonValueReader::TruthValue(root, "v"), c.truth) << json;
}

// An integer is one optional sign and digits that fit 32 bits; anything else gives 0 and is not
// clamped, so "2147483647" reads in full but "2147483648" reads as 0. A truth value is true for
// any text that is neither empty nor the word false in whatever letter case, which makes even 0
// true. Null, objects and arrays read as empty text and so as false.
INSTANTIATE_TEST_SUITE_P(
    Members, ValueReading,
    ::testing::Values(
        ValueCase{nullptr, "", 0, false},     // missing
        ValueCase{"\"\"", "", 0, false},      // empty text
        ValueCase{"\"12\"", "12", 12, true},  // quoted decimal
        ValueCase{"\"-7\"", "-7", -7, true}, ValueCase{"\"+7\"", "+7", 7, true},
        ValueCase{"\"+-7\"", "+-7", 0, true}, ValueCase{"\"1.5\"", "1.5", 0, true},  // fractional text
        ValueCase{"\" 3\"", " 3", 0, true},                                          // not only digits
        ValueCase{"\"12abc\"", "12abc", 0, true}, ValueCase{"\"2147483647\"", "2147483647", INT_MAX, true},
        ValueCase{"\"-2147483648\"", "-2147483648", INT_MIN, true},
        ValueCase{"\"2147483648\"", "2147483648", 0, true},             // beyond 32 bits
        ValueCase{"42", "42", 42, true}, ValueCase{"0", "0", 0, true},  // non-empty text counts as true
        ValueCase{"-3", "-3", -3, true}, ValueCase{"3000000000", "3000000000", 0, true},
        ValueCase{"18446744073709551615", "18446744073709551615", 0, true}, ValueCase{"1.5", "1.5", 0, true},
        ValueCase{"true", "true", 0, true}, ValueCase{"false", "false", 0, false},
        ValueCase{"\"TRUE\"", "TRUE", 0, true}, ValueCase{"\"False\"", "False", 0, false},
        ValueCase{"\"yes\"", "yes", 0, true}, ValueCase{"null", "", 0, false},
        ValueCase{"{\"a\": 1}", "", 0, false}, ValueCase{"[1]", "", 0, false},
        ValueCase{"1, \"v\": \"last\"", "last", 0, true}));  // a repeated name keeps the last

struct MembersCase {
    const char* json;
    std::array<const char*, 3> texts;  // of members "a", "b", "c"; nullptr when missing
};

class MembersReading : public ::testing::TestWithParam<MembersCase> {};

// One pass over the fields finds each name as a lookup of it alone does.
TEST_P(MembersReading, FindsEachNameAsItsOwnLookupDoes) {
    const MembersCase& c = GetParam();
    simdjson::dom::parser parser;
    simdjson::dom::element root = parser.parse(std::string(c.json)).value();
    const std::array<std::string_view, 3> names{"a", "b", "c"};
    const auto found = JsonValueReader::Members<3>(root, names);
    for (size_t i = 0; i < names.size(); ++i) {
        // has_value tells a missing member from one with an empty text, which the text comparison
        // below cannot do.
        EXPECT_EQ(found[i].has_value(), c.texts[i] != nullptr) << c.json << " " << names[i];
        // A missing name is expected to read as empty text; the nullptr itself must not reach the
        // comparison.
        EXPECT_EQ(JsonValueReader::Text(found[i]), c.texts[i] ? c.texts[i] : "") << c.json << " " << names[i];
        EXPECT_EQ(JsonValueReader::Text(found[i]), JsonValueReader::Text(root, names[i])) << c.json;
    }
}

// Names match whole and by letter case, so "aa" and "A" are not "a". A repeated name gives its
// last value, and a root that is an array finds nothing, even with the names among its elements.
INSTANTIATE_TEST_SUITE_P(
    Objects, MembersReading,
    ::testing::Values(MembersCase{R"({"a": "1", "b": "2", "c": "3"})", {"1", "2", "3"}},
                      MembersCase{R"({"c": "3", "x": "9", "a": "1"})", {"1", nullptr, "3"}},
                      MembersCase{R"({"a": "first", "b": "2", "a": "last"})", {"last", "2", nullptr}},
                      MembersCase{R"({"aa": "1", "": "2", "A": "3"})", {nullptr, nullptr, nullptr}},
                      MembersCase{R"({})", {nullptr, nullptr, nullptr}},
                      MembersCase{R"(["a", "b"])", {nullptr, nullptr, nullptr}}));

TEST(ValueReading, MembersOfANonObjectAreMissing) {
    simdjson::dom::parser parser;
    simdjson::dom::element root = parser.parse(std::string("[{\"v\": 1}]")).value();
    // The object inside the array does have a "v", but the lookup does not descend into elements.
    EXPECT_FALSE(JsonValueReader::Member(root, "v").has_value());
    EXPECT_EQ(JsonValueReader::Text(root, "v"), "");
}

// The answers of each kind, read from the "answers" member of a question.
class KindAnswers : public ::testing::Test {
protected:
    // The models keep version and picture state in the store, so a harness has to be running even
    // though no test here uses it directly.
    GameHarness game;
    simdjson::dom::parser parser;

    // An empty argument leaves the "answers" member out altogether, which is a different case from
    // "[]". Each call reuses the parser and so ends the life of the element returned before.
    simdjson::dom::element Question(const std::string& answers) {
        return parser
            .parse(std::string("{\"question\": \"q\"") +
                   (answers.empty() ? "" : ", \"answers\": " + answers) + "}")
            .value();
    }
};

TEST_F(KindAnswers, MultipleChoiceKeepsFileOrderAndReadsCorrectnessAsATruthValue) {
    QuestionMultipleChoiseImageModel model;
    model.SetQuestionData("7", Question(R"([{"answer": "a", "correct": "yes"}, {"answer": "b", "correct": 1},
        {"answer": "c", "correct": 0}, {"answer": "d", "correct": "false"}, {"answer": "e"},
        {"correct": true}, {"answer": "g", "correct": "FALSE"}, "not an object"])"));
    ASSERT_EQ(model.answers.size(), 8u);
    // The number 0 is correct because its text is not empty, while a missing "correct" is not. The
    // entry that is no object still takes its place with empty text, so eight entries give eight
    // answers and the indexes match the file.
    const std::pair<std::string, bool> expected[] = {{"a", true},  {"b", true}, {"c", true},  {"d", false},
                                                     {"e", false}, {"", true},  {"g", false}, {"", false}};
    for (size_t i = 0; i < model.answers.size(); ++i) {
        EXPECT_EQ(model.answers[i].answerText, expected[i].first) << i;
        EXPECT_EQ(model.answers[i].answerCorrectness, expected[i].second) << i;
    }
}

TEST_F(KindAnswers, MultipleChoiceWithoutAnswersHasNone) {
    // A value that is not a list gives no answers at all, unlike a wrong entry inside a list,
    // which keeps its place in the test above.
    for (const std::string answers : {"", "[]", "{}", "\"a\""}) {
        QuestionMultipleChoiseImageModel model;
        model.SetQuestionData("7", Question(answers));
        EXPECT_TRUE(model.answers.empty()) << answers;
    }
}

// Stricter than TruthValue: the first entry's text must be exactly "true", so "yes" and "TRUE"
// fail here. A JSON true passes because its text is that word, and a later entry is not looked at.
TEST_F(KindAnswers, TrueFalseIsTrueOnlyForTheLowerCaseWord) {
    const std::pair<std::string, bool> cases[] = {{R"([{"answer": "true"}])", true},
                                                  {R"([{"answer": true}])", true},
                                                  {R"([{"answer": "True"}])", false},
                                                  {R"([{"answer": "TRUE"}])", false},
                                                  {R"([{"answer": "false"}])", false},
                                                  {R"([{"answer": "yes"}])", false},
                                                  {R"([{"answer": "false"}, {"answer": "true"}])", false},
                                                  {R"([{}])", false},
                                                  {"[]", false},
                                                  {"", false},
                                                  {R"(["true"])", false}};
    for (const auto& [answers, expected] : cases) {
        QuestionTrueFalseModel model;
        model.SetQuestionData("1", Question(answers));
        EXPECT_EQ(model.answer, expected) << answers;
    }
}

TEST_F(KindAnswers, TypedAnswerIsTheFirstTextTrimmedWithWhiteSpaceRunsCollapsed) {
    // White space covers more than ASCII: in the third case tab, line breaks, no-break space,
    // ideographic space and em space are trimmed at the ends and become one plain space between
    // letters, giving "A B C". Only the first entry counts, and a number is taken as its text.
    const std::pair<std::string, std::string> cases[] = {
        {R"(["  NEW   YORK "])", "NEW YORK"},
        {R"(["PARIS", "ROME"])", "PARIS"},
        {R"(["\tA\n\r B\u00a0\u3000C\u2003"])", "A B C"},
        {R"(["ÉTÉ   ÇA"])", "ÉTÉ ÇA"},
        {R"(["   "])", ""},
        {R"([{"answer": "PARIS"}])", ""},  // an object where the text belongs
        {"[]", ""},
        {"", ""},
        {R"([42])", "42"}};
    for (const auto& [answers, expected] : cases) {
        QuestionTypeTextModel model;
        model.SetQuestionData("1", Question(answers));
        EXPECT_EQ(model.answer, expected) << answers;
    }
}

}  // namespace
