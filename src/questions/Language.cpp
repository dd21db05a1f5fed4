/*
 * Holds the player's language and what follows from it: the letters offered for an answer, the
 * test for a language's letters, and the filling of placeholders in interface texts. The selection
 * is read from the store on first use, kept in one value for the process and changed through
 * StoreSelectedLanguage, which also sets screen direction and digits. Letters come from
 * KeyboardFor and LetterScript. Each replacer copies its source text, fills the copy and shapes it
 * last when the language is ARABIC.
 */
#include "questions/Language.h"

#include <optional>

#include <spdlog/spdlog.h>

#include "foundation/CommunicationController.h"
#include "foundation/InterfaceText.h"
#include "foundation/PlayerPrefsKeys.h"
#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/store/Store.h"
#include "questions/LanguageUpperCase.h"
#include "questions/LetterScript.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "questions/languagesEnum.h"

namespace {

// Being local to a function, the value is constructed on the first call, so start-up code in
// another file can use it whatever the initialization order. An empty optional means "not read
// yet", which is different from a stored name that is empty.
std::optional<std::string>& selected() {
    static std::optional<std::string> language;
    return language;
}

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    // The search goes on behind the inserted value, so a value that itself contains the
    // placeholder is not expanded again and the loop ends. The placeholder must not be empty, as
    // an empty one would be found at every position.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// Belongs at the very end of a replacer: FixArabic then gets the inserted values together with the
// text around them, whereas anything inserted afterwards would miss it.
std::string ShapedForSelectedLanguage(std::string text) {
    if (Language::SELECTED_LANGUAGE() == "ARABIC") return XmlParserController::FixArabic(text);
    return text;
}

}  // namespace

// Narrower than what KeyboardFor handles: CHINESE, BULGARIAN, ARABIC and THAI have a case there
// but no entry here.
const std::vector<std::string> Language::LANGUAGE_NAMES{
    "ENGLISH", "FRENCH",  "SPANISH",  "RUSSIAN", "PORTUGUESE", "GERMAN",  "ITALIAN",
    "POLISH",  "SERBIAN", "CROATIAN", "TURKISH", "KOREAN",     "JAPANESE"};

