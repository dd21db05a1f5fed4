/*
 * Checks that question files are accepted or faulted as they should be, using fixture files, JSON
 * texts built here and the question files that ship. Tables pair an input with the faults expected
 * of it, given as parts of messages; the parameterised tests walk both lists together, so the
 * order in which faults are reported counts. The fixtures bring their own picture folder, which
 * keeps their results apart from the shipped pictures. The last test starts the built
 * check-questions program as a process of its own and reads its exit code and output, so the
 * program must be built first.
 */
#include "questions/QuestionFileChecker.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(TT_TEST_FIXTURES) / "checker";
// Read by EveryShippedFilePasses alone; the other checks look for their pictures under kFixtures.
const std::filesystem::path kShippedAssets = std::filesystem::path(TT_SOURCE_DIR) / "assets";

// A fault expected by its question and a part of its message.
struct Expected {
    // Compared whole. Empty for a fault of the file itself, such as invalid JSON, which belongs to
    // no question.
    std::string identity;
    std::string message;
};

struct FixtureCase {
    // Relative to kFixtures; it also serves as the printed name of the case.
    const char* file;
    std::vector<Expected> faults;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FixtureCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const FixtureCase& c, std::ostream* out) {
    *out << c.file;
}

// Gives no language, so the file name decides the keyboard: a name such as valid.json counts as
// English.
QuestionFileChecker::Report CheckFixture(const std::string& file) {
    return QuestionFileChecker(kFixtures / "assets").CheckFile(kFixtures / file);
}

// Holds nothing itself; it only gives the TEST_P below its GetParam().
class BrokenFiles : public ::testing::TestWithParam<FixtureCase> {};

