/*
 * Plays the real question files of each translated language and checks that the first card shows
 * the text expected from them. Helpers read the packed and served copies from the source tree,
 * find the first scheduled question and take its text, while FirstShownQuestion drives a
 * PlayedGame from the main menu to the front card and reads its label. One parameterised suite
 * covers the packed file with the server stopped and the served file with a marked text; a
 * separate test covers a language that has no file. The server must be stopped or given its route
 * before the game starts, since the loader may ask for the file during the start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <simdjson.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/XmlParserController.h"
#include "questions/languagesEnum.h"
#include "quiz/QuestionInputDataCard.h"
#include "quiz/QuestionInputDataController.h"
#include "quiz/QuestionScreens.h"
#include "support/PlayedGame.h"

namespace {

// The tests read the files of the source tree itself, so a changed or missing translation shows up
// here without any fixture data.
const std::filesystem::path kSource{TT_SOURCE_DIR};

// Gives nullopt when the file cannot be opened and an empty string when it is empty. Binary mode
// keeps the bytes as they are, line ends included.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path PackedFile(const std::string& language) {
    return kSource / "assets" / "Json_files" / (language + "_questions.json");
}

std::filesystem::path ServedFile(const std::string& language) {
    return kSource / "content" / "Json_files" / (language + "_questions.json");
}

// The text of the question `identity` ("QA_JSON_ID_4") in a question file; empty when it has none.
std::string QuestionText(const std::string& file, const std::string& identity) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(simdjson::padded_string(file)).get(root)) return {};
    // Splits at the last "_ID_": for "QA_JSON_ID_4" the cut is at 7, which gives the group
    // "QA_JSON" and, from position 11, the key "4".
    const size_t cut = identity.rfind("_ID_");
    std::string_view text;
    // Simdjson carries an error along the chain, so this one check covers a missing group, a
    // missing key and a question that is not a string.
    if (root[identity.substr(0, cut)][identity.substr(cut + 4)]["question"].get(text)) return {};
    // Copied because the view points into memory of the parser, which ends with this function.
    return std::string(text);
}

// The schedule sets the order of play, so its first entry names the question the front card should
// show. An unparsable file or an empty schedule gives an empty string.
std::string FirstScheduled(const std::string& file) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    std::string_view identity;
    if (parser.parse(simdjson::padded_string(file)).get(root) || root["schedule"].at(0).get(identity))
        return {};
    return std::string(identity);
}

std::string FirstQuestionText(const std::string& file) {
    return QuestionText(file, FirstScheduled(file));
}

// Escapes quotes and backslashes only, so a text such as say "hi" becomes "say \"hi\"". Other
// characters are copied unchanged, which suits files that hold their letters as plain UTF-8.
std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// The file with every question of the first one's text changed to `text`.
std::string WithFirstQuestionText(std::string file, const std::string& text) {
    // Matches the bytes of the file, including the single space after the colon. If the file
    // spells the text in another way, nothing is replaced and the file comes back unchanged.
    const std::string from = "\"question\": " + JsonString(FirstQuestionText(file));
    const std::string to = "\"question\": " + JsonString(text);
    // The search goes on behind the inserted text, so a replacement that contains the old text
    // cannot be found again and loop forever.
    for (size_t at = file.find(from); at != std::string::npos; at = file.find(from, at + to.size()))
        file.replace(at, from.size(), to);
    return file;
}

// Every language but English that ships a packed question file.
std::vector<std::string> TranslatedLanguages() {
    std::vector<std::string> languages;
    // A language counts as translated by its file alone, so adding a packed file adds its tests
    // without a change here.
    for (std::string_view name : languagesEnumNames)
        if (name != "ENGLISH" && std::filesystem::exists(PackedFile(std::string(name))))
            languages.emplace_back(name);
    return languages;
}

// The front card's question, as the player reads it once play has started from the main menu.
std::string FirstShownQuestion(PlayedGame& played) {
    played.ReachMainMenu();
    played.game.Click("Screens/MainMenu/Buttons/PlayBtn");
    // EXPECT is used because ASSERT cannot return from a function that has a value. After a
    // timeout the code goes on, and the checks below turn a missing deck or label into an empty
    // text.
    EXPECT_TRUE(played.RunUntil(
        [] { return QuestionScreens::questionScreens && QuestionScreens::questionScreens->ShownScreen(); },
        10))
        << "no question screen came up";
    auto* deck = QuestionInputDataController::questionInputDataController;
    if (!deck || deck->QuestionCards.empty()) return {};
    // The front card is the last one in the list, not the first.
    engine::SceneObject& card = deck->QuestionCards.back().dataController->object();
    engine::SceneObject* face = card.Find("WithImage");
    // A card has two faces and shows the one that is active; the question must be read from that
    // one, as the other may hold a different text.
    if (!face || !face->activeSelf()) face = card.Find("NoImage");
    engine::SceneObject* text = face ? face->Find("QuestionText") : nullptr;
    auto* label = text ? text->GetComponent<engine::Text>() : nullptr;
    return label ? label->text : std::string{};
}

class QuestionFileLanguages : public ::testing::TestWithParam<std::string> {
protected:
    const std::string& language() const { return GetParam(); }

    // The shown text of a file's text: Arabic may be drawn shaped.
    ::testing::Matcher<std::string> Shows(const std::string& text) const {
        // Outside Arabic the label must equal the file's text byte for byte.
        if (language() != "ARABIC") return ::testing::Eq(text);
        return ::testing::AnyOf(::testing::Eq(text), ::testing::Eq(XmlParserController::FixArabic(text)));
    }

    PlayedGame::Options InLanguage() const {
        PlayedGame::Options options;
        options.hostLanguage = language();
        return options;
    }

    // A file that cannot be read becomes an empty string, which does not parse and so gives an
    // empty question text for the tests to catch.
    std::string Packed(const std::string& name) const { return ReadFile(PackedFile(name)).value_or(""); }
};

// With no server to refresh from, the language's own packed file is played, not the English one.
TEST_P(QuestionFileLanguages, PlaysThePackedFileOfTheLanguage) {
    const std::string expected = FirstQuestionText(Packed(language()));
    const std::string english = Packed("ENGLISH");
    ASSERT_FALSE(expected.empty());
    ASSERT_NE(expected, FirstQuestionText(english));
    // The two files may start with different questions, so differing first texts prove little.
    // This compares the same question in both files and fails if it was left in English.
    ASSERT_NE(expected, QuestionText(english, FirstScheduled(Packed(language()))))
        << "the first question is not translated";

    PlayedGame played(InLanguage());
    played.server.Stop();
    played.Start();
    EXPECT_THAT(FirstShownQuestion(played), Shows(expected));
}

// The loader fetches the language's served file and plays it over the packed one.
TEST_P(QuestionFileLanguages, PlaysTheServedFileOfTheLanguage) {
    std::optional<std::string> text = ReadFile(ServedFile(language()));
    ASSERT_TRUE(text) << "no served copy: " << ServedFile(language());
    // The packed and the served file may start with the same question, so only this mark tells
    // which of them is played.
    const std::string marked = "[served] " + FirstQuestionText(*text);

    PlayedGame played(InLanguage());
    played.server.Route("/Json_files/" + language() + "_questions.json",
                        {.body = WithFirstQuestionText(*text, marked), .contentType = "application/json"});
    played.Start();
    EXPECT_THAT(FirstShownQuestion(played), Shows(marked));
}

// The list of languages is built before any test runs. The language becomes the end of the test
// name, for which googletest needs unique names without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Shipped, QuestionFileLanguages, ::testing::ValuesIn(TranslatedLanguages()),
                         [](const auto& info) { return info.param; });

// A language without a file of its own plays the English one.
TEST(QuestionFileLanguagesFallback, ALanguageWithoutAFilePlaysTheEnglishOne) {
    std::optional<std::string> untranslated;
    // Runs to the end without a break, so the last language lacking a file is the one played.
    for (std::string_view name : languagesEnumNames)
        if (!std::filesystem::exists(PackedFile(std::string(name)))) untranslated = std::string(name);
    if (!untranslated) GTEST_SKIP() << "every language ships a file of its own";

    PlayedGame::Options options;
    options.hostLanguage = *untranslated;
    PlayedGame played(options);
    played.server.Stop();
    played.Start();
    EXPECT_EQ(FirstShownQuestion(played), FirstQuestionText(ReadFile(PackedFile("ENGLISH")).value_or("")))
        << *untranslated;
}

}  // namespace
