// Checks question files before they ship: prints every fault and exits 1, or one summary line
// per file and exits 0.
#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "questions/QuestionFileChecker.h"

int main(int argc, char** argv) {
    CLI::App app{"Checks question files and the pictures packed for them."};
    std::string assets;
    std::vector<std::string> files;
    // Stays empty unless the option is given; CheckFile then goes by the name of each file.
    std::string language;
    app.add_option("--assets", assets, "the packed files folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--language", language,
                   "the language of every file, for its keyboard; by default each file's name gives it "
                   "(FRENCH_questions.json), else English");
    app.add_option("files", files, "question files")->required();
    // Returns from main on wrong arguments, and also on --help, so nothing below runs without a
    // folder and at least one file.
    CLI11_PARSE(app, argc, argv);

    // The faults are reported below; the decoder's own warnings would repeat them.
    spdlog::set_level(spdlog::level::err);

    QuestionFileChecker checker{std::filesystem::path(assets)};
    // Once false it stays false, so a good file after a broken one cannot turn the exit code back
    // to 0.
    bool allPassed = true;
    for (const std::string& file : files) {
        QuestionFileChecker::Report report = checker.CheckFile(file, language);
        for (const QuestionFileChecker::Fault& fault : report.faults) {
            // A fault of the file as a whole has no question to name; the longer form would print
            // an empty field between two colons.
            if (fault.identity.empty()) {
                fmt::print(stderr, "{}: {}\n", file, fault.message);
            } else {
                fmt::print(stderr, "{}: {}: {}\n", file, fault.identity, fault.message);
            }
        }
        // Closes the list of faults with their number, as in "6 faults" or "1 fault", and goes on
        // to the next file, so one run covers them all.
        if (!report.faults.empty()) {
            fmt::print(stderr, "{}: {} fault{}\n", file, report.faults.size(),
                       report.faults.size() == 1 ? "" : "s");
            allPassed = false;
            continue;
        }
        int total = 0;
        std::string perCategory;
        for (const auto& [category, count] : report.questionsPerCategory) {
            total += count;
            // The separator is left out while the text is still empty, giving "1 QA_JSON, 1
            // trueFalse_JSON".
            perCategory += fmt::format("{}{} {}", perCategory.empty() ? "" : ", ", count, category);
        }
        fmt::print("{}: OK, {} questions ({}), {} scheduled\n", file, total, perCategory, report.scheduled);
    }
    return allPassed ? 0 : 1;
}