// These lists serve two purposes, as the pool for random letters and as the test in
// IsLetterOfLanguage. An entry is a string because letters such as É take more than one byte in
// UTF-8. A list must not be empty, since a letter is picked by index, and a repeated entry is
// picked more often: L fills 2 of the 29 Spanish places.
const std::vector<std::string> Language::englishKeyboard{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                         "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                         "S", "T", "U", "V", "W", "X", "Y", "Z"};
const std::vector<std::string> Language::frenchKeyboard{
    "A", "À", "Â", "B", "C", "Ç", "D", "E", "É", "È", "Ê", "Ë", "F", "G", "H", "I", "Î", "Ï", "J", "K",
    "L", "M", "N", "O", "Ô", "P", "Q", "R", "S", "T", "U", "Ù", "Û", "Ü", "V", "W", "X", "Y", "Ÿ", "Z"};
// The entry after the two L is a lower-case l.
const std::vector<std::string> Language::spanishKeyboard{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
                                                         "K", "L", "L", "l", "M", "N", "Ñ", "O", "P", "Q",
                                                         "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
const std::vector<std::string> Language::russianKeyboard{
    "А", "Б", "В", "Г", "Д", "Е", "Ё", "Ж", "З", "И", "Й", "К", "Л", "М", "Н", "О", "П",
    "Р", "С", "Т", "У", "Ф", "Х", "Ц", "Ч", "Ш", "Щ", "Ъ", "Ы", "Ь", "Э", "Ю", "Я"};
const std::vector<std::string> Language::portuguesehKeyboard{
    "A", "Á", "Â", "Ã", "À", "B", "C", "Ç", "D", "E", "É", "Ê", "F", "G", "H", "I", "Í", "J", "K",
    "L", "M", "N", "O", "Ó", "Ô", "Õ", "P", "Q", "R", "S", "T", "U", "Ú", "V", "W", "X", "Y", "Z"};
const std::vector<std::string> Language::germanKeyboard{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
                                                        "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
                                                        "U", "V", "W", "X", "Y", "Z", "Ä", "Ö", "Ü"};
const std::vector<std::string> Language::italianKeyboard{"A", "À", "B", "C", "D", "E", "È", "É", "F", "G",
                                                         "H", "I", "Ì", "Í", "L", "M", "N", "O", "Ò", "Ó",
                                                         "P", "Q", "R", "S", "T", "U", "Ù", "Ú", "V", "Z"};
const std::vector<std::string> Language::polishKeyboard{"A", "Ą", "B", "C", "Ć", "D", "E", "Ę", "F", "G", "H",
                                                        "I", "J", "K", "L", "Ł", "M", "N", "Ń", "O", "Ó", "P",
                                                        "R", "S", "Ś", "T", "U", "W", "Y", "Z", "Ź", "Ż"};
const std::vector<std::string> Language::serbianKeyboard{"A", "B", "C", "Č", "Ć", "D", "Đ", "E", "F",
                                                         "G", "H", "I", "J", "K", "L", "M", "N", "O",
                                                         "P", "R", "S", "Š", "T", "U", "V", "Z", "Ž"};
const std::vector<std::string> Language::croatianKeyboard{"A", "B", "C", "Č", "Ć", "D", "Đ", "E", "F",
                                                          "G", "H", "I", "J", "K", "L", "M", "N", "O",
                                                          "P", "R", "S", "Š", "T", "U", "V", "Z", "Ž"};
const std::vector<std::string> Language::bulgarianKeyboard{"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "Й",
                                                           "К", "Л", "М", "Н", "О", "П", "Р", "С", "Т", "У",
                                                           "Ф", "Х", "Ц", "Ч", "Ш", "Щ", "Ъ", "Ь", "Ю", "Я"};
const std::vector<std::string> Language::turkishKeyboard{"A", "B", "C", "Ç", "D", "E", "F", "G", "Ğ", "H",
                                                         "I", "İ", "J", "K", "L", "M", "N", "O", "Ö", "P",
                                                         "R", "S", "Ş", "T", "U", "Ü", "V", "Y", "Z"};
// Listed in the order of a keyboard's rows instead of the alphabet; neither the random pick nor
// the letter test depends on the order.
const std::vector<std::string> Language::chineseKeyboard{
    "Q", "W", "E", "R", "T", "Z", "U", "I", "O", "P", "Š", "Đ", "A", "S", "D", "F",
    "G", "H", "J", "K", "L", "Č", "Ć", "Ž", "Y", "X", "C", "V", "B", "N", "M"};

// ReplaceAll looks for these exact characters, odd spellings included, so a change here must be
// made in the interface texts as well; otherwise the player sees the placeholder itself.
const std::string Language::APP_NAME = "{{APP_NAME}}";
const std::string Language::OPENED_QUESTIONS_NUM = "{{OPENED_QUESTIONS_NUM}}";
const std::string Language::TOATAL_QUESTIONS_NUM = "{{TOATAL_QUESTIONS_NUM}}";
const std::string Language::LEFT_QUESTIONS_NUM = "{{LEFT_QUESTIONS_NUM}}";
const std::string Language::QUESTION_ANSWER = "{{QUESTION_ANSWER}}";
const std::string Language::QUESTION_CREDITS_NUM = "{{QUESTION_CREDITS_NUM}}";
const std::string Language::SPECIFIC_QUESTION_NUM = "{{q_number}}";
const std::string Language::SPECIFIC_QUESTION_LIVES_NUM = "{{r_number}}";

namespace {

// Arabic screens read right to left, every one mirrored, their numbers in Arabic-Indic digits.
void ShowScreensIn(const std::string& language) {
    // Both flags are written for every language, not just for ARABIC, so that switching away from
    // it turns them off again.
    const bool arabic = language == "ARABIC";
    engine::SceneObject::screensRightToLeft = arabic;
    engine::Text::arabicIndicDigits = arabic;
}

}  // namespace

// Returns a reference to the shared value: a later StoreSelectedLanguage changes the text behind
// it and ForgetSelectedLanguage ends its life, so a caller that needs the name beyond either must
// copy it.
const std::string& Language::SELECTED_LANGUAGE() {
    auto& language = selected();
    if (!language) {
        // The default is kept in memory only. The key stays absent from the store, so
        // SetInitialLanguage can still set a language after this has been called.
        language = engine::Engine::Get().store().GetString(PlayerPrefsKeys::CURRENT_LANGUAGE_KEY, "ENGLISH");
        ShowScreensIn(*language);
    }
    return *language;
}

// Drops only the value in memory. The next SELECTED_LANGUAGE reads the store again and sets the
// screen flags anew; until then they keep their last state.
void Language::ForgetSelectedLanguage() {
    selected().reset();
}

namespace {
// The registration is a side effect of initializing this constant, which happens at program start
// without any call from elsewhere.
const bool resetRegistered = engine::ProcessState::AddReset(&Language::ForgetSelectedLanguage);
}

void Language::StoreSelectedLanguage(const std::string& newLanguage) {
    // Memory and screen flags change before the store is written, so SELECTED_LANGUAGE gives the
    // new name from here on. The name is not checked; one that languagesEnum does not know gets
    // the English letters.
    selected() = newLanguage;
    ShowScreensIn(newLanguage);
    auto& store = engine::Engine::Get().store();
    store.SetString(PlayerPrefsKeys::CURRENT_LANGUAGE_KEY, newLanguage);
    store.Save();
}

void Language::SetInitialLanguage(const std::string& newLanguage) {
    // A language already in the store wins, whether the player chose it or an earlier call set it,
    // so repeated calls change nothing.
    if (engine::Engine::Get().store().HasKey(PlayerPrefsKeys::CURRENT_LANGUAGE_KEY)) return;
    StoreSelectedLanguage(newLanguage);
}

void Language::SetNewLanguage(const std::string& newLanguage) {
    // The language is set before the other two steps, so whatever they read through
    // SELECTED_LANGUAGE is already the new name. The XML node is invalidated before the scene is
    // asked for, so that the reload does not begin with the old one.
    StoreSelectedLanguage(newLanguage);
    XmlParserController::InvalidateXmlNode();
    Reach("the main scene reloaded in the new language", ShellLinks::links.activateScene,
          CommunicationController::MAIN_SCENE_PATH);
}

const std::vector<std::string>& Language::KeyboardFor(const std::string& language) {
    const auto value = languagesEnumFromName(language);
    if (!value) return englishKeyboard;
    // There is no default label, so a compiler that checks switches over enums can point out a new
    // language without a case. The return after the switch covers values outside the enumerators.
    switch (*value) {
        case languagesEnum::FRENCH:
            return frenchKeyboard;
        case languagesEnum::SPANISH:
            return spanishKeyboard;
        case languagesEnum::RUSSIAN:
            return russianKeyboard;
        case languagesEnum::PORTUGUESE:
            return portuguesehKeyboard;
        case languagesEnum::GERMAN:
            return germanKeyboard;
        case languagesEnum::ITALIAN:
            return italianKeyboard;
        case languagesEnum::POLISH:
            return polishKeyboard;
        case languagesEnum::SERBIAN:
            return serbianKeyboard;
        case languagesEnum::CROATIAN:
            return croatianKeyboard;
        case languagesEnum::CHINESE:
            return chineseKeyboard;
        case languagesEnum::BULGARIAN:
            return bulgarianKeyboard;
        case languagesEnum::TURKISH:
            return turkishKeyboard;
        // These five share the Latin letters A to Z. For characters of another script,
        // IsLetterOfLanguage and the random pick also ask LetterScript.
        case languagesEnum::ENGLISH:
        case languagesEnum::ARABIC:
        case languagesEnum::THAI:
        case languagesEnum::KOREAN:
        case languagesEnum::JAPANESE:
            return englishKeyboard;
    }
    return englishKeyboard;
}

std::string Language::returnRandomCharFromAppropriateLanguage(std::string_view answerLetter) {
    // The script of the answer's letter goes before the selected language, so the fillers suit the
    // answer even when it is written in another script. Without a script the selected language's
    // letters are used.
    const LetterScript* script = LetterScript::Of(answerLetter);
    const auto& letters = script ? script->fillerLetters() : KeyboardFor(SELECTED_LANGUAGE());
    // Relies on Range leaving out its upper bound: with the 26 English letters the index runs from
    // 0 to 25.
    return letters[engine::Engine::Get().random().Range(0, static_cast<int>(letters.size()))];
}

bool Language::IsLetterOfLanguage(std::string_view letter, std::string_view language) {
    // Letter and key go through the same ToUpper with the same language, so that case does not
    // decide the match. The keys need it too, because the Spanish list holds a lower-case l.
    const std::string upper = LanguageUpperCase::ToUpper(letter, language);
    for (const std::string& key : KeyboardFor(std::string(language)))
        if (LanguageUpperCase::ToUpper(key, language) == upper) return true;
    // Asked only when no key matched, and with the letter as written, not its upper-case form.
    for (const LetterScript* script : LetterScript::ForLanguage(language))
        if (script->Holds(letter)) return true;
    return false;
}

std::string Language::AppNameReplacer(const std::string& sourceString) {
    std::string text = sourceString;
    // The name put in is itself a localized text, so the result depends on the language selected
    // at the time of the call.
    ReplaceAll(text, APP_NAME, XmlParserController::ReturnLocalizedText(InterfaceText::QuizName, false));
    return ShapedForSelectedLanguage(std::move(text));
}

// Only the opened count is passed in; the total is read from QuestionsController at the time of
// the call. With 12 opened of 300, "{{OPENED_QUESTIONS_NUM}}/{{TOATAL_QUESTIONS_NUM}}" becomes
// "12/300".
std::string Language::OpenedAndTotalNumQuestionsReplacer(const std::string& sourceString, int questionNum) {
    std::string text = sourceString;
    ReplaceAll(text, OPENED_QUESTIONS_NUM, std::to_string(questionNum));
    ReplaceAll(text, TOATAL_QUESTIONS_NUM, std::to_string(QuestionsController::TotalNumOfQuestions));
    return ShapedForSelectedLanguage(std::move(text));
}

std::string Language::LeftNumQuestionsReplacer(const std::string& sourceString) {
    std::string text = sourceString;
    // The count is copied into the text now, so a text already on screen does not follow later
    // changes and has to be built again.
    ReplaceAll(text, LEFT_QUESTIONS_NUM, std::to_string(QuestionsController::TotalNumOfLeftQuestions));
    return ShapedForSelectedLanguage(std::move(text));
}

std::string Language::QuestionAnswerReplacer(const std::string& sourceString, const std::string& answer) {
    std::string text = sourceString;
    // The answer goes in exactly as given; its letter case and any braces in it are left alone.
    ReplaceAll(text, QUESTION_ANSWER, answer);
    return ShapedForSelectedLanguage(std::move(text));
}

std::string Language::QuestionNumReplacer(const std::string& sourceString, int questionNum) {
    std::string text = sourceString;
    // Fills the QUESTION_CREDITS_NUM placeholder, not SPECIFIC_QUESTION_NUM, which belongs to
    // BonusPackagesTextReplacer.
    ReplaceAll(text, QUESTION_CREDITS_NUM, std::to_string(questionNum));
    return ShapedForSelectedLanguage(std::move(text));
}

std::string Language::BonusPackagesTextReplacer(const std::string& sourceString, int questionNUmber,
                                                int numberOfRewardLives) {
    std::string text = sourceString;
    // The order of the two replacements is free, as a number cannot contain a placeholder. With 50
    // and 3, "{{q_number}}: {{r_number}}" becomes "50: 3"; a placeholder missing from the text is
    // simply passed over.
    ReplaceAll(text, SPECIFIC_QUESTION_NUM, std::to_string(questionNUmber));
    ReplaceAll(text, SPECIFIC_QUESTION_LIVES_NUM, std::to_string(numberOfRewardLives));
    return ShapedForSelectedLanguage(std::move(text));
}
