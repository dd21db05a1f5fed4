#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"

// The selected language, the keyboard letter sets and the interface-text placeholders.
class Language {
public:
    // The selected languagesEnum name; read from the store (default "ENGLISH") on first use.
    static const std::string& SELECTED_LANGUAGE();
    // Drops the cached selection so that the next use reads the store again (a new engine).
    static void ForgetSelectedLanguage();
    // Selects a language and stores it at once, without reloading anything.
    static void StoreSelectedLanguage(const std::string& newLanguage);

    // The first-start choice: takes effect only while no language is stored.
    static void SetInitialLanguage(const std::string& newLanguage);
    // A change by the player: stores it, drops the loaded interface texts and reloads the main scene.
    static void SetNewLanguage(const std::string& newLanguage);

    // The names the interface-text test keys step through.
    static const std::vector<std::string> LANGUAGE_NAMES;

    static const std::vector<std::string> englishKeyboard;
    static const std::vector<std::string> frenchKeyboard;
    static const std::vector<std::string> spanishKeyboard;
    static const std::vector<std::string> russianKeyboard;
    static const std::vector<std::string> portuguesehKeyboard;
    static const std::vector<std::string> germanKeyboard;
    static const std::vector<std::string> italianKeyboard;
    static const std::vector<std::string> polishKeyboard;
    static const std::vector<std::string> serbianKeyboard;
    static const std::vector<std::string> croatianKeyboard;
    static const std::vector<std::string> bulgarianKeyboard;
    static const std::vector<std::string> turkishKeyboard;
    static const std::vector<std::string> chineseKeyboard;

    // The keyboard letter set of a language; English for languages without a set of their own
    // and for any text that is no language name.
    static const std::vector<std::string>& KeyboardFor(const std::string& language);
    // A uniformly random filler key for an answer: from the everyday letters of the answer's own
    // script when its letter is written in one (Arabic, Thai, kana, Hangul), so that no Latin
    // key gives the answer away; otherwise from the selected language's keyboard set.
    static std::string returnRandomCharFromAppropriateLanguage(std::string_view answerLetter);
    // Whether a typed answer's letter can be shown on a key in the language: a letter of its
    // keyboard set or of a script its answers are written in.
    static bool IsLetterOfLanguage(std::string_view letter, std::string_view language);

    // Shuffles in place: each position, from the first, swaps with a uniformly random one at or after it.
    template <class T>
    static void randomizeArrayList(std::vector<T>& list) {
        auto& random = engine::Engine::Get().random();
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) std::swap(list[i], list[random.Range(i, count)]);
    }

    static const std::string APP_NAME;
    static const std::string OPENED_QUESTIONS_NUM;
    static const std::string TOATAL_QUESTIONS_NUM;
    static const std::string LEFT_QUESTIONS_NUM;
    static const std::string QUESTION_ANSWER;
    static const std::string QUESTION_CREDITS_NUM;
    static const std::string SPECIFIC_QUESTION_NUM;
    static const std::string SPECIFIC_QUESTION_LIVES_NUM;

    // Each replaces every occurrence of its placeholders, then shapes the result when the
    // selected language is Arabic.
    static std::string AppNameReplacer(const std::string& sourceString);
    static std::string OpenedAndTotalNumQuestionsReplacer(const std::string& sourceString, int questionNum);
    static std::string LeftNumQuestionsReplacer(const std::string& sourceString);
    static std::string QuestionAnswerReplacer(const std::string& sourceString, const std::string& answer);
    static std::string QuestionNumReplacer(const std::string& sourceString, int questionNum);
    static std::string BonusPackagesTextReplacer(const std::string& sourceString, int questionNUmber,
                                                 int numberOfRewardLives);
};