// Every fault is reported, in the order found, and nothing else.
TEST_P(BrokenFiles, ReportsEachFaultUnderItsQuestion) {
    QuestionFileChecker::Report report = CheckFixture(GetParam().file);
    // Collected before the first assertion, so that a wrong number of faults prints what was
    // really found and not just two sizes.
    std::vector<std::string> found;
    for (const auto& fault : report.faults) found.push_back(fault.identity + ": " + fault.message);
    // Has to stop the test on a mismatch: the loop below uses one index for both lists and would
    // run past the end of the shorter one.
    ASSERT_EQ(report.faults.size(), GetParam().faults.size()) << ::testing::PrintToString(found);
    for (size_t i = 0; i < report.faults.size(); ++i) {
        EXPECT_EQ(report.faults[i].identity, GetParam().faults[i].identity) << found[i];
        // A part is enough, so the wording around it may change. For qa_too_many_rows.json the
        // message only has to contain "needs more than 3 rows of 10".
        EXPECT_NE(report.faults[i].message.find(GetParam().faults[i].message), std::string::npos) << found[i];
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenFiles, ::testing::Values(
    FixtureCase{"invalid_json.json", {{"", "not valid JSON"}}},
    FixtureCase{"unknown_member.json", {{"", "unknown top-level member \"bonus_JSON\""}}},
    FixtureCase{"schedule_missing.json", {{"", "\"schedule\" is missing"}}},
    FixtureCase{"mc_three_answers.json", {{"withoutPicture_JSON_ID_1", "has 3 answers, needs 4"}}},
    FixtureCase{"mc_two_correct.json", {{"guessThePicture_JSON_ID_1", "2 answers are marked correct"}}},
    FixtureCase{"mc_correct_as_text.json", {{"withoutPicture_JSON_ID_1", "answer 2: \"correct\" is a text"},
                                            {"withoutPicture_JSON_ID_1", "0 answers are marked correct"}}},
    FixtureCase{"tf_capital.json", {{"trueFalse_JSON_ID_1", "\"True\" is not \"true\" or \"false\""}}},
    FixtureCase{"tf_literal.json", {{"trueFalse_JSON_ID_1", "\"answer\" is true/false, not the text"}}},
    FixtureCase{"qa_too_many_rows.json", {{"QA_JSON_ID_1", "needs more than 3 rows of 10"}}},
    FixtureCase{"qa_too_many_letters.json", {{"QA_JSON_ID_1", "has 28 letters, the keyboard has 20 keys"}}},
    FixtureCase{"qa_answer_object.json", {{"QA_JSON_ID_1", "the first answer is an object, not a text"}}},
    FixtureCase{"qa_blank_answer.json", {{"QA_JSON_ID_1", "has no letter"}}},
    FixtureCase{"schedule_undefined.json", {{"QA_JSON_ID_9", "schedule entry 5: no category defines it"}}},
    FixtureCase{"schedule_twice.json", {{"QA_JSON_ID_1", "scheduled twice, entries 1 and 4"}}},
    FixtureCase{"defined_twice.json", {{"QA_JSON_ID_1", "defined twice"}}},
    FixtureCase{"picture_missing.json", {{"trueFalse_JSON_ID_missing", "trueFalse_JSON_ID_missing.jpg is missing"}}},
    FixtureCase{"picture_png.json", {{"trueFalse_JSON_ID_png", "is not a JPEG picture"}}},
    FixtureCase{"picture_garbage.json", {{"trueFalse_JSON_ID_garbage", "is not a JPEG picture"}}},
    FixtureCase{"picture_broken.json", {{"trueFalse_JSON_ID_broken", "is not a JPEG picture"}}},
    FixtureCase{"credits_missing.json", {{"trueFalse_JSON_ID_1", "\"fun_fact\" is missing"},
                                         {"trueFalse_JSON_ID_1", "\"author\" is missing"},
                                         {"trueFalse_JSON_ID_1", "\"licence\" is empty"}}},
    // A quoted integer is accepted; a number where text belongs, or a word for a number, is not.
    FixtureCase{"wrong_types.json", {{"QA_JSON_ID_1", "\"question\" is a number, not a text"},
                                     {"QA_JSON_ID_1", "\"author_url\" is true/false, not a text"},
                                     {"QA_JSON_ID_1", "\"difficulty\" is not an integer"}}},
    FixtureCase{"many_faults.json", {{"withoutPicture_JSON_ID_2", "has 5 answers, needs 4"},
                                     {"withoutPicture_JSON_ID_2", "0 answers are marked correct"},
                                     {"QA_JSON_ID_2", "\"fun_fact\" is empty"},
                                     {"QA_JSON_ID_2", "has 25 letters"},
                                     {"trueFalse_JSON_ID_2", "\"yes\" is not \"true\" or \"false\""},
                                     {"QA_JSON_ID_2", "scheduled twice, entries 2 and 5"}}}));
// clang-format on

TEST(QuestionFileChecker, AcceptsAWellFormedFileAndCountsItsQuestions) {
    QuestionFileChecker::Report report = CheckFixture("valid.json");
    EXPECT_TRUE(report.faults.empty());
    using Count = std::pair<std::string, int>;
    // Compares the categories in order as well as their counts. The extra parentheses around the
    // vector keep the preprocessor from taking its commas as separators of macro arguments.
    EXPECT_EQ(
        report.questionsPerCategory,
        (std::vector<Count>{
            {"guessThePicture_JSON", 1}, {"withoutPicture_JSON", 1}, {"QA_JSON", 1}, {"trueFalse_JSON", 1}}));
    // One question in each of the four categories, each scheduled once: 1 + 1 + 1 + 1 = 4.
    EXPECT_EQ(report.scheduled, 4);
}

// A file that cannot be opened must come back as a fault in the report, like a fault in its
// content, so that a caller needs only one way of handling failure.
TEST(QuestionFileChecker, AnUnreadableFileIsOneFault) {
    QuestionFileChecker::Report report = CheckFixture("no_such_file.json");
    // Stops here when the list is empty, since the next line reads its first element.
    ASSERT_EQ(report.faults.size(), 1u);
    EXPECT_NE(report.faults[0].message.find("cannot read"), std::string::npos);
}

TEST(QuestionFileChecker, TheTopLevelMustBeAnObject) {
    // Check takes the JSON text itself, where CheckFile takes a path. This text parses without
    // error, so the single fault is about its shape and not its syntax.
    QuestionFileChecker::Report report = QuestionFileChecker(kFixtures / "assets").Check("[1, 2]");
    ASSERT_EQ(report.faults.size(), 1u);
    EXPECT_EQ(report.faults[0].message, "the top level is an array, not an object");
}

// A question linking to a picture of its language's own needs that picture packed; the picture
// every language shares does not stand in for it.
TEST(QuestionFileChecker, AQuestionWithAPictureOfItsLanguagesOwnNeedsThatPicturePacked) {
    // Builds a file whose other members are well formed, so that the link and the language alone
    // decide whether there is a fault. The raw string is closed around the link and opened again
    // after it; the line breaks inside are plain JSON whitespace.
    const auto file = [](const std::string& link) {
        return R"({"schedule": ["trueFalse_JSON_ID_1"], "trueFalse_JSON": {"1": {"question": "Q?",
            "link_to_picture": ")" +
               link + R"(", "fun_fact": "A fact.", "difficulty": 1,
            "author": "Someone", "author_url": "", "licence": "Public domain", "licence_url": "",
            "verzija_slike": 1, "answers": [{"answer": "true"}]}}})";
    };
    const struct {
        const char* language;
        std::string link;
        // Empty when the file must pass; otherwise a part of the expected message.
        std::string fault;
    } cases[] = {
        {"CROATIAN", "http://h/pictures/s1600/CROATIAN/trueFalse_JSON_ID_1.jpg", ""},
        {"SERBIAN", "http://h/pictures/s1600/SERBIAN/trueFalse_JSON_ID_1.jpg",
         "LocalQuestionImages/SERBIAN/trueFalse_JSON_ID_1.jpg is missing"},
        {"SERBIAN", "http://h/pictures/s1600/trueFalse_JSON_ID_1.jpg", ""},
        // Another language's picture is not this one's: the shared one is checked.
        {"SERBIAN", "http://h/pictures/s1600/CROATIAN/trueFalse_JSON_ID_1.jpg", ""},
    };
    for (const auto& c : cases) {
        // The four cases share one test, so a failure has to name the language and link it came
        // from.
        SCOPED_TRACE(std::string(c.language) + " " + c.link);
        const auto report = QuestionFileChecker(kFixtures / "assets").Check(file(c.link), c.language);
        std::string faults;
        for (const auto& fault : report.faults) faults += fault.message + "; ";
        // A case without a fault demands an empty report. A case with one only demands that its
        // text appears somewhere in the joined messages, so further faults would not fail it.
        if (c.fault.empty())
            EXPECT_TRUE(report.faults.empty()) << faults;
        else
            EXPECT_NE(faults.find(c.fault), std::string::npos) << faults;
    }
}

