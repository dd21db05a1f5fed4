#include <gtest/gtest.h>
#include <simdjson.h>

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
#include "social/CreditsScreenController.h"
#include "social/QuestionCreditsController.h"
#include "support/PlayedGame.h"

namespace {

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
    std::vector<QuestionCreditsController*> Rows() const {
        std::vector<QuestionCreditsController*> rows;
        CreditsScreenController::creditsScreenController->VerticalLayoutParrent->GetComponentsInChildren(
            rows, true);
        return rows;
    }

    PlayedGame played;
};

TEST_F(Credits, EveryQuestionOfTheShippedFileInPlayOrderThenTheMusic) {
    const std::vector<std::string> schedule = ShippedSchedule();
    ASSERT_FALSE(schedule.empty());
    ASSERT_EQ(QuestionsController::questionSchedule, schedule) << "the shipped file is the one in play";
    const std::vector<QuestionCreditsController*> rows = Rows();
    ASSERT_EQ(rows.size(), schedule.size() + 1);
    for (size_t i = 0; i < schedule.size(); ++i) {
        const QuestionModel& question = *QuestionsController::questionsDictionary.at(schedule[i]).question;
        SCOPED_TRACE(schedule[i]);
        EXPECT_EQ(rows[i]->questionNumLabel->text, "Question " + std::to_string(i + 1));
        EXPECT_EQ(rows[i]->questionAuthorLabel->text, question.question_Author);
        EXPECT_FALSE(question.question_Author.empty());
        EXPECT_EQ(rows[i]->questionLicenceLabel->text, "(" + question.question_Licence + ")");
    }
    const QuestionCreditsController& music = *rows.back();
    const auto& credit = CreditsScreenController::creditsScreenController->musicCredit;
    EXPECT_EQ(music.questionNumLabel->text, credit.title + ":");
    EXPECT_EQ(music.questionAuthorLabel->text, credit.authorName);
    EXPECT_EQ(music.questionLicenceLabel->text, credit.licenceName)
        << "the music licence has no added parentheses";
    for (const engine::Button* link : {music.authorBtn, music.licenceBtn}) {
        EXPECT_FALSE(link->interactable()) << "the music has no addresses";
        EXPECT_EQ(link->CurrentTint(), rows.front()->authorBtn->CurrentTint())
            << "it reads as the other links";
    }
}

TEST_F(Credits, AuthorAndLicenceOpenTheirQuestionsAddresses) {
    const std::vector<QuestionCreditsController*> rows = Rows();
    const QuestionModel& first =
        *QuestionsController::questionsDictionary.at(QuestionsController::questionSchedule.front()).question;
    rows.front()->authorBtn->Click();
    rows.front()->licenceBtn->Click();
    EXPECT_EQ(played.game.device().openedUrls,
              (std::vector<std::string>{first.question_AuthorUrl, first.question_LicenceUrl}));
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
    CreditsScreenController::creditsScreenController->SetupCreditsScreen();
    const std::vector<QuestionCreditsController*> rows = Rows();
    ASSERT_EQ(rows.size(), 2 * built);
    EXPECT_EQ(rows[built]->questionNumLabel->text, "Question 1");
    EXPECT_EQ(rows[built + 1]->questionNumLabel->text, "Question 3");
}

TEST_F(Credits, TheHeadersBackButtonAndTheBackKeyClose) {
    played.game.Click("Overlays/Credits/CreditsHeader/BackBtn");
    played.game.Advance(0.2);
    EXPECT_FALSE(CreditsScreenController::creditsScreenOpend);
    EXPECT_FALSE(played.game.Shown("Overlays/Credits"));

    CreditsScreenController::creditsScreenController->Activate(true);
    played.game.Advance(0.2);
    played.game.engine().input().BackKey();
    played.game.Advance(0.2);
    EXPECT_FALSE(played.game.Shown("Overlays/Credits"));
    EXPECT_TRUE(played.game.Shown("Screens/MainMenu"));
}

}  // namespace
