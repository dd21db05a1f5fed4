/*
 * Tests the credits screen: the rows built from the question schedule and the shipped credits
 * list, the links they open, and the ways to close the screen. The fixture starts a game, reaches
 * the main menu and opens the screen, so its tests begin with the rows in place and read them from
 * the screen's layout object. Schedule, question dictionary and controller are static members,
 * which the tests compare with the rows or change directly. The ShippedCredits tests need no
 * running game, as they pass JSON text straight to the reader.
 */
#include <gtest/gtest.h>
#include <simdjson.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/Input.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "questions/languagesEnum.h"
#include "social/CreditsScreenController.h"
#include "social/QuestionCreditsController.h"
#include "support/PlayedGame.h"

namespace {

// Parses the schedule from the source tree on its own, so the expected order does not come from
// the game's loading code. value() throws when the text does not parse or the schedule is no
// array, which fails the test. The ids are copied into strings because the views point into memory
// of the local parser.
std::vector<std::string> ShippedSchedule() {
    std::ifstream in(std::string(TT_SOURCE_DIR) + "/assets/Json_files/ENGLISH_questions.json");
    std::stringstream text;
    text << in.rdbuf();
    simdjson::dom::parser parser;
    const std::string json = text.str();
    simdjson::dom::array schedule = parser.parse(json)["schedule"].get_array().value();
    std::vector<std::string> ids;
    for (auto id : schedule) ids.emplace_back(std::string_view(id.get_string().value()));
    return ids;
}

class Credits : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        played.Start();
        played.ReachMainMenu();
        CreditsScreenController::creditsScreenController->Activate(true);
        played.game.Advance(0.2);
    }
    // Collects the rows afresh on each call, so a test that rebuilds the list has to call it again
    // instead of keeping an earlier result.
    std::vector<QuestionCreditsController*> Rows() const {
        std::vector<QuestionCreditsController*> rows;
        CreditsScreenController::creditsScreenController->VerticalLayoutParrent->GetComponentsInChildren(
            rows, true);
        return rows;
    }

    PlayedGame played;
};

TEST_F(Credits, EveryQuestionOfTheShippedFileInPlayOrderThenEverythingElseShipped) {
    const std::vector<std::string> schedule = ShippedSchedule();
    ASSERT_FALSE(schedule.empty());
    ASSERT_EQ(QuestionsController::questionSchedule, schedule) << "the shipped file is the one in play";
    const std::vector<QuestionCreditsController*> rows = Rows();
    // The loop reads rows[i] for each scheduled question and the flags check reads
    // rows[schedule.size()], so the test stops here before an index could run past the end.
    ASSERT_GT(rows.size(), schedule.size());
    for (size_t i = 0; i < schedule.size(); ++i) {
        const QuestionModel& question = *QuestionsController::questionsDictionary.at(schedule[i]).question;
        SCOPED_TRACE(schedule[i]);
        // Labels count from 1: index 0 reads "Question 1".
        EXPECT_EQ(rows[i]->questionNumLabel->text, "Question " + std::to_string(i + 1));
        EXPECT_EQ(rows[i]->questionAuthorLabel->text, question.question_Author);
        EXPECT_FALSE(question.question_Author.empty());
        // The question holds the bare licence name; the parentheses are added for the row.
        EXPECT_EQ(rows[i]->questionLicenceLabel->text, "(" + std::string(question.question_Licence) + ")");
    }
    // After the questions: the flags with their font's licence, every font the renderer asks for,
    // the music and the sounds.
    std::vector<std::string> titles;
    for (size_t i = schedule.size(); i < rows.size(); ++i) titles.push_back(rows[i]->questionNumLabel->text);
    for (const char* title : {"Flags:", "Noto Sans:", "Noto Sans Arabic:", "Noto Sans Thai:",
                              "Noto Sans CJK:", "DejaVu Sans:", "Trail Loop:", "Sound effects:"})
        EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << title;
    // The flags have a fixed place, the first row after the questions. The other titles may come
    // in any order.
    const QuestionCreditsController& flags = *rows[schedule.size()];
    EXPECT_EQ(flags.questionAuthorLabel->text, "Noto Color Emoji");
    EXPECT_EQ(flags.questionLicenceLabel->text, "(SIL Open Font License 1.1)");
    EXPECT_TRUE(flags.licenceBtn->interactable());
    // The first star turns the iterator into a row pointer, the second the pointer into the row,
    // which requires that a row with this title exists.
    const QuestionCreditsController& music = **std::find_if(
        rows.begin(), rows.end(), [](auto* row) { return row->questionNumLabel->text == "Trail Loop:"; });
    EXPECT_EQ(music.questionLicenceLabel->text, "(made for the game)");
    for (const engine::Button* link : {music.authorBtn, music.licenceBtn}) {
        EXPECT_FALSE(link->interactable()) << "the music has no addresses";
        EXPECT_EQ(link->CurrentTint(), rows.front()->authorBtn->CurrentTint())
            << "it reads as the other links";
    }
}

