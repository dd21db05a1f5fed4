/*
 * Checks a question file and the packed pictures of its questions, and gathers what it finds in a
 * report instead of stopping at the first fault. The JSON is parsed once; then the top-level
 * names, each category's questions and finally the schedule are examined. The categories must come
 * before the schedule, because they fill the set of identities that the schedule's entries are
 * looked up in. Each check appends to the same fault vector through a FaultList, so the faults
 * stand in the order of the checks. The unchecked simdjson reads rely on a type test made before
 * them.
 */
#include "questions/QuestionFileChecker.h"

#include <simdjson.h>
#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "platform/media/Picture.h"
#include "questions/JsonController.h"
#include "questions/Language.h"
#include "questions/LanguageUpperCase.h"
#include "questions/QuestionTextLimits.h"
#include "questions/QuestionType.h"
#include "questions/QuestionTypeTextModel.h"
#include "questions/TypeTextGridLayout.h"

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Collects the faults of one question under its identity.
class FaultList {
public:
    // An empty identity marks a fault of the file as a whole rather than of one question.
    FaultList(std::vector<QuestionFileChecker::Fault>& faults, std::string identity)
        : faults_(faults), identity_(std::move(identity)) {}

    void Add(std::string message) { faults_.push_back({identity_, std::move(message)}); }

private:
    // A reference to the report's own vector: several lists may write to it in turn, and the
    // report must outlive them all.
    std::vector<QuestionFileChecker::Fault>& faults_;
    std::string identity_;
};

// The words carry their article because they are set into messages such as "\"answers\" is a
// number, not an array".
std::string TypeName(element_type type) {
    switch (type) {
        case element_type::ARRAY:
            return "an array";
        case element_type::OBJECT:
            return "an object";
        case element_type::INT64:
        case element_type::UINT64:
        case element_type::DOUBLE:
            return "a number";
        case element_type::STRING:
            return "a text";
        case element_type::BOOL:
            return "true/false";
        case element_type::NULL_VALUE:
            return "null";
    }
    return "unknown";
}

// Every member of an object in file order, repeated names included.
std::vector<std::pair<std::string_view, element>> Members(const element& object) {
    std::vector<std::pair<std::string_view, element>> members;
    // The caller must have made sure that this is an object, since the unsafe read tests nothing.
    // The names returned are views into the parser's memory and last only as long as the parser
    // holds this document.
    const simdjson::dom::object fields = object.get_object().value_unsafe();
    for (simdjson::dom::key_value_pair member : fields) members.emplace_back(member.key, member.value);
    return members;
}

// The last member of that name, as the game reads it.
std::optional<element> Member(const element& object, std::string_view name) {
    // The loop runs on after a match, so a later member of the same name replaces an earlier one.
    std::optional<element> found;
    for (const auto& [key, value] : Members(object))
        if (key == name) found = value;
    return found;
}

// Accepts one leading sign and then at least one digit: "+12" and "-3" pass, while "-", "1.5" and
// " 7" do not.
bool IsDecimalInteger(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// An optional text may be missing or empty, but when present it must still be a text; null counts
// as a wrong type, not as missing. A required one must be there and hold at least one byte.
void CheckText(const element& question, std::string_view name, bool required, FaultList& faults) {
    std::optional<element> value = Member(question, name);
    if (!value) {
        if (required) faults.Add(fmt::format("\"{}\" is missing", name));
        return;
    }
    if (!value->is_string()) {
        faults.Add(fmt::format("\"{}\" is {}, not a text", name, TypeName(value->type())));
    } else if (required && value->get_string().value_unsafe().empty()) {
        faults.Add(fmt::format("\"{}\" is empty", name));
    }
}

// The member may be left out, and an integer written as a text is accepted: 3 and "3" pass, while
// 3.0, "3.0" and null are faults.
void CheckInteger(const element& question, std::string_view name, FaultList& faults) {
    std::optional<element> value = Member(question, name);
    if (!value || value->is_int64()) return;
    if (value->is_string() && IsDecimalInteger(value->get_string().value_unsafe())) return;
    faults.Add(fmt::format("\"{}\" is not an integer", name));
}

// The "answers" array, or a fault.
std::optional<simdjson::dom::array> Answers(const element& question, FaultList& faults) {
    std::optional<element> answers = Member(question, JsonController::QuestionAnswers_TAG);
    if (!answers) {
        faults.Add("\"answers\" is missing");
        return std::nullopt;
    }
    if (!answers->is_array()) {
        faults.Add(fmt::format("\"answers\" is {}, not an array", TypeName(answers->type())));
        return std::nullopt;
    }
    // An empty array is stopped here so that callers can read the element at index 0 without a
    // test of their own.
    if (answers->get_array().value_unsafe().size() == 0) {
        faults.Add("\"answers\" is empty");
        return std::nullopt;
    }
    return answers->get_array().value_unsafe();
}

// A text as the player tells it from another: without the spaces around it, in upper case.
std::string Comparable(std::string_view text, std::string_view language) {
    // For "  Paris " the first kept byte is 2 and the last is 6, so 5 bytes remain and the result
    // is "PARIS". A text of nothing but blanks gives an empty string, so two such answers count as
    // the same.
    const size_t first = text.find_first_not_of(" \t\n\r");
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(" \t\n\r") - first + 1);
    // The language matters for letters such as the Turkish i, whose capital is İ and not I.
    return LanguageUpperCase::ToUpper(text, language);
}

