/*
 * Builds the credits list row by row: first the scheduled questions found in the bank, then the
 * entries of a packed JSON list. Start triggers the building, while Activate shows or hides the
 * screen and records that in creditsScreenOpend. ReadShippedCredits does the parsing without
 * touching the scene, and a bad row costs that row, not the screen.
 */
#include "social/CreditsScreenController.h"

#include <simdjson.h>
#include <spdlog/spdlog.h>

#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/PackedFiles.h"
#include "questions/JsonValueReader.h"
#include "questions/Language.h"
#include "questions/QuestionsController.h"
#include "social/QuestionCreditsController.h"

CreditsScreenController* CreditsScreenController::creditsScreenController = nullptr;
bool CreditsScreenController::creditsScreenOpend = false;

namespace {
// Initialising this constant registers the reset; the value itself is not read here. The flag is
// static, so it would otherwise outlast the screen object.
const bool resetRegistered =
    engine::ProcessState::AddReset([] { CreditsScreenController::creditsScreenOpend = false; });

// A text of the shipped list: one text for every language, or texts by language with English
// for the others.
std::string TextIn(const simdjson::dom::element& row, std::string_view name, const std::string& language) {
    const JsonValueReader::Value value = JsonValueReader::Member(row, name);
    simdjson::dom::object byLanguage;
    // The object probe tells the two forms apart: "title": "Flags" is returned as it is, while
    // "title": {"ENGLISH": "Flags"} goes on to the lookup by language. A missing member takes the
    // first way too.
    if (!value || value->get_object().get(byLanguage) != simdjson::SUCCESS)
        return JsonValueReader::Text(value);
    std::string text = JsonValueReader::Text(*value, language);
    return text.empty() ? JsonValueReader::Text(*value, "ENGLISH") : text;
}
}  // namespace

std::vector<CreditsScreenController::ShippedCredit> CreditsScreenController::ReadShippedCredits(
    std::string_view json, const std::string& language) {
    std::vector<ShippedCredit> credits;
    simdjson::dom::parser parser;
    simdjson::dom::element document;
    if (parser.parse(json.data(), json.size()).get(document) != simdjson::SUCCESS) {
        spdlog::error("credits: the shipped list is not JSON");
        return credits;
    }
    int number = 0;
    JsonValueReader::ForEach(
        JsonValueReader::Member(document, "credits"), [&](const simdjson::dom::element& row) {
            // Counted before the row is checked, so a warning names the position in the file. With
            // three rows of which the second lacks an author, it names row 2 and two credits are
            // returned. A count of 0 means no row was visited at all.
            ++number;
            ShippedCredit credit{TextIn(row, "title", language), TextIn(row, "author", language),
                                 TextIn(row, "author_url", language), TextIn(row, "licence", language),
                                 TextIn(row, "licence_url", language)};
            if (credit.title.empty() || credit.authorName.empty()) {
                spdlog::warn("credits: shipped row {} has no title or no author", number);
                return;
            }
            credits.push_back(std::move(credit));
        });
    if (number == 0) spdlog::error("credits: the shipped list has no rows");
    return credits;
}

void CreditsScreenController::Awake() {
    creditsScreenController = this;
}

void CreditsScreenController::OnDestroy() {
    if (creditsScreenController == this) creditsScreenController = nullptr;
    creditsScreenOpend = false;
}

void CreditsScreenController::Start() {
    SetupCreditsScreen();
}

void CreditsScreenController::Activate(bool activate) {
    // Set before the panel switches, so code that runs during the switch already reads the new
    // state.
    creditsScreenOpend = activate;
    ActivateScreen(activate);
}

// Rows are appended and counted, and earlier ones are not cleared, so a second call on the same
// container would list everything twice.
void CreditsScreenController::SetupCreditsScreen() {
    if (backgroundDimBtn) backgroundDimBtn->RemoveAllListeners();
    if (!VerticalLayoutParrent || !rowTemplate) {
        spdlog::error("credits: no container or row template");
        return;
    }
    int questionNum = 0;
    for (const std::string& id : QuestionsController::questionSchedule) {
        // Counts skipped questions as well, so a row keeps its number from the schedule: if the
        // second of three is not in the bank, the rows read 1 and 3 and rows_ grows by 2.
        ++questionNum;
        auto found = QuestionsController::questionsDictionary.find(id);
        // A scheduled identity the bank does not hold has no credit to show.
        if (found == QuestionsController::questionsDictionary.end() || !found->second.question) {
            spdlog::warn("credits: question {} (\"{}\") is not in the bank", questionNum, id);
            continue;
        }
        rowTemplate(*VerticalLayoutParrent).SetupQuestionCredits(questionNum, *found->second.question);
        ++rows_;
    }
    const auto json = engine::Engine::Get().packedFiles().ReadAll(shippedCreditsPath);
    // A missing list is logged and does not end the method; the question rows made above stay.
    if (!json) spdlog::error("credits: no shipped list at \"{}\"", shippedCreditsPath);
    const std::string& language = Language::SELECTED_LANGUAGE();
    for (const ShippedCredit& credit : ReadShippedCredits(json.value_or(""), language)) {
        rowTemplate(*VerticalLayoutParrent)
            .SetupMusicCredits(credit.title, credit.authorName, credit.authorLink, credit.licenceName,
                               credit.licenceLink);
        ++rows_;
    }
}