// A shipped text is one for all languages or one per language, English standing in; rows without a
// title or an author, and lists that are not lists, give no row.
TEST(ShippedCredits, ReadsEachRowInTheLanguageAndSkipsBrokenOnes) {
    // Five entries, two of them usable: the first gives its title by language, the second its
    // author. The other three have an empty title, no author, or are no object.
    const std::string json = R"json({"credits": [
        {"title": {"ENGLISH": "Flags", "GERMAN": "Flaggen"}, "author": "Noto Color Emoji",
         "author_url": "https://a.example", "licence": "(OFL)", "licence_url": "https://b.example"},
        {"title": "Noto Sans", "author": {"ENGLISH": "Noto"}, "licence": "(OFL)"},
        {"title": "", "author": "nobody"},
        {"title": "No author"},
        "not a row"
    ]})json";
    // GERMAN finds "Flaggen", while FRENCH is not listed and takes the English "Flags". The author
    // "Noto" is given in English alone and so appears in both. Credits that are an object instead
    // of an array, or text that is no JSON, yield an empty list and no failure.
    const struct {
        std::string json, language;
        std::vector<std::string> titles, authors;
    } cases[] = {
        {json, "GERMAN", {"Flaggen", "Noto Sans"}, {"Noto Color Emoji", "Noto"}},
        {json, "FRENCH", {"Flags", "Noto Sans"}, {"Noto Color Emoji", "Noto"}},
        {R"({"credits": {"title": "a", "author": "b"}})", "ENGLISH", {}, {}},
        {"not json", "ENGLISH", {}, {}},
        {"", "ENGLISH", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json.substr(0, 40) + " in " + c.language);
        const auto credits = CreditsScreenController::ReadShippedCredits(c.json, c.language);
        std::vector<std::string> titles, authors;
        for (const auto& credit : credits) {
            titles.push_back(credit.title);
            authors.push_back(credit.authorName);
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(authors, c.authors);
    }
    // In the shipped list the licence is written with its parentheses and passed on unchanged,
    // unlike the licence of a question.
    const auto first = CreditsScreenController::ReadShippedCredits(json, "ENGLISH").front();
    EXPECT_EQ(first.authorLink, "https://a.example");
    EXPECT_EQ(first.licenceName, "(OFL)");
    EXPECT_EQ(first.licenceLink, "https://b.example");
}