// Every shipped language passes, each against its own keyboard.
TEST(QuestionFileChecker, EveryShippedFilePasses) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kShippedAssets / "Json_files")) {
        // Other files in the folder are not question files and would only yield false faults.
        if (!entry.path().filename().string().ends_with("_questions.json")) continue;
        ++files;
        // The language is left to the file name: FRENCH_questions.json is held against the French
        // keyboard.
        QuestionFileChecker::Report report = QuestionFileChecker(kShippedAssets).CheckFile(entry.path());
        // ADD_FAILURE does not end the test, so one run lists the faults of the whole folder
        // instead of stopping at the first.
        for (const auto& fault : report.faults)
            ADD_FAILURE() << entry.path().filename() << ": " << fault.identity << ": " << fault.message;
        // A file can be free of faults and still give the player nothing, so an empty schedule is
        // refused here.
        EXPECT_GT(report.scheduled, 0) << entry.path().filename();
    }
    // The loop above also passes when it finds no file at all. This line and the next rule that
    // out: the English file has to be there, and at least one more beside it.
    EXPECT_TRUE(std::filesystem::exists(kShippedAssets / "Json_files" / "ENGLISH_questions.json"));
    EXPECT_GT(files, 1) << "the translations are shipped too";
}

// A file of one question, number 1 of `category` (its picture is packed), with these answers.
std::string OneQuestion(const std::string& category, const std::string& answers) {
    // The answers go in as they are, so they must already be JSON. With "QA_JSON" and ["PARIS"]
    // the result schedules "QA_JSON_ID_1" and defines it as member "1" of "QA_JSON": an identity
    // is the category, "_ID_" and the member's key. The three closing braces end the question, the
    // category and the file.
    return R"({"schedule": [")" + category + R"(_ID_1"], ")" + category +
           R"(": {"1": {"question": "Q?", "fun_fact": "F.", "author": "A", "licence": "L", "answers": )" +
           answers + "}}}";
}

