#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Checks a question file as it is to be shipped, strictly where the game reads leniently: the raw
// JSON types, the answers each kind of screen needs, typed answers that fit the grid and the keys,
// the credits and fun fact, the schedule, and the pictures packed with the app.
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

    Report Check(std::string_view json) const;
    // An unreadable file is one fault.
    Report CheckFile(const std::filesystem::path& file) const;

private:
    std::filesystem::path assetsFolder_;
};
