/*
 * Checks that the views returned by QuestionTexts stay valid however many texts follow, and that
 * JSON values are kept in the form the reader gives them.
 */
#include <gtest/gtest.h>

#include <simdjson.h>

#include <string>
#include <string_view>
#include <vector>

#include "questions/JsonValueReader.h"
#include "questions/QuestionTexts.h"

namespace {

// Every text kept stays as it was while later ones fill block after block, a text longer than a
// block among them.
TEST(QuestionTexts, KeptTextsStayWhileMoreAreKept) {
    QuestionTexts texts;
    std::vector<std::pair<std::string, std::string_view>> kept;
    for (int i = 0; i < 20000; ++i) {
        // The i % 97 marks vary the lengths, so texts meet the end of a block at different places.
        std::string text = "question " + std::to_string(i) + std::string(static_cast<size_t>(i % 97), '?');
        if (i == 5000) text = std::string(size_t{1} << 20, 'L');
        const std::string_view view = texts.Keep(text);
        kept.emplace_back(std::move(text), view);
    }
    // Compared only once all 20000 are in, so an early text that was moved or overwritten later
    // would show.
    for (const auto& [text, view] : kept) ASSERT_EQ(view, text);
    EXPECT_EQ(texts.Keep({"guessThePicture_JSON", "_ID_", "17"}), "guessThePicture_JSON_ID_17");
    EXPECT_EQ(texts.Keep(""), "");
    EXPECT_EQ(texts.Keep({}), "");
}

TEST(QuestionTexts, ValuesOfTheFileAreKeptAsTheReaderReadsThem) {
    simdjson::dom::parser parser;
    // The element refers to the parser's memory, so the parser has to outlive it.
    const simdjson::dom::element root = parser.parse(
        std::string(R"({"text": "Ro\"me", "number": 12, "yes": true, "none": null, "list": [1]})"));
    QuestionTexts texts;
    const struct {
        const char* member;
        const char* kept;
    } cases[] = {{"text", "Ro\"me"}, {"number", "12"}, {"yes", "true"},
                 {"none", ""},       {"list", ""},     {"missing", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(texts.KeepText(JsonValueReader::Member(root, c.member)), c.kept) << c.member;
}

}  // namespace
