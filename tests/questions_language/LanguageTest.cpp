/*
 * Tests Language: the letter sets, the stored selection, the random filler letters, the shuffle
 * and the functions that fill placeholders. The selection runs through most of it, since filler
 * letters and replaced texts depend on the language that was stored last. The selection tests
 * therefore look at both the cached value and the store. The random functions are judged by counts
 * over many draws, with bounds wide enough for chance. The replacer tests use a folder of small
 * documents so that the app name is known.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/PlayerPrefsKeys.h"
#include "foundation/ShellLinks.h"
#include "platform/store/Store.h"
#include "questions/Language.h"
#include "questions/LetterScript.h"
#include "questions/QuestionsController.h"
#include "questions/languagesEnum.h"
#include "questions_language/LanguageTestSupport.h"

namespace {

using Letters = std::vector<std::string>;

// Cuts at single spaces and keeps multi-byte letters whole, because a space byte never occurs
// inside a UTF-8 sequence. "A B" gives two entries and an empty string none. A trailing space adds
// nothing, but two spaces in a row would give an empty entry.
Letters Split(const std::string& spaced) {
    Letters letters;
    size_t start = 0;
    while (start < spaced.size()) {
        size_t end = spaced.find(' ', start);
        if (end == std::string::npos) end = spaced.size();
        letters.push_back(spaced.substr(start, end - start));
        start = end + 1;
    }
    return letters;
}

const std::string kEnglish = "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z";
// Shared by the SERBIAN and CROATIAN rows, whose sets must have equal contents.
const std::string kSerbianCroatian = "A B C Č Ć D Đ E F G H I J K L M N O P R S Š T U V Z Ž";

struct KeyboardCase {
    std::string language;
    // Written out beside the letters, so a letter dropped from both the set and the list below is
    // still noticed.
    size_t count;
    std::string letters;
};

// Order counts as well as content, as the comparison goes entry by entry. The CHINESE row, for
// instance, starts with Q W E rather than A B C. The name must match exactly, so "english" gets
// the fallback set just as an unknown name does.
const std::vector<KeyboardCase> kKeyboards{
    {"ENGLISH", 26, kEnglish},
    {"FRENCH", 40, "A À Â B C Ç D E É È Ê Ë F G H I Î Ï J K L M N O Ô P Q R S T U Ù Û Ü V W X Y Ÿ Z"},
    {"SPANISH", 29, "A B C D E F G H I J K L L l M N Ñ O P Q R S T U V W X Y Z"},
    {"RUSSIAN", 33, "А Б В Г Д Е Ё Ж З И Й К Л М Н О П Р С Т У Ф Х Ц Ч Ш Щ Ъ Ы Ь Э Ю Я"},
    {"PORTUGUESE", 38, "A Á Â Ã À B C Ç D E É Ê F G H I Í J K L M N O Ó Ô Õ P Q R S T U Ú V W X Y Z"},
    {"GERMAN", 29, "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z Ä Ö Ü"},
    {"ITALIAN", 30, "A À B C D E È É F G H I Ì Í L M N O Ò Ó P Q R S T U Ù Ú V Z"},
    {"POLISH", 32, "A Ą B C Ć D E Ę F G H I J K L Ł M N Ń O Ó P R S Ś T U W Y Z Ź Ż"},
    {"SERBIAN", 27, kSerbianCroatian},
    {"CROATIAN", 27, kSerbianCroatian},
    {"BULGARIAN", 30, "А Б В Г Д Е Ж З И Й К Л М Н О П Р С Т У Ф Х Ц Ч Ш Щ Ъ Ь Ю Я"},
    {"TURKISH", 29, "A B C Ç D E F G Ğ H I İ J K L M N O Ö P R S Ş T U Ü V Y Z"},
    {"CHINESE", 31, "Q W E R T Z U I O P Š Đ A S D F G H J K L Č Ć Ž Y X C V B N M"},
    // Languages without a set of their own, and texts that are no language name.
    {"ARABIC", 26, kEnglish},
    {"THAI", 26, kEnglish},
    {"KOREAN", 26, kEnglish},
    {"JAPANESE", 26, kEnglish},
    {"KLINGON", 26, kEnglish},
    {"english", 26, kEnglish},
    {"", 26, kEnglish},
};

TEST(LanguageKeyboards, EachLanguageGetsItsSetLetterForLetter) {
    for (const auto& c : kKeyboards) {
        SCOPED_TRACE(c.language);
        const auto& keyboard = Language::KeyboardFor(c.language);
        EXPECT_EQ(keyboard.size(), c.count);
        EXPECT_EQ(keyboard, Split(c.letters));
    }
}

TEST(LanguageKeyboards, SpanishHasTwoUpperLAndThenALowerL) {
    const auto& spanish = Language::spanishKeyboard;
    // Guards the indexing below. A to K take positions 0 to 10, which puts the two upper L at 11
    // and 12 and the lower one at 13.
    ASSERT_GE(spanish.size(), 14u);
    EXPECT_EQ(spanish[11], "L");
    EXPECT_EQ(spanish[12], "L");
    EXPECT_EQ(spanish[13], "l");
}

TEST(LanguageKeyboards, SerbianAndCroatianAreTwinArrays) {
    EXPECT_EQ(Language::serbianKeyboard, Language::croatianKeyboard);
    // Compares addresses, not contents: KeyboardFor returns a reference to the array itself, and
    // the two languages have separate arrays although the letters are the same.
    EXPECT_NE(&Language::KeyboardFor("SERBIAN"), &Language::KeyboardFor("CROATIAN"));
    EXPECT_EQ(&Language::KeyboardFor("SERBIAN"), &Language::serbianKeyboard);
    EXPECT_EQ(&Language::KeyboardFor("CROATIAN"), &Language::croatianKeyboard);
}

TEST(LanguageNames, ListTheThirteenTestKeyLanguagesInOrder) {
    // A selection from the enum's names, not all of them: ARABIC, THAI, CHINESE and BULGARIAN are
    // absent. The loop below makes sure that each listed name has an enum value.
    EXPECT_EQ(Language::LANGUAGE_NAMES,
              (std::vector<std::string>{"ENGLISH", "FRENCH", "SPANISH", "RUSSIAN", "PORTUGUESE", "GERMAN",
                                        "ITALIAN", "POLISH", "SERBIAN", "CROATIAN", "TURKISH", "KOREAN",
                                        "JAPANESE"}));
    for (const auto& name : Language::LANGUAGE_NAMES) EXPECT_TRUE(languagesEnumFromName(name)) << name;
}

TEST(LanguagesEnum, NamesAndValuesMatch) {
    // A name's position in the array must equal its enum value, so entries have to be added to
    // both in the same place.
    for (size_t i = 0; i < languagesEnumNames.size(); ++i) {
        const auto value = languagesEnumFromName(languagesEnumNames[i]);
        ASSERT_TRUE(value);
        EXPECT_EQ(static_cast<size_t>(*value), i);
    }
    // Two fixed numbers catch a change the loop would accept, where the enum and the names are
    // reordered together.
    EXPECT_EQ(static_cast<int>(languagesEnum::ARABIC), 6);
    EXPECT_EQ(static_cast<int>(languagesEnum::JAPANESE), 16);
    // The lookup is case-sensitive; the name in mixed case gives no value.
    EXPECT_FALSE(languagesEnumFromName("Arabic"));
}

class LanguageSelection : public LanguageStateTest {
protected:
    GameHarness game;
    engine::Store& store() { return game.engine().store(); }
};

TEST_F(LanguageSelection, DefaultsToEnglishWithoutWritingIt) {
    // Reading the default must leave the store untouched, so that SetInitialLanguage can still
    // tell a first start.
    EXPECT_EQ(Language::SELECTED_LANGUAGE(), "ENGLISH");
    EXPECT_FALSE(store().HasKey(PlayerPrefsKeys::CURRENT_LANGUAGE_KEY));
}

TEST_F(LanguageSelection, IsReadFromTheStoreOnceAndThenCached) {
    store().SetString(PlayerPrefsKeys::CURRENT_LANGUAGE_KEY, "POLISH");
    EXPECT_EQ(Language::SELECTED_LANGUAGE(), "POLISH");
    // Writes to the store directly, past Language. The cached POLISH stays in force, so a change
    // of language has to go through Language's own functions to be seen.
    store().SetString(PlayerPrefsKeys::CURRENT_LANGUAGE_KEY, "TURKISH");
    EXPECT_EQ(Language::SELECTED_LANGUAGE(), "POLISH");
}

TEST_F(LanguageSelection, FirstStartStoresTheHostLanguageAndLaterReportsChangeNothing) {
    Language::SetInitialLanguage("GERMAN");
    EXPECT_EQ(Language::SELECTED_LANGUAGE(), "GERMAN");
    EXPECT_EQ(store().GetString(PlayerPrefsKeys::CURRENT_LANGUAGE_KEY), "GERMAN");
    EXPECT_EQ(store().DirtyCount(), 0u) << "the choice is saved at once";

    // A language is already stored, so this call leaves both the cache and the store as they are.
    Language::SetInitialLanguage("FRENCH");
    EXPECT_EQ(Language::SELECTED_LANGUAGE(), "GERMAN");
    EXPECT_EQ(store().GetString(PlayerPrefsKeys::CURRENT_LANGUAGE_KEY), "GERMAN");
}

TEST_F(LanguageSelection, NewLanguageIsStoredSavedAndReloadsTheMainScene) {
    int reloads = 0;
    ShellLinks::links.activateScene = [&](const std::string& scene) {
        EXPECT_EQ(scene, "MainScene");
        ++reloads;
    };
    // Gives the switch an earlier choice to replace, so ITALIAN must win in the cache as well as
    // in the store.
    Language::SetInitialLanguage("ENGLISH");

    Language::SetNewLanguage("ITALIAN");
    EXPECT_EQ(Language::SELECTED_LANGUAGE(), "ITALIAN");
    EXPECT_EQ(store().GetString(PlayerPrefsKeys::CURRENT_LANGUAGE_KEY), "ITALIAN");
    EXPECT_EQ(store().DirtyCount(), 0u);
    EXPECT_EQ(reloads, 1);
}

TEST_F(LanguageSelection, NewLanguageWithoutALoaderStillSwitches) {
    // This test sets no activateScene, so the switch has to be complete without a scene being
    // loaded.
    Language::SetNewLanguage("KOREAN");
    EXPECT_EQ(Language::SELECTED_LANGUAGE(), "KOREAN");
    EXPECT_EQ(store().GetString(PlayerPrefsKeys::CURRENT_LANGUAGE_KEY), "KOREAN");
}

TEST_F(LanguageSelection, NewLanguageLeavesProgressLivesAndHintsAlone) {
    // Three different numbers, so a value written under the wrong key would show. They are saved
    // before the switch, which makes a save of its own.
    store().SetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, 7);
    store().SetInt(PlayerPrefsKeys::HINT_NUMBER_KEY, 3);
    store().SetInt(PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS, 12);
    store().Save();
    Language::SetNewLanguage("RUSSIAN");
    EXPECT_EQ(store().GetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY), 7);
    EXPECT_EQ(store().GetInt(PlayerPrefsKeys::HINT_NUMBER_KEY), 3);
    EXPECT_EQ(store().GetInt(PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS), 12);
}

TEST_F(LanguageSelection, RandomKeyboardCharactersComeUniformlyFromTheSelectedSet) {
    for (const std::string language : {"TURKISH", "ARABIC", "SPANISH"}) {
        SCOPED_TRACE(language);
        Language::StoreSelectedLanguage(language);
        const auto& keyboard = Language::KeyboardFor(language);
        std::map<std::string, int> seen;
        // Makes the expected count 200 for each entry whatever the size of the set: 29 Turkish
        // entries give 5800 draws.
        const int draws = 200 * static_cast<int>(keyboard.size());
        for (int i = 0; i < draws; ++i) {
            // The answer letter is Latin, so ARABIC draws here from the English set that
            // KeyboardFor returns for it. Answers in Arabic letters are covered by the next test.
            const std::string letter = Language::returnRandomCharFromAppropriateLanguage("A");
            ASSERT_NE(std::find(keyboard.begin(), keyboard.end(), letter), keyboard.end()) << letter;
            ++seen[letter];
        }
        // Every distinct entry turns up, each near its share (Spanish "L" is two entries).
        for (const auto& letter : keyboard) {
            const auto copies = std::count(keyboard.begin(), keyboard.end(), letter);
            // The bounds lie 40 percent either side of the expected 200. Spanish "L" has two
            // entries, so it is expected 400 times and must fall between 240 and 560.
            EXPECT_GT(seen[letter], 120 * copies) << letter;
            EXPECT_LT(seen[letter], 280 * copies) << letter;
        }
    }
}

// An answer in a script of its own gets filler keys of that script, never Latin ones.
TEST_F(LanguageSelection, FillerKeysComeFromTheAnswersOwnScript) {
    struct Case {
        const char* language;
        const char* answerLetter;
        // A letter known to be in the wanted script; the drawn letters are compared with its
        // script rather than with the answer's own.
        const char* sameScriptAs;
    };
    // The two JAPANESE cases differ in script: the first answer is katakana, the second hiragana.
    // The Thai answer is a consonant with a vowel sign, so one letter here can be more than one
    // code point.
    for (const Case& c : {Case{"JAPANESE", "パ", "ア"}, Case{"JAPANESE", "さ", "あ"},
                          Case{"KOREAN", "서", "가"}, Case{"THAI", "รุ", "ก"}, Case{"ARABIC", "ب", "ا"}}) {
        SCOPED_TRACE(c.answerLetter);
        Language::StoreSelectedLanguage(c.language);
        std::set<std::string> seen;
        for (int i = 0; i < 500; ++i) {
            const std::string letter = Language::returnRandomCharFromAppropriateLanguage(c.answerLetter);
            ASSERT_TRUE(Language::IsLetterOfLanguage(letter, c.language)) << letter;
            // Belonging to the language is not enough: this check keeps hiragana out of the keys
            // for a katakana answer, and the reverse.
            ASSERT_EQ(LetterScript::Of(letter), LetterScript::Of(c.sameScriptAs)) << letter;
            seen.insert(letter);
        }
        // The checks in the loop would pass if one letter came back 500 times; this asks for real
        // variety.
        EXPECT_GT(seen.size(), 20u);
    }
}

TEST_F(LanguageSelection, ShuffleKeepsTheEntriesAndReachesEveryOrderEvenly) {
    std::map<std::vector<int>, int> orders;
    for (int round = 0; round < 6000; ++round) {
        // A new list in the same order each round, so the counts describe a single shuffle and not
        // a chain of them.
        std::vector<int> list{1, 2, 3};
        Language::randomizeArrayList(list);
        ++orders[list];
    }
    // Three entries have 3! = 6 orders, so 6000 rounds give about 1000 for each. The bounds of 850
    // and 1150 allow for chance.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }

    std::vector<std::string> empty;
    Language::randomizeArrayList(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<std::string> words{"a", "b", "c", "d", "e", "f", "g"};
    Language::randomizeArrayList(words);
    // Sorting undoes the shuffle, so the comparison shows that no word was lost or repeated.
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}));
}

// The replacers, on a packed root of our own whose app name is known.
class LanguageReplacers : public LanguageStateTest {
protected:
    // The members exist before this body runs, so the harness already points at the folder when
    // the files are written. Each document has a single text, the name AppNameReplacer inserts;
    // the two names differ, which shows which document was read.
    LanguageReplacers() {
        WritePacked(packed.path(), "Localization/Interface/ENGLISH.xml", "<t><s>Trail</s></t>");
        WritePacked(packed.path(), "Localization/Interface/ARABIC.xml", "<t><s>درب</s></t>");
    }
    // Must be declared before game, whose initializer uses the folder's path.
    TempFolder packed;
    GameHarness game{GameHarness::Options{.packedRoot = packed.path().string()}};
};

TEST_F(LanguageReplacers, ReplaceEveryOccurrenceOfTheirPlaceholders) {
    // Shared totals that two of the replacers read instead of taking them as arguments. They must
    // be set before the table, because its results are computed while it is being built.
    QuestionsController::TotalNumOfQuestions = 309;
    QuestionsController::TotalNumOfLeftQuestions = 41;
    struct Case {
        const char* name;
        std::string result;
        std::string expected;
    };
    // Inserted text is not searched again: an answer that is itself "{{QUESTION_ANSWER}}" comes
    // out once and the call ends. The spelling TOATAL has to stay, since the interface documents
    // use the same placeholder.
    const std::vector<Case> cases{
        {"app name twice", Language::AppNameReplacer("{{APP_NAME}} loves {{APP_NAME}}"), "Trail loves Trail"},
        {"opened and total",
         Language::OpenedAndTotalNumQuestionsReplacer("{{OPENED_QUESTIONS_NUM}}/{{TOATAL_QUESTIONS_NUM}}",
                                                      12),
         "12/309"},
        {"left", Language::LeftNumQuestionsReplacer("{{LEFT_QUESTIONS_NUM}} left, {{LEFT_QUESTIONS_NUM}}!"),
         "41 left, 41!"},
        {"answer", Language::QuestionAnswerReplacer("Is it {{QUESTION_ANSWER}}?", "Mount Everest"),
         "Is it Mount Everest?"},
        {"answer that holds its placeholder",
         Language::QuestionAnswerReplacer("{{QUESTION_ANSWER}}", "{{QUESTION_ANSWER}}"),
         "{{QUESTION_ANSWER}}"},
        {"credits", Language::QuestionNumReplacer("Question {{QUESTION_CREDITS_NUM}}", 1024),
         "Question 1024"},
        {"bonus package", Language::BonusPackagesTextReplacer("Reach {{q_number}}, win {{r_number}}", 150, 5),
         "Reach 150, win 5"},
        {"no placeholder", Language::QuestionNumReplacer("Credits", 3), "Credits"},
        {"other placeholders stay", Language::QuestionNumReplacer("{{APP_NAME}} {{QUESTION_CREDITS_NUM}}", 3),
         "{{APP_NAME}} 3"},
        {"negative number", Language::BonusPackagesTextReplacer("{{r_number}}", 0, -2), "-2"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST_F(LanguageReplacers, FixTheFinishedTextInArabic) {
    // Selects both the document the app name comes from and the digit conversion of the finished
    // text.
    Language::StoreSelectedLanguage("ARABIC");
    // The number is inserted as 25 and comes out as ٢٥ in the second check below.
    QuestionsController::TotalNumOfLeftQuestions = 25;
    EXPECT_EQ(Language::AppNameReplacer("لعبة {{APP_NAME}}"), "لعبة درب");
    EXPECT_EQ(Language::LeftNumQuestionsReplacer("بقي {{LEFT_QUESTIONS_NUM}} سؤالا"), "بقي ٢٥ سؤالا");
    EXPECT_EQ(Language::BonusPackagesTextReplacer("السؤال {{q_number}} يمنح {{r_number}}", 100, 3),
              "السؤال ١٠٠ يمنح ٣");
    // The number is written in Western digits first and shaped to Arabic-Indic with the rest.
    EXPECT_NE(Language::QuestionNumReplacer("{{QUESTION_CREDITS_NUM}}", 42).find("٤٢"), std::string::npos);
}

}  // namespace
