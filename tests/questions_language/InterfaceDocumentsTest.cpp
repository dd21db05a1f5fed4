/*
 * Checks the interface documents shipped for the languages against what the game expects of them:
 * structure, number of texts, placeholders, script and translation. TextsOf selects a language,
 * makes the parser forget its current node and reads the texts by index; most tests loop over the
 * languages with it. The selected language stays set afterwards, and both XmlHolder and
 * AppNameReplacer rely on that, so they are called after TextsOf in the same round. The
 * placeholder and script tables at the top hold the expectations that differ by text or language.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/InterfaceText.h"
#include "platform/files/PackedFiles.h"
#include "questions/Language.h"
#include "questions/XmlParserController.h"
#include "questions/languagesEnum.h"
#include "questions_language/LanguageTestSupport.h"

namespace {

// The documents hold exactly the texts the game names, in order.
constexpr int kTextCount = *std::ranges::max_element(InterfaceText::All) + 1;

// The placeholders each text must carry; every other text carries none.
const std::map<int, std::vector<std::string>> kPlaceholders{
    {InterfaceText::QuestionsLeftToDiploma, {"{{LEFT_QUESTIONS_NUM}}"}},
    {InterfaceText::QuestionNumber, {"{{OPENED_QUESTIONS_NUM}}", "{{TOATAL_QUESTIONS_NUM}}"}},
    {InterfaceText::CreditsQuestionNumber, {"{{QUESTION_CREDITS_NUM}}"}},
    {InterfaceText::DiplomaAppName, {"{{APP_NAME}}"}},
    {InterfaceText::AnswerTeaser, {"{{QUESTION_ANSWER}}"}},
    {InterfaceText::RateText, {"{{APP_NAME}}"}},
    {InterfaceText::RateButton, {"{{APP_NAME}}"}},
    {InterfaceText::MilestoneTitle, {"{{q_number}}", "{{r_number}}"}},
};

// The script every text of a language is written in, where it is not Latin.
struct Script {
    // Pairs of first and last code point, both included.
    std::vector<std::pair<char32_t, char32_t>> ranges;
};
// A language without an entry gets no script check. Japanese has two ranges, kana and Chinese
// characters, and a character from either will do.
const std::map<std::string, Script> kScripts{
    {"ARABIC", {{{0x0600, 0x06FF}}}},
    {"THAI", {{{0x0E00, 0x0E7F}}}},
    {"CHINESE", {{{0x4E00, 0x9FFF}}}},
    {"KOREAN", {{{0xAC00, 0xD7AF}}}},
    {"JAPANESE", {{{0x3040, 0x30FF}, {0x4E00, 0x9FFF}}}},
    {"RUSSIAN", {{{0x0400, 0x04FF}}}},
    {"BULGARIAN", {{{0x0400, 0x04FF}}}},
};

// One matching character is enough, because a text may also hold digits, placeholders or Latin
// names. An empty text matches nothing.
bool WrittenIn(const std::string& text, const Script& script) {
    for (char32_t c : CodePoints(text))
        for (auto [low, high] : script.ranges)
            if (c >= low && c <= high) return true;
    return false;
}

// The search resumes one byte after the start of the last match, so overlapping matches count:
// "{{{" holds "{{" twice.
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class InterfaceDocuments : public LanguageStateTest {
protected:
    // Every text of one language's shipped document, unshaped.
    std::vector<std::string> TextsOf(const std::string& language) {
        // Both calls must come before the first read. Without the invalidation, a loop over
        // languages could go on reading the document of the previous round.
        Language::StoreSelectedLanguage(language);
        XmlParserController::InvalidateXmlNode();
        std::vector<std::string> texts;
        for (int i = 0; i < kTextCount; ++i)
            texts.push_back(XmlParserController::ReturnLocalizedText(i, false));
        return texts;
    }
    GameHarness game;
};

TEST_F(InterfaceDocuments, EveryLanguageShipsADocumentWithEveryTextInPlace) {
    for (auto name : languagesEnumNames) {
        const std::string language(name);
        SCOPED_TRACE(language);
        // Stops the test at a missing document, since the checks that follow all read from it.
        ASSERT_TRUE(game.engine().packedFiles().Exists("Localization/Interface/" + language + ".xml"));
        const auto texts = TextsOf(language);

        // This is the document TextsOf has just read; calling it earlier would look at another
        // language.
        const pugi::xml_node root = XmlParserController::XmlHolder();
        EXPECT_EQ(root.type(), pugi::node_element) << "the root comes first";
        EXPECT_FALSE(root.next_sibling()) << "nothing after the root";
        int children = 0;
        // Texts are found by their position among the children. The loop visits nodes of any type,
        // so a stray one is reported by its place as well as upsetting the total.
        for (const pugi::xml_node& child : root.children()) {
            ++children;
            EXPECT_EQ(child.type(), pugi::node_element)
                << "child " << children - 1 << " would shift the indices";
        }
        EXPECT_EQ(children, kTextCount);

        for (int i = 0; i < kTextCount; ++i) {
            SCOPED_TRACE("text " + std::to_string(i));
            EXPECT_FALSE(texts[i].empty());
            EXPECT_EQ(texts[i].find('\n'), std::string::npos);
            // A text without an entry expects no placeholders, so a stray "{{" in it fails the
            // counts below.
            const auto wanted = kPlaceholders.find(i);
            const std::vector<std::string> placeholders =
                wanted == kPlaceholders.end() ? std::vector<std::string>{} : wanted->second;
            for (const auto& placeholder : placeholders)
                EXPECT_GE(Count(texts[i], placeholder), 1u) << placeholder;
            // With each expected placeholder present at least once, a matching total means each
            // occurs exactly once. MilestoneTitle, for example, must have two openings and two
            // closings.
            EXPECT_EQ(Count(texts[i], "{{"), placeholders.size()) << texts[i];
            EXPECT_EQ(Count(texts[i], "}}"), placeholders.size()) << texts[i];
        }
    }
}

TEST_F(InterfaceDocuments, EveryNamedTextIsInEveryDocument) {
    std::set<int> numbers;
    // insert reports false for a number already in the set, which reveals two names sharing one
    // text.
    for (int index : InterfaceText::All)
        EXPECT_TRUE(numbers.insert(index).second) << "two names for text " << index;
    for (auto name : languagesEnumNames) {
        const std::string language(name);
        SCOPED_TRACE(language);
        Language::StoreSelectedLanguage(language);
        XmlParserController::InvalidateXmlNode();
        for (int index : InterfaceText::All)
            EXPECT_FALSE(XmlParserController::ReturnLocalizedText(index, false).empty()) << "text " << index;
    }
}

TEST_F(InterfaceDocuments, EachDocumentIsWrittenInItsOwnLanguage) {
    // Read before the loop and kept as copies, because the loop moves the selection on to other
    // languages.
    const auto english = TextsOf("ENGLISH");
    for (auto name : languagesEnumNames) {
        const std::string language(name);
        // Compared with itself, English would count all its texts as untranslated.
        if (language == "ENGLISH") continue;
        SCOPED_TRACE(language);
        const auto texts = TextsOf(language);
        int sameAsEnglish = 0;
        // A comparison adds 1 when the texts are equal and 0 otherwise. A few equal texts are
        // tolerated, since some words are the same in two languages.
        for (int i = 0; i < kTextCount; ++i) sameAsEnglish += texts[i] == english[i];
        EXPECT_LE(sameAsEnglish, 5) << "texts left in English";
        if (auto script = kScripts.find(language); script != kScripts.end()) {
            for (int i = 0; i < kTextCount; ++i)
                EXPECT_TRUE(WrittenIn(texts[i], script->second)) << "text " << i << ": " << texts[i];
        }
    }
}

// The renderer shapes and orders Arabic itself: a text comes in plain letters, its numbers in
// Arabic-Indic digits.
TEST_F(InterfaceDocuments, EveryArabicTextComesInPlainLettersAndArabicIndicDigits) {
    Language::StoreSelectedLanguage("ARABIC");
    for (int i = 0; i < kTextCount; ++i) {
        // Passing true asks for the finished text with its numbers converted, where TextsOf passes
        // false for the raw one.
        const std::string fixed = XmlParserController::ReturnLocalizedText(i, true);
        for (char32_t c : CodePoints(fixed)) {
            // The two ranges are the Arabic presentation forms, code points for letters already
            // shaped by position. Finding one would mean the text was shaped before it reached the
            // renderer.
            EXPECT_FALSE((c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC))
                << "text " << i << " holds a presentation form";
            // This is stricter than FixArabic, which leaves the digit in a name such as "K2"
            // alone, so no interface text may contain such a name.
            EXPECT_FALSE(c >= '0' && c <= '9') << "text " << i << " keeps a Western digit";
        }
    }
}

TEST_F(InterfaceDocuments, TheQuizNameFillsTheDiplomaLineInEveryLanguage) {
    for (auto name : languagesEnumNames) {
        const std::string language(name);
        SCOPED_TRACE(language);
        const auto texts = TextsOf(language);
        // The replacer takes the quiz name from the selected language, which is still the one
        // TextsOf set.
        const std::string line = Language::AppNameReplacer(texts[InterfaceText::DiplomaAppName]);
        if (language == "ARABIC") continue;  // shaped; its letters change
        EXPECT_NE(line.find(texts[InterfaceText::QuizName]), std::string::npos) << line;
        EXPECT_EQ(line.find("{{"), std::string::npos) << line;
    }
}

}  // namespace
