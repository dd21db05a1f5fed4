#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Checks a question file as it is to be shipped, strictly where the game reads leniently: the raw
// JSON types, the answers each kind of screen needs (four different choices, "true" or "false",
// typed answers of the language's keyboard letters that fit the grid and the keys), the credits
// and fun fact, the schedule, and the pictures packed with the app.
class QuestionFileChecker {
public:
    struct Fault {
        std::string identity;  // the question's identity; empty for the file as a whole
        std::string message;
    };

    struct Report {
        std::vector<Fault> faults;
        // Questions defined per category, in the order of the file format.
        std::vector<std::pair<std::string, int>> questionsPerCategory;
        int scheduled = 0;
    };

    // `assetsFolder` holds the packed files, pictures under LocalQuestionImages/.
    explicit QuestionFileChecker(std::filesystem::path assetsFolder)
        : assetsFolder_(std::move(assetsFolder)) {}

    // `language` is a language name such as "FRENCH"; it picks the keyboard of the typed answers.
    Report Check(std::string_view json, std::string_view language = "ENGLISH") const;
    // An unreadable file is one fault. Without a language, the file's name gives it
    // ("FRENCH_questions.json"); a file not named so is English.
    Report CheckFile(const std::filesystem::path& file, std::string_view language = {}) const;

    static std::string LanguageOfFile(const std::filesystem::path& file);

private:
    std::filesystem::path assetsFolder_;
};