// Keeps the messages only; the identity would add nothing where a text holds a single question.
std::vector<std::string> FaultsOf(const std::string& json, const std::string& language) {
    std::vector<std::string> messages;
    for (const auto& fault : QuestionFileChecker(kFixtures / "assets").Check(json, language).faults)
        messages.push_back(fault.message);
    return messages;
}

struct AnswerCase {
    // Passed on as it stands, so it may also be a name that is no known language, such as KLINGON.
    const char* language;
    const char* category;
    // A JSON array as text, put into the file by OneQuestion.
    const char* answers;
    std::vector<std::string> faults;  // a part of each message, in order
};

// Prints the answers too, since several cases share a language and could not be told apart by it.
void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.language << " " << c.answers;
}

// Instantiated twice below: Keyboards for typed answers, Choices for the categories where the
// player picks one.
class Answers : public ::testing::TestWithParam<AnswerCase> {};

// Follows the missing letters one by one: NEW YORK in Italian must give three messages, for W, Y
// and K in that order. ÉTÉ on the English letters gives a single one, although É stands in it
// twice.
TEST_P(Answers, AreCheckedForTheirLanguage) {
    const std::vector<std::string> found =
        FaultsOf(OneQuestion(GetParam().category, GetParam().answers), GetParam().language);
    // As above, the sizes must agree before one index can serve both lists.
    ASSERT_EQ(found.size(), GetParam().faults.size()) << ::testing::PrintToString(found);
    for (size_t i = 0; i < found.size(); ++i)
        EXPECT_NE(found[i].find(GetParam().faults[i]), std::string::npos) << found[i];
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keyboards, Answers, ::testing::Values(
    AnswerCase{"FRENCH", "QA_JSON", R"(["NAPOLÉON"])", {}},
    // The keys and the slots are compared in upper case, so a lower-case answer plays the same.
    AnswerCase{"FRENCH", "QA_JSON", R"(["napoléon"])", {}},
    AnswerCase{"FRENCH", "QA_JSON", R"(["AUJOURD'HUI"])", {}},
    AnswerCase{"FRENCH", "QA_JSON", R"(["CŒUR"])", {"\"Œ\" is not a letter of the FRENCH keyboard"}},
    AnswerCase{"ENGLISH", "QA_JSON", R"(["SÉOUL"])", {"\"É\" is not a letter of the ENGLISH keyboard"}},
    AnswerCase{"SPANISH", "QA_JSON", R"(["ESPAÑA"])", {}},
    AnswerCase{"GERMAN", "QA_JSON", R"(["MÜNCHEN"])", {}},
    AnswerCase{"RUSSIAN", "QA_JSON", R"(["МОСКВА"])", {}},
    // Each missing letter once, in answer order; a Latin M among Cyrillic letters looks right but has no key.
    AnswerCase{"ITALIAN", "QA_JSON", R"(["NEW YORK"])", {"\"W\" is not", "\"Y\" is not", "\"K\" is not"}},
    AnswerCase{"RUSSIAN", "QA_JSON", R"(["MОСКВА"])", {"\"M\" is not a letter of the RUSSIAN keyboard"}},
    // Languages without a keyboard of their own, and unknown names, use the English letters.
    AnswerCase{"KOREAN", "QA_JSON", R"(["SEOUL"])", {}},
    // ... and the letters of their own scripts, each cluster one key; another script has no key.
    AnswerCase{"KOREAN", "QA_JSON", R"(["서울"])", {}},
    AnswerCase{"JAPANESE", "QA_JSON", R"(["ふじさん"])", {}},
    AnswerCase{"JAPANESE", "QA_JSON", R"(["エベレスト"])", {}},
    AnswerCase{"JAPANESE", "QA_JSON", R"(["コーヒー"])", {}},
    AnswerCase{"JAPANESE", "QA_JSON", R"(["東京"])", {"\"東\" is not a letter of the JAPANESE keyboard", "\"京\" is not"}},
    AnswerCase{"THAI", "QA_JSON", R"(["กรุงเทพ"])", {}},
    AnswerCase{"ARABIC", "QA_JSON", R"(["باريس"])", {}},
    AnswerCase{"ARABIC", "QA_JSON", R"(["ПАРИЖ"])", {"\"П\" is not a letter of the ARABIC keyboard", "\"А\" is not",
                                                   "\"Р\" is not", "\"И\" is not", "\"Ж\" is not"}},
    AnswerCase{"KOREAN", "QA_JSON", R"(["กรุง"])", {"\"ก\" is not", "\"รุ\" is not", "\"ง\" is not"}},
    AnswerCase{"FRENCH", "QA_JSON", R"(["서울"])", {"\"서\" is not a letter of the FRENCH keyboard", "\"울\" is not"}},
    AnswerCase{"TURKISH", "QA_JSON", R"(["İSTANBUL"])", {}},
    AnswerCase{"TURKISH", "QA_JSON", R"(["WASHINGTON"])", {"\"W\" is not a letter of the TURKISH keyboard"}},
    AnswerCase{"KLINGON", "QA_JSON", R"(["ÉTÉ"])", {"\"É\" is not a letter of the KLINGON keyboard"}},
    AnswerCase{"FRENCH", "QA_JSON", R"(["PARIS", "LYON"])", {"has 2 answers, needs 1"}},
    AnswerCase{"FRENCH", "QA_JSON", R"(["LES TROIS PETITS COCHONS"])", {"has 21 letters"}}));

// A repeated answer is reported against the first one it equals: of "Île", "île", "Ile" and "ÎLE",
// the second and the fourth are each paired with 1, and no fault pairs 2 with 4. "Ile" passes
// because an accent does count, and folding the case has to work beyond ASCII for "Î" and "î" to
// match. True or false answers keep their English words in each language, so "vrai" is a fault in
// a French file.
INSTANTIATE_TEST_SUITE_P(Choices, Answers, ::testing::Values(
    AnswerCase{"FRENCH", "withoutPicture_JSON", R"([{"answer": "Paris", "correct": true}, {"answer": "Lyon", "correct": false},
                                                   {"answer": "Nice", "correct": false}, {"answer": "Rome", "correct": false}])", {}},
    // Told apart as the player sees them: spaces around a text and its case do not count.
    AnswerCase{"FRENCH", "guessThePicture_JSON", R"([{"answer": "Paris", "correct": true}, {"answer": "Lyon", "correct": false},
                                                    {"answer": " PARIS ", "correct": false}, {"answer": "Rome", "correct": false}])",
               {"answers 1 and 3 are the same"}},
    AnswerCase{"FRENCH", "withoutPicture_JSON", R"([{"answer": "Île", "correct": true}, {"answer": "île", "correct": false},
                                                   {"answer": "Ile", "correct": false}, {"answer": "ÎLE", "correct": false}])",
               {"answers 1 and 2 are the same", "answers 1 and 4 are the same"}},
    AnswerCase{"FRENCH", "trueFalse_JSON", R"([{"answer": "true"}])", {}},
    AnswerCase{"FRENCH", "trueFalse_JSON", R"([{"answer": "vrai"}])", {"\"vrai\" is not \"true\" or \"false\""}},
    AnswerCase{"FRENCH", "trueFalse_JSON", R"([{"answer": "true"}, {"answer": "false"}])", {"has 2 answers, needs 1"}}));