// A text of the shipped list given by language is given in every language of the game, so that
// none falls back to English.
TEST(ShippedCredits, TheShippedListIsWrittenInEveryLanguage) {
    std::ifstream in(std::string(TT_SOURCE_DIR) + "/assets/credits/shipped.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    // The list must give rows through the game's reader first. The rest walks the raw JSON,
    // because the reader's fallback to English would hide a missing translation.
    ASSERT_FALSE(CreditsScreenController::ReadShippedCredits(json, "ENGLISH").empty());
    simdjson::dom::parser parser;
    int row = 0;
    // The document and the views taken from it point into the parser, which therefore has to
    // outlive the loop.
    const simdjson::dom::element document = parser.parse(json).value();
    const simdjson::dom::array credits = document["credits"].get_array().value();
    for (simdjson::dom::object credit : credits) {
        ++row;
        for (auto [member, value] : credit) {
            simdjson::dom::object byLanguage;
            // A member that is no object, such as a plain title or a link, holds for all languages
            // and needs no check.
            if (value.get_object().get(byLanguage) != simdjson::SUCCESS) continue;
            for (auto language : languagesEnumNames) {
                std::string_view found;
                // For a missing language found stays empty and both expectations fail; an entry
                // that is there but empty fails the second alone.
                EXPECT_EQ(byLanguage[language].get_string().get(found), simdjson::SUCCESS)
                    << "row " << row << ", " << member << ", " << language;
                EXPECT_FALSE(found.empty());
            }
        }
    }
}

TEST_F(Credits, AuthorAndLicenceOpenTheirQuestionsAddresses) {
    const std::vector<QuestionCreditsController*> rows = Rows();
    const QuestionModel& first =
        *QuestionsController::questionsDictionary.at(QuestionsController::questionSchedule.front()).question;
    // Row 0 belongs to the first scheduled id. The clicks run author first, then licence, and the
    // expected list keeps that order.
    rows.front()->authorBtn->Click();
    rows.front()->licenceBtn->Click();
    EXPECT_EQ(played.game.device().openedUrls,
              (std::vector<std::string>{std::string(first.question_AuthorUrl),
                                        std::string(first.question_LicenceUrl)}));
}

TEST_F(Credits, OnlyWebAddressesAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://openclipart.org/artist/someone", true},
        {"http://creativecommons.org/publicdomain/zero/1.0/", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"xdg-open https://a.example", false},
        {"ftp://example.com/a", false},
        {" https://a.example", false},
    };
    for (const auto& [url, opened] : cases) {
        // Emptied for each case, so the count below is 0 or 1 for this address alone.
        played.game.device().openedUrls.clear();
        QuestionCreditsController::OpenLink(url);
        EXPECT_EQ(played.game.device().openedUrls.size(), opened ? 1u : 0u) << "\"" << url << "\"";
    }
}

TEST_F(Credits, ARowlessScheduleEntryIsSkippedAndTheRowsAreBuiltOnce) {
    // The list was built on the first opening; opening again adds nothing.
    const size_t built = Rows().size();
    CreditsScreenController::creditsScreenController->Activate(false);
    CreditsScreenController::creditsScreenController->Activate(true);
    played.game.Advance(0.2);
    EXPECT_EQ(Rows().size(), built);

    // A scheduled identity the bank lacks gets no row; the numbers still count the schedule.
    QuestionsController::questionSchedule.insert(QuestionsController::questionSchedule.begin() + 1,
                                                 "NO_SUCH_ID");
    // Calling the setup directly appends a second full set of rows behind the first. The added id
    // gives no row, so the total is exactly twice the first count and the new set starts at index
    // built.
    CreditsScreenController::creditsScreenController->SetupCreditsScreen();
    const std::vector<QuestionCreditsController*> rows = Rows();
    ASSERT_EQ(rows.size(), 2 * built);
    EXPECT_EQ(rows[built]->questionNumLabel->text, "Question 1");
    // The second row of the new set comes from schedule index 2, as index 1 is the unknown id, so
    // its number is 3 and not 2.
    EXPECT_EQ(rows[built + 1]->questionNumLabel->text, "Question 3");
}

TEST_F(Credits, TheHeadersBackButtonAndTheBackKeyClose) {
    // Closing has to clear the static flag as well as hide the overlay.
    played.game.Click("Overlays/Credits/CreditsHeader/BackBtn");
    played.game.Advance(0.2);
    EXPECT_FALSE(CreditsScreenController::creditsScreenOpend);
    EXPECT_FALSE(played.game.Shown("Overlays/Credits"));

    CreditsScreenController::creditsScreenController->Activate(true);
    played.game.Advance(0.2);
    // The key takes effect while the game advances, so the result is read after that. It closes
    // the overlay alone and leaves the main menu showing.
    played.game.engine().input().BackKey();
    played.game.Advance(0.2);
    EXPECT_FALSE(played.game.Shown("Overlays/Credits"));
    EXPECT_TRUE(played.game.Shown("Screens/MainMenu"));
}

}  // namespace