// True/false and typed questions are read from their first answer alone.
void CheckOneAnswer(const simdjson::dom::array& answers, FaultList& faults) {
    // Zero answers need no test here, as Answers() has already reported them and returned nothing.
    if (answers.size() > 1) faults.Add(fmt::format("has {} answers, needs 1", answers.size()));
}

// A wrong number of answers does not end the check, so the faults of the single answers are
// reported along with it.
void CheckMultipleChoiceAnswers(const element& question, std::string_view language, FaultList& faults) {
    std::optional<simdjson::dom::array> answers = Answers(question, faults);
    if (!answers) return;
    if (answers->size() != 4) faults.Add(fmt::format("has {} answers, needs 4", answers->size()));
    // Maps each comparable text to the number of the answer that had it first.
    std::map<std::string, int> numberOfText;
    int number = 0;
    int correct = 0;
    for (const element answer : *answers) {
        // Raised before any test, so the numbers in the messages are places in the file, from 1,
        // and count malformed answers too.
        ++number;
        if (!answer.is_object()) {
            faults.Add(fmt::format("answer {} is {}, not an object", number, TypeName(answer.type())));
            continue;
        }
        std::optional<element> text = Member(answer, JsonController::QuestionAnswers_Answer_TAG);
        if (!text || !text->is_string() || text->get_string().value_unsafe().empty()) {
            faults.Add(fmt::format("answer {} has no \"answer\" text", number));
        } else {
            const std::string_view written = text->get_string().value_unsafe();
            // emplace leaves an existing entry alone, so a third copy is again reported against
            // the first: 1 and 2, then 1 and 3.
            auto [same, isNew] = numberOfText.emplace(Comparable(written, language), number);
            if (!isNew)
                faults.Add(
                    fmt::format("answers {} and {} are the same, \"{}\"", same->second, number, written));
        }
        std::optional<element> correctness = Member(answer, JsonController::QuestionAnswers_Correct_TAG);
        if (!correctness) {
            faults.Add(fmt::format("answer {} has no \"correct\"", number));
        } else if (!correctness->is_bool()) {
            faults.Add(fmt::format("answer {}: \"correct\" is {}, not true or false", number,
                                   TypeName(correctness->type())));
        } else if (correctness->get_bool().value_unsafe()) {
            ++correct;
        }
    }
    // Counted over the whole array, and only a real JSON true counts: a "correct" given as the
    // text "true" is reported above and does not add to the total.
    if (correct != 1) faults.Add(fmt::format("{} answers are marked correct, needs exactly one", correct));
}

// The language is unused, but the parameter must stay so that the function fits
// Category::checkAnswers.
void CheckTrueFalseAnswer(const element& question, std::string_view, FaultList& faults) {
    std::optional<simdjson::dom::array> answers = Answers(question, faults);
    if (!answers) return;
    CheckOneAnswer(*answers, faults);
    // Index 0 exists, since Answers() returns no empty array.
    const element first = answers->at(0).value_unsafe();
    std::optional<element> answer =
        first.is_object() ? Member(first, JsonController::QuestionAnswers_Answer_TAG) : std::nullopt;
    // Reached both when the first answer is no object and when it is an object without the member.
    if (!answer) {
        faults.Add("the first answer has no \"answer\"");
        return;
    }
    if (!answer->is_string()) {
        faults.Add(
            fmt::format("\"answer\" is {}, not the text \"true\" or \"false\"", TypeName(answer->type())));
        return;
    }
    // The comparison is exact, so "True" or " true" is a fault; a JSON true without quotes has
    // already been refused as no text.
    std::string_view text = answer->get_string().value_unsafe();
    if (text != "true" && text != "false")
        faults.Add(fmt::format("answer \"{}\" is not \"true\" or \"false\"", text));
}