// clang-format on

TEST(QuestionFileChecker, TakesTheLanguageFromTheFileName) {
    using Case = std::pair<const char*, const char*>;
    // The folder plays no part, only the last component of the path. A name without the
    // "_questions.json" ending, or with nothing in front of it, falls back to English.
    for (const auto& [file, language] :
         {Case{"FRENCH_questions.json", "FRENCH"}, Case{"/some/folder/RUSSIAN_questions.json", "RUSSIAN"},
          Case{"valid.json", "ENGLISH"}, Case{"_questions.json", "ENGLISH"}})
        EXPECT_EQ(QuestionFileChecker::LanguageOfFile(file), language) << file;
}

// The program sits in the build folder, one level above this test's folder.
std::filesystem::path CheckQuestionsProgram() {
    // /proc/self/exe links to the running test, so the result does not depend on the working
    // directory. A test at build/tests/x gives build/tests, then build, then
    // build/check-questions. This needs Linux's /proc.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "check-questions";
}

struct ProgramRun {
    // -1 when the program could not be started or did not end by itself, for example when a signal
    // killed it. A real exit code lies between 0 and 255, so the two cannot be confused.
    int exitCode;
    std::string output;
};

ProgramRun RunProgram(const std::string& arguments) {
    // The shell splits the arguments at spaces, which is how one string carries several files; a
    // path must therefore hold no space itself. Faults go to stderr and summaries to stdout, and
    // 2>&1 joins them into the one stream that popen reads.
    std::string command = CheckQuestionsProgram().string() + " " + arguments + " 2>&1";
    ProgramRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // Output longer than this is gathered over several reads. The loop ends when fread returns 0,
    // and the pipe is read to its end before it is closed, so the program is not cut off while
    // still writing.
    std::array<char, 4096> buffer;
    while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), read);
    // Waits for the program to end. The result is a wait status and not the exit code, which has
    // to be taken out of it by the macros below.
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CheckQuestionsProgram, ExitsOneNamingEveryFaultAndZeroWithASummary) {
    // Without the program the shell itself would exit with 127, and the check below that only
    // wants a non-zero code would pass for the wrong reason.
    ASSERT_TRUE(std::filesystem::exists(CheckQuestionsProgram())) << CheckQuestionsProgram();
    const std::string assets = "--assets " + (kFixtures / "assets").string() + " ";

    ProgramRun broken = RunProgram(assets + (kFixtures / "many_faults.json").string());
    EXPECT_EQ(broken.exitCode, 1);
    // Shows the form of a fault line: the file, then the identity of the question, then the
    // message.
    EXPECT_NE(broken.output.find("many_faults.json: trueFalse_JSON_ID_2: answer \"yes\""), std::string::npos)
        << broken.output;
    // The same six faults that BrokenFiles lists for this file.
    EXPECT_NE(broken.output.find("6 faults"), std::string::npos) << broken.output;

    ProgramRun valid = RunProgram(assets + (kFixtures / "valid.json").string());
    EXPECT_EQ(valid.exitCode, 0) << valid.output;
    // The total is the sum over the categories, which appear in the order of the report.
    EXPECT_NE(valid.output.find("OK, 4 questions (1 guessThePicture_JSON, 1 withoutPicture_JSON, 1 QA_JSON, "
                                "1 trueFalse_JSON), 4 scheduled"),
              std::string::npos)
        << valid.output;

    // One broken file among good ones fails the run.
    ProgramRun mixed = RunProgram(assets + (kFixtures / "valid.json").string() + " " +
                                  (kFixtures / "tf_capital.json").string());
    EXPECT_EQ(mixed.exitCode, 1) << mixed.output;

    // Only non-zero is asked for, because the argument parser picks the code here, before a file
    // is looked at.
    EXPECT_NE(RunProgram((kFixtures / "valid.json").string()).exitCode, 0) << "--assets is required";

    // A file not named after a language is English; --language names it.
    const std::string french = (kFixtures / "qa_french_letters.json").string();
    ProgramRun asEnglish = RunProgram(assets + french);
    EXPECT_EQ(asEnglish.exitCode, 1) << asEnglish.output;
    EXPECT_NE(asEnglish.output.find("\"É\" is not a letter of the ENGLISH keyboard"), std::string::npos)
        << asEnglish.output;
    // The same file as above now passes, so the keyboard alone made the difference.
    ProgramRun asFrench = RunProgram(assets + "--language FRENCH " + french);
    EXPECT_EQ(asFrench.exitCode, 0) << asFrench.output;
}

}  // namespace
