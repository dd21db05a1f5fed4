/*
 * Feeds whole question files to the parser and checks the bank that comes out: schedule,
 * dictionary, totals, diploma state and what the store holds afterwards. Parse puts a text into
 * the cache and then runs the parse, which takes its input from there; Item looks up the resulting
 * question by ID. The bank lives in QuestionsController, outside the fixture, so a test has to
 * parse before it looks at anything. Outcomes and picture states go through the store and are
 * expected to survive a second parse, while the questions themselves are built anew.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/store/Store.h"
#include "questions/JsonController.h"
#include "questions/Language.h"
#include "questions/QuestionMultipleChoiseImageModel.h"
#include "questions/QuestionMultipleChoiseTextModel.h"
#include "questions/QuestionTrueFalseModel.h"
#include "questions/QuestionTypeTextModel.h"
#include "questions/QuestionsController.h"
#include "support/GameHarness.h"

namespace {

// Binary mode brings the bytes through unchanged, line ends included. A path that cannot be opened
// gives an empty text and no error, so a missing fixture shows only in the expectations that
// follow.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class QuestionBank : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts its own harness on
    // the fixture pictures and files instead of the default packed root that ShippedQuestionFile
    // uses.
    GameHarness game{GameHarness::Options{.packedRoot = TT_TEST_FIXTURES "/questions/packed"}};

    engine::Store& store() { return game.engine().store(); }
    // Caches a question file for the selected language (English) and parses it.
    void Parse(const std::string& json) {
        // The parse takes no text of its own, so the file has to be in the cache before it is
        // called.
        JsonController::StoreJsonInMemory("ENGLISH", json);
        QuestionsController::ParseAllQuestionsFromJson();
    }
    // Gives nullptr for an unknown ID. The pointer leads into the dictionary itself, so look the
    // item up again after another Parse instead of holding on to it.
    static const DictinaryQuestionItem* Item(const std::string& id) {
        auto found = QuestionsController::questionsDictionary.find(id);
        return found == QuestionsController::questionsDictionary.end() ? nullptr : &found->second;
    }
};

TEST_F(QuestionBank, BuildsEveryCategoryAndTheScheduleAsWritten) {
    Parse(ReadFile(TT_TEST_FIXTURES "/questions/four_kinds.json"));

    EXPECT_EQ(QuestionsController::TotalNumOfQuestions, 6)
        << "the schedule's length, undefined and repeated entries too";
    EXPECT_EQ(QuestionsController::questionSchedule.at(4), "withoutPicture_JSON_ID_404");
    // Six schedule entries stand against five questions, so neither size may be used as a bound
    // for the other.
    EXPECT_EQ(QuestionsController::questionsDictionary.size(), 5u)
        << "questions off the schedule are parsed too";
    EXPECT_FALSE(QuestionsController::initalParsingOfQuestions);
    EXPECT_EQ(store().DirtyCount(), 0u) << "the parse ends with a save";

    // The typed kind starts with 45000 where the other three start with 30000.
    const struct {
        const char* id;
        QuestionType type;
        int32_t time;
    } kinds[] = {{"guessThePicture_JSON_ID_1", QuestionType::guessThePicture_JSON, 30000},
                 {"withoutPicture_JSON_ID_1", QuestionType::withoutPicture_JSON, 30000},
                 {"QA_JSON_ID_1", QuestionType::QA_JSON, 45000},
                 {"trueFalse_JSON_ID_1", QuestionType::trueFalse_JSON, 30000}};
    for (const auto& kind : kinds) {
        const DictinaryQuestionItem* item = Item(kind.id);
        // ASSERT leaves the test here, because the checks below dereference the item.
        ASSERT_NE(item, nullptr) << kind.id;
        // The kind is held twice, in the dictionary entry and in the model, and the two must
        // agree.
        EXPECT_EQ(item->questionType, kind.type) << kind.id;
        EXPECT_EQ(item->question->question_Type, kind.type) << kind.id;
        EXPECT_EQ(item->question->question_ID, kind.id);
        EXPECT_EQ(item->question->RemainingQuestionTime(), kind.time) << kind.id;
        EXPECT_FALSE(item->question->QuestionSeen()) << kind.id;
    }

    // This downcast is unchecked. It relies on the ID's prefix deciding the concrete model class,
    // which the loop above compares through question_Type.
    const auto& image =
        static_cast<const QuestionMultipleChoiseImageModel&>(*Item("guessThePicture_JSON_ID_1")->question);
    ASSERT_EQ(image.answers.size(), 4u);
    EXPECT_EQ(image.answers[1].answerText, "Japan");
    EXPECT_TRUE(image.answers[1].answerCorrectness);
    EXPECT_EQ(image.question_difficulty, 2);
    EXPECT_EQ(image.question_ImageUrl, "http://127.0.0.1:8765/pictures/s512/guessThePicture_JSON_ID_1.jpg");
    // Key 1 has a packed picture under the fixture's root, so its state settles without a
    // download.
    EXPECT_EQ(image.Question_ImageState(), QuestionImageState::QuestionImageInResources);

    const auto& text =
        static_cast<const QuestionMultipleChoiseTextModel&>(*Item("withoutPicture_JSON_ID_1")->question);
    ASSERT_EQ(text.answers.size(), 3u);
    EXPECT_TRUE(text.answers[1].answerCorrectness);
    EXPECT_FALSE(text.answers[2].answerCorrectness);
    EXPECT_EQ(text.question_difficulty, 3);
    EXPECT_EQ(static_cast<const QuestionTypeTextModel&>(*Item("QA_JSON_ID_1")->question).answer, "NEW YORK");
    EXPECT_TRUE(static_cast<const QuestionTrueFalseModel&>(*Item("trueFalse_JSON_ID_1")->question).answer);
}

// The question state, picture state and version are stored under the question's ID and carry over
// to the rebuilt question. The text comes from the file again, and the parse puts the seen mark
// and the remaining time back to their starting values.
TEST_F(QuestionBank, ParsingAgainKeepsOutcomesAndPicturesAndResetsSeenAndTime) {
    const std::string file = ReadFile(TT_TEST_FIXTURES "/questions/four_kinds.json");
    Parse(file);
    // This reference belongs to the first bank. After the second Parse the question is looked up
    // again, as the old object must not be used any more.
    QuestionModel& typed = *Item("QA_JSON_ID_1")->question;
    // An own copy, because the member is overwritten on the next line and the first bank is
    // replaced later.
    const std::string textInTheFile(typed.question_Text);
    typed.question_Text = "changed in memory only";
    typed.Question_State(QuestionState::QuestionSkiped);
    typed.QuestionSeen(true);
    typed.RemainingQuestionTime(1200);
    Item("trueFalse_JSON_ID_1")->question->Question_ImageState(QuestionImageState::QuestionImageDownloaded);

    Parse(file);
    const QuestionModel& again = *Item("QA_JSON_ID_1")->question;
    EXPECT_EQ(again.question_Text, textInTheFile) << "a parse builds every question anew from the file";
    EXPECT_EQ(again.Question_State(), QuestionState::QuestionSkiped);
    EXPECT_FALSE(again.QuestionSeen());
    // The 1200 written above has given way to the typed kind's starting time.
    EXPECT_EQ(again.RemainingQuestionTime(), 45000);
    EXPECT_EQ(again.Question_Version(), 1);
    EXPECT_EQ(Item("trueFalse_JSON_ID_1")->question->Question_ImageState(),
              QuestionImageState::QuestionImageDownloaded);
    EXPECT_EQ(store().DirtyCount(), 0u);
}

TEST_F(QuestionBank, OddShapesReadWithDefaultsAndRejectNothing) {
    Parse(R"({
        "schedule": ["QA_JSON_ID_a", 7, {"x": 1}],
        "QA_JSON": {"a": {"answers": [{"answer": "PARIS"}]}, "b": 12, "a": {"answers": ["LAST"]}},
        "trueFalse_JSON": ["not", "an", "object"],
        "withoutPicture_JSON": {"1": {"answers": "none"}}
    })");
    // Odd entries keep their places: the number 7 reads as its text and the object as an empty
    // one, so three entries in the file stay three here.
    EXPECT_EQ(QuestionsController::questionSchedule, (std::vector<std::string>{"QA_JSON_ID_a", "7", ""}));
    ASSERT_NE(Item("QA_JSON_ID_a"), nullptr);
    EXPECT_EQ(static_cast<const QuestionTypeTextModel&>(*Item("QA_JSON_ID_a")->question).answer, "LAST")
        << "a repeated key keeps its last question";
    ASSERT_NE(Item("QA_JSON_ID_b"), nullptr) << "a question that is no object is read with defaults";
    EXPECT_EQ(Item("QA_JSON_ID_b")->question->question_Text, "");
    EXPECT_TRUE(
        static_cast<const QuestionMultipleChoiseTextModel&>(*Item("withoutPicture_JSON_ID_1")->question)
            .answers.empty());
    // Two typed questions, with the repeated "a" counted once, and one withoutPicture question
    // make three. The trueFalse_JSON array adds none.
    EXPECT_EQ(QuestionsController::questionsDictionary.size(), 3u);
}

TEST_F(QuestionBank, MissingScheduleMeansNoQuestionsToPlay) {
    Parse(R"({"QA_JSON": {"1": {}}})");
    EXPECT_EQ(QuestionsController::TotalNumOfQuestions, 0);
    EXPECT_EQ(QuestionsController::TotalNumOfLeftQuestions, 0);
    // With nothing left to play, a readable file counts as finished. UnreadableFile below has the
    // same total of 0 but expects NotAchieved, so the total alone cannot decide the diploma.
    EXPECT_EQ(QuestionsController::currentDiplomaState, QuestionsController::DiplomaState::Achieved);
    EXPECT_EQ(QuestionsController::questionsDictionary.size(), 1u);
}

// Texts that cannot be a question file: the parse ends with no bank and nothing else harmed.
class UnreadableFile : public QuestionBank, public ::testing::WithParamInterface<std::string> {};

// The good file comes first so that there is a bank to lose and an outcome to keep. The second
// parse must empty the former and leave the latter alone.
TEST_P(UnreadableFile, LeavesNoBankAndKeepsTheStoredProgress) {
    Parse(ReadFile(TT_TEST_FIXTURES "/questions/four_kinds.json"));
    Item("QA_JSON_ID_1")->question->Question_State(QuestionState::QuestionAnswerd);

    Parse(GetParam());
    EXPECT_TRUE(QuestionsController::questionsDictionary.empty());
    EXPECT_TRUE(QuestionsController::questionSchedule.empty());
    EXPECT_EQ(QuestionsController::TotalNumOfQuestions, 0);
    // The flag has to drop on the failing path too, since stored properties are not saved at once
    // while it is set.
    EXPECT_FALSE(QuestionsController::initalParsingOfQuestions);
    EXPECT_EQ(QuestionsController::currentDiplomaState, QuestionsController::DiplomaState::NotAchieved)
        << "an unreadable file does not finish the quiz";
    EXPECT_FALSE(store().HasKey(QuestionsController::DIPLOMA_ACHIEVED_LOGED_KEY));
    // QuestionAnswerd is stored as 1. It is read straight from the store because the model that
    // wrote it is no longer in the bank.
    EXPECT_EQ(store().GetInt("QA_JSON_ID_1_questionState"), 1);
    EXPECT_EQ(game.CachedQuestionFile(), GetParam()) << "the parser never changes the cached file";
}

// The nested arrays are well-formed JSON, so only their depth of 200000 makes them unreadable. The
// last text is a complete object with a control byte behind it, which spoils the whole file and
// not just its tail.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableFile,
                         ::testing::Values(std::string(""), std::string("<html>502 Bad Gateway</html>"),
                                           std::string(R"({"schedule": ["QA_JSON_ID_1"],)"),
                                           std::string(200000, '[') + std::string(200000, ']'),
                                           std::string("{\"schedule\": [\"a\"]}\x01")));

TEST_F(QuestionBank, HugeTextsAreReadWhole) {
    // 8 << 20 is 8388608 characters, and the file holds them twice, so the parser gets more than
    // 16 MiB in one text.
    const std::string huge(8 << 20, 'x');
    Parse(R"({"schedule": ["QA_JSON_ID_1"], "QA_JSON": {"1": {"question": ")" + huge + R"(", "answers": [")" +
          huge + R"("]}}})");
    ASSERT_NE(Item("QA_JSON_ID_1"), nullptr);
    EXPECT_EQ(Item("QA_JSON_ID_1")->question->question_Text.size(), huge.size());
}

TEST(ShippedQuestionFile, DefinesEveryScheduledQuestion) {
    // Nothing is put into the cache here, so the parse has to fall back on the packed question
    // file.
    GameHarness shipped;  // the repository's packed files
    QuestionsController::ParseAllQuestionsFromJson();
    // Without this an empty schedule would pass, as the loop below would check nothing.
    ASSERT_GT(QuestionsController::TotalNumOfQuestions, 0);
    for (const std::string& id : QuestionsController::questionSchedule)
        EXPECT_TRUE(QuestionsController::questionsDictionary.contains(id)) << id;
    EXPECT_FALSE(shipped.CachedQuestionFile().empty()) << "the packed copy seeds the cache";
}

}  // namespace