// The letters of the answer that no key of the language can show.
std::vector<std::string> LettersWithoutKey(const TypeTextGridLayout& layout, std::string_view language) {
    // Each letter is tested as the layout gives it but stored in upper case, so repeated letters,
    // or the two cases of one letter, are listed once. The order is that of their first
    // appearance.
    std::vector<std::string> missing;
    for (const std::string& letter : layout.keyBoardCharArray()) {
        std::string upper = LanguageUpperCase::ToUpper(letter, language);
        if (!Language::IsLetterOfLanguage(letter, language) &&
            std::find(missing.begin(), missing.end(), upper) == missing.end())
            missing.push_back(std::move(upper));
    }
    return missing;
}

void CheckTypedAnswer(const element& question, std::string_view language, FaultList& faults) {
    std::optional<simdjson::dom::array> answers = Answers(question, faults);
    if (!answers) return;
    CheckOneAnswer(*answers, faults);
    const element first = answers->at(0).value_unsafe();
    // A typed answer is the text itself inside the array, not an object with an "answer" member as
    // in the other categories.
    if (!first.is_string()) {
        faults.Add(fmt::format("the first answer is {}, not a text", TypeName(first.type())));
        return;
    }
    // The layout and the messages below work on the normalised answer, so a reported text may
    // differ from the one in the file.
    std::string answer = QuestionTypeTextModel::NormaliseAnswer(first.get_string().value_unsafe());
    TypeTextGridLayout layout(answer, language);
    for (const std::string& letter : LettersWithoutKey(layout, language))
        faults.Add(fmt::format("typed answer \"{}\": \"{}\" is not a letter of the {} keyboard", answer,
                               letter, language));
    // The fit is judged separately from the missing keys, so one answer can be reported for both.
    switch (layout.fit()) {
        case TypeTextGridLayout::Fit::Fits:
            break;
        case TypeTextGridLayout::Fit::NoLetters:
            faults.Add(fmt::format("typed answer \"{}\" has no letter", answer));
            break;
        case TypeTextGridLayout::Fit::TooManyLetters:
            faults.Add(fmt::format("typed answer \"{}\" has {} letters, the keyboard has {} keys", answer,
                                   layout.keyBoardCharArray().size(),
                                   TypeTextGridLayout::maxNumberOfCharsInKeyboard));
            break;
        case TypeTextGridLayout::Fit::TooManyRows:
            faults.Add(fmt::format("typed answer \"{}\" needs more than {} rows of {}", answer,
                                   TypeTextGridLayout::rows, TypeTextGridLayout::columns));
            break;
    }
}

// Ties a top-level member to the question type that begins its identities and to the check its
// answers need.
struct Category {
    // A reference to JsonController's own string, which must therefore outlive the table.
    const std::string& tag;
    QuestionType type;
    void (*checkAnswers)(const element&, std::string_view language, FaultList&);
};

// The categories in the order of the file format.
const std::vector<Category>& Categories() {
    static const std::vector<Category> categories{
        {JsonController::MultipleChoiseImageCategory_TAG, QuestionType::guessThePicture_JSON,
         CheckMultipleChoiceAnswers},
        {JsonController::MultipleChoiseTextCategory_TAG, QuestionType::withoutPicture_JSON,
         CheckMultipleChoiceAnswers},
        {JsonController::TypeTextCategory_TAG, QuestionType::QA_JSON, CheckTypedAnswer},
        {JsonController::TrueFalseCategory_TAG, QuestionType::trueFalse_JSON, CheckTrueFalseAnswer},
    };
    return categories;
}

