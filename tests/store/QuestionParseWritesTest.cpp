/*
 * Checks how much the parse of the question file writes to the store. The fixture resets the quiz
 * state, starts an engine on a temporary folder, caches the shipped English file and parses it
 * once, so each test begins with a store that a first start has already filled. A test then starts
 * again on the same folder, parses a second time and compares the store's commit count before and
 * after.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/store/Store.h"
#include "questions/JsonController.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "support/TempFolder.h"
#include "support/TestBank.h"

namespace {

// The game's parse of the shipped English file, cached in a data folder of its own.
class QuestionParseWrites : public ::testing::Test {
protected:
    void SetUp() override {
        ResetQuizState();
        std::ifstream in(std::string(TT_SOURCE_DIR) + "/assets/Json_files/ENGLISH_questions.json",
                         std::ios::binary);
        shipped_ = std::string(std::istreambuf_iterator<char>(in), {});
        Start();
        JsonController::StoreJsonInMemory("ENGLISH", shipped_);
        QuestionsController::ParseAllQuestionsFromJson();
        ASSERT_GT(QuestionsController::TotalNumOfQuestions, 0);
    }
    void TearDown() override { ResetQuizState(); }

    // A new start: the bank goes, the store is opened again.
    void Start() {
        ResetQuizState();
        // The old engine is gone before the new one is built on the same folder, so the new one
        // can only know what the files hold.
        engine_.reset();
        engine_.emplace(engine::EngineConfig{.dataFolder = folder_.path(), .randomSeed = 7});
    }
    engine::Store& store() { return engine_->store(); }

    // Declared before the engine and so destroyed after it: the engine ends while its data folder
    // still exists.
    TempFolder folder_;
    std::string shipped_;
    std::optional<engine::Engine> engine_;
};

TEST_F(QuestionParseWrites, ParsingAnUnchangedFileAgainWritesNothing) {
    Start();
    // Counted after the restart, so that anything the opening itself commits is left out.
    const uint64_t before = store().commits();
    QuestionsController::ParseAllQuestionsFromJson();
    EXPECT_EQ(store().DirtyCount(), 0u);
    EXPECT_EQ(store().commits(), before) << "a start after the first saves nothing";
    EXPECT_EQ(JsonController::GetJsonFromMemory("ENGLISH"), shipped_) << "the cached file is the one stored";
    EXPECT_FALSE(store().HasKey(JsonController::returnKeyForJson("ENGLISH"))) << "and not kept in the store";
    EXPECT_GT(QuestionsController::questionsDictionary.size(), 0u);
}

TEST_F(QuestionParseWrites, ParsingResetsWhatAPlayedQuestionChangedInOneCommit) {
    QuestionModel& played = *QuestionsController::questionsDictionary.begin()->second.question;
    // A copy, because the restart below drops the bank that the model belongs to.
    const std::string identity(played.question_ID);
    QuestionsController::initalParsingOfQuestions = true;  // the writes below wait for one save
    played.QuestionSeen(true);
    played.RemainingQuestionTime(1234);
    played.Question_State(QuestionState::QuestionAnswerd);
    QuestionsController::initalParsingOfQuestions = false;
    store().Save();

    Start();
    const uint64_t before = store().commits();
    QuestionsController::ParseAllQuestionsFromJson();
    EXPECT_EQ(store().commits(), before + 1);
    engine::Store reopened(store().file());
    // The default of -1 differs from the expected 0, so a missing key fails here too.
    EXPECT_EQ(reopened.GetInt(identity + "_questionAllreadySeen", -1), 0);
    EXPECT_NE(reopened.GetInt(identity + "_questionRemainingTime", -1), 1234);
    EXPECT_EQ(reopened.GetInt(identity + "_questionState", -1),
              static_cast<int>(QuestionState::QuestionAnswerd))
        << "the answer is kept";
}

}  // namespace