void CheckQuestion(const element& question, const Category& category, std::string_view language,
                   FaultList& faults) {
    // Everything below looks up members and so needs an object; returning here leaves one fault
    // instead of an unsafe read.
    if (!question.is_object()) {
        faults.Add(fmt::format("the question is {}, not an object", TypeName(question.type())));
        return;
    }
    CheckText(question, JsonController::QuestionText_TAG, true, faults);
    CheckText(question, JsonController::QuestionFunFactText_TAG, true, faults);
    CheckText(question, JsonController::QuestionAuthor_TAG, true, faults);
    CheckText(question, JsonController::QuestionLicence_TAG, true, faults);
    CheckText(question, JsonController::QuestionLinkToPicture_TAG, false, faults);
    CheckText(question, JsonController::QuestionAuthorUrl_TAG, false, faults);
    CheckText(question, JsonController::QuestionLicenceUrl_TAG, false, faults);
    CheckInteger(question, JsonController::QuestionDifficulty_TAG, faults);
    CheckInteger(question, JsonController::QuestionVersion_TAG, faults);
    category.checkAnswers(question, language, faults);
    for (const QuestionTextLimits::Excess& over : QuestionTextLimits::Over(question))
        faults.Add(fmt::format("{} has {} bytes, more than {}", over.field, over.bytes, over.limit));
}

// The casts are needed where char is signed: the byte 0xff would then be -1 and never equal 0xff.
bool IsJpeg(std::string_view bytes) {
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xff &&
           static_cast<unsigned char>(bytes[1]) == 0xd8 && static_cast<unsigned char>(bytes[2]) == 0xff;
}

// The packed picture of a question: the language's own where the question links to a picture of
// that language (".../<LANGUAGE>/<identity>.jpg"), else the one every language shares.
void CheckPicture(const std::filesystem::path& assetsFolder, const element& question,
                  std::string_view language, const std::string& identity, FaultList& faults) {
    const std::string own = fmt::format("{}/{}", language, identity);
    std::string_view link;
    // The link must end in "/", the language, "/", the identity and ".jpg". The leading slash
    // makes the folder name match as a whole, so "/OLDFRENCH/..." is not taken for FRENCH. A
    // missing link, or one that is no text, selects the shared picture.
    const bool linksToOwn =
        question[JsonController::QuestionLinkToPicture_TAG].get_string().get(link) == simdjson::SUCCESS &&
        link.ends_with("/" + own + ".jpg");
    const std::string packedPath = "LocalQuestionImages/" + (linksToOwn ? own : identity) + ".jpg";
    std::ifstream file(assetsFolder / packedPath, std::ios::binary);
    if (!file) {
        faults.Add(fmt::format("packed picture {} is missing", packedPath));
        return;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string content = bytes.str();
    // The bytes must both start like a JPEG and decode, so a picture of another format renamed to
    // .jpg is a fault, and so is a file that only has the right beginning.
    if (!IsJpeg(content) || !engine::Picture::Decode(content, packedPath))
        faults.Add(fmt::format("packed picture {} is not a JPEG picture", packedPath));
}

void CheckSchedule(const element& schedule, const std::set<std::string>& defined,
                   QuestionFileChecker::Report& report) {
    FaultList fileFaults(report.faults, "");
    if (!schedule.is_array()) {
        fileFaults.Add(fmt::format("\"schedule\" is {}, not an array", TypeName(schedule.type())));
        return;
    }
    // Maps each identity to the entry that scheduled it first, against which later repeats are
    // reported.
    std::map<std::string, int> firstEntry;
    int entry = 0;
    const simdjson::dom::array entries = schedule.get_array().value_unsafe();
    for (const element scheduled : entries) {
        ++entry;
        // Counts each entry of the array, including repeats, undefined identities and entries that
        // are no text.
        ++report.scheduled;
        if (!scheduled.is_string()) {
            fileFaults.Add(
                fmt::format("schedule entry {} is {}, not a text", entry, TypeName(scheduled.type())));
            continue;
        }
        std::string identity(scheduled.get_string().value_unsafe());
        FaultList faults(report.faults, identity);
        // An entry can get this fault and the one for repeats, as neither test ends the other.
        // Both are filed under the entry's identity, while an entry that is no text has none and
        // goes to the file's faults.
        if (!defined.contains(identity))
            faults.Add(fmt::format("schedule entry {}: no category defines it", entry));
        auto [first, isNew] = firstEntry.emplace(identity, entry);
        if (!isNew) faults.Add(fmt::format("scheduled twice, entries {} and {}", first->second, entry));
    }
}

}  // namespace

QuestionFileChecker::Report QuestionFileChecker::Check(std::string_view json,
                                                       std::string_view language) const {
    Report report;
    FaultList fileFaults(report.faults, "");
    // Must live to the end of the function: the elements, names and texts read below point into
    // its memory.
    simdjson::dom::parser parser;
    element root;
    // simdjson needs spare bytes behind its input, which a string_view does not promise, hence the
    // padded copy. The copy may go after this statement because the DOM keeps its texts in the
    // parser.
    if (auto error = parser.parse(simdjson::padded_string(json)).get(root)) {
        fileFaults.Add(fmt::format("not valid JSON: {}", simdjson::error_message(error)));
        return report;
    }
    if (!root.is_object()) {
        fileFaults.Add(fmt::format("the top level is {}, not an object", TypeName(root.type())));
        return report;
    }

    // Holds views of the names, not copies, which the parser keeps alive.
    std::set<std::string_view> topLevel;
    for (const auto& [name, value] : Members(root)) {
        // The schedule is no category, so its name is accepted apart from the table.
        bool known = name == JsonController::QuestionSchedule_TAG;
        for (const Category& category : Categories()) known = known || name == category.tag;
        if (!known) fileFaults.Add(fmt::format("unknown top-level member \"{}\"", name));
        if (!topLevel.insert(name).second)
            fileFaults.Add(fmt::format("top-level member \"{}\" appears twice", name));
    }

    // Filled from all categories before the schedule is checked; an identity missing here would be
    // reported as undefined there.
    std::set<std::string> defined;
    for (const Category& category : Categories()) {
        int count = 0;
        // When a category appears twice, only the last one is checked and counted, and the first
        // is known only by the fault above. A category that is absent is no fault.
        std::optional<element> questions = Member(root, category.tag);
        if (questions && !questions->is_object()) {
            fileFaults.Add(
                fmt::format("\"{}\" is {}, not an object", category.tag, TypeName(questions->type())));
        } else if (questions) {
            for (const auto& [key, question] : Members(*questions)) {
                // The key "7" becomes the name of the question type followed by "_ID_7", the form
                // the schedule's entries must have. Equal keys in categories of different type
                // names thus do not clash.
                std::string identity = fmt::format("{}_ID_{}", QuestionTypeName(category.type), key);
                FaultList faults(report.faults, identity);
                // A repeated question is still checked and counted, so its own faults appear as
                // well.
                if (!defined.insert(identity).second) faults.Add("defined twice");
                CheckQuestion(question, category, language, faults);
                CheckPicture(assetsFolder_, question, language, identity, faults);
                ++count;
            }
        }
        // Added for an absent or malformed category too, with a count of 0, so a report that gets
        // this far has an entry for each category in table order.
        report.questionsPerCategory.emplace_back(category.tag, count);
    }

    if (std::optional<element> schedule = Member(root, JsonController::QuestionSchedule_TAG)) {
        CheckSchedule(*schedule, defined, report);
    } else {
        fileFaults.Add("\"schedule\" is missing");
    }
    return report;
}

std::string QuestionFileChecker::LanguageOfFile(const std::filesystem::path& file) {
    // The stem drops the folder and the extension: "data/FRENCH_questions.json" gives
    // "FRENCH_questions", 16 characters, and without the 10 of the suffix "FRENCH" remains.
    // "_questions.json" has nothing before the suffix and falls to the default, as does
    // "questions.json".
    const std::string stem = file.stem().string();
    const std::string suffix = "_questions";
    if (stem.size() > suffix.size() && stem.ends_with(suffix))
        return stem.substr(0, stem.size() - suffix.size());
    return "ENGLISH";
}

QuestionFileChecker::Report QuestionFileChecker::CheckFile(const std::filesystem::path& file,
                                                           std::string_view language) const {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives a report with this single fault, so callers handle it
    // like any other result.
    if (!in) {
        Report report;
        report.faults.push_back({"", fmt::format("cannot read {}", file.string())});
        return report;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty language means that the file's name decides. The chosen string is a temporary,
    // which lasts until Check returns, so the view passed to it stays valid.
    return Check(text.str(), language.empty() ? LanguageOfFile(file) : std::string(language));
}
