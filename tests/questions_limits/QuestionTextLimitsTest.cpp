/*
 * Holds question files to their byte limits, both in JsonController, which takes or refuses a
 * whole file, and in QuestionFileChecker, which names each fault. Texts and WithPicture build
 * small files in which one part can be swapped, and the Fields table pairs each text with its
 * limit and with the name the checker reports. The last two tests follow a refused file further:
 * one already in the store gives way to the packed file, and one from the server never replaces
 * the cached copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ProcessState.h"
#include "platform/store/Store.h"
#include "questions/JsonController.h"
#include "questions/QuestionFileChecker.h"
#include "questions/QuestionTextLimits.h"
#include "questions/QuestionsController.h"
#include "support/GameHarness.h"
#include "support/PlayedGame.h"

namespace {

using L = QuestionTextLimits;

// The texts of a file with one multiple-choice question and one typed question.
struct Texts {
    // The defaults are short enough to pass every limit, so a refusal can only come from the text
    // a test has replaced.
    std::string question = "Which is the largest ocean?";
    std::string funFact = "It is the Pacific.";
    std::string choice = "Indian";
    std::string author = "Someone";
    std::string licence = "CC0";
    std::string typed = "ROME";

    // Texts here hold no quotes or backslashes, so they go into the JSON as they are.
    std::string File() const {
        // The choice becomes the third answer of the first question and the typed text the only
        // answer of the second, which is why the table expects "answer 3" and "answer 1". Author
        // and licence vary on the second question only.
        return R"({"withoutPicture_JSON": {"1": {"question": ")" + question + R"(", "fun_fact": ")" +
               funFact +
               R"(", "author": "Someone", "licence": "CC0", "difficulty": 1, "answers": [
                 {"answer": "Pacific", "correct": true}, {"answer": "Atlantic", "correct": false},
                 {"answer": ")" +
               choice + R"(", "correct": false}, {"answer": "Arctic", "correct": false}]}},
               "QA_JSON": {"2": {"question": "Capital of Italy?", "fun_fact": "Founded on hills.",
                 "author": ")" +
               author + R"(", "licence": ")" + licence + R"(", "difficulty": 1,
                 "answers": [")" +
               typed + R"("]}},
               "schedule": ["withoutPicture_JSON_ID_1", "QA_JSON_ID_2"]})";
    }
};

// The pointer to member says which text of Texts a row replaces, so one loop can serve all the
// fields.
struct Field {
    const char* what;
    std::string Texts::*text;
    const char* reported;  // the field as the checker names it
    const char* identity;
    size_t limit;
};

const std::vector<Field>& Fields() {
    // Built once on first use. Tests take Fields()[0] to be the question, so that row has to stay
    // first.
    static const std::vector<Field> fields{
        {"question", &Texts::question, "question", "withoutPicture_JSON_ID_1", L::questionBytes},
        {"fun fact", &Texts::funFact, "fun_fact", "withoutPicture_JSON_ID_1", L::funFactBytes},
        {"author", &Texts::author, "author", "QA_JSON_ID_2", L::authorBytes},
        {"licence", &Texts::licence, "licence", "QA_JSON_ID_2", L::licenceBytes},
        {"a choice", &Texts::choice, "answer 3", "withoutPicture_JSON_ID_1", L::answerBytes},
        {"a typed answer", &Texts::typed, "answer 1", "QA_JSON_ID_2", L::answerBytes},
    };
    return fields;
}

std::string WithText(const Field& field, const std::string& text) {
    Texts texts;
    texts.*field.text = text;
    return texts.File();
}

// The checker's faults about text lengths, as "identity: message".
std::vector<std::string> LengthFaults(const std::string& json) {
    std::vector<std::string> faults;
    // Keeps only faults with this wording, so anything else the checker finds in these tiny files
    // does not disturb the comparison. A change of the wording in the checker has to be made here
    // too.
    for (const auto& fault : QuestionFileChecker(TT_ASSETS_DIR).Check(json).faults)
        if (fault.message.find(" bytes, more than ") != std::string::npos)
            faults.push_back(fault.identity + ": " + fault.message);
    return faults;
}

class QuestionTextLimitsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ProcessState::ResetAll(); }
    void TearDown() override { engine::ProcessState::ResetAll(); }
    GameHarness game;
};

TEST_F(QuestionTextLimitsTest, EachFieldIsTakenUpToItsLimitAndRefusedOneByteOver) {
    // Makes sure the unchanged file passes both checks; otherwise the refusals below would prove
    // nothing.
    ASSERT_TRUE(JsonController::IsQuestionFile(Texts{}.File()));
    ASSERT_EQ(LengthFaults(Texts{}.File()), std::vector<std::string>{});
    for (const Field& field : Fields()) {
        // One letter A is one byte, so the length of the string is its size in bytes, and a text
        // of exactly the limit is still taken.
        const std::string atLimit = WithText(field, std::string(field.limit, 'A'));
        EXPECT_TRUE(JsonController::IsQuestionFile(atLimit)) << field.what << " at its limit";
        EXPECT_EQ(LengthFaults(atLimit), std::vector<std::string>{}) << field.what << " at its limit";

        const std::string over = WithText(field, std::string(field.limit + 1, 'A'));
        EXPECT_FALSE(JsonController::IsQuestionFile(over)) << field.what << " one byte over";
        // Compares the whole list, so a single long field must give exactly one fault, under the
        // right question and name.
        EXPECT_EQ(LengthFaults(over),
                  std::vector<std::string>{std::string(field.identity) + ": " + field.reported + " has " +
                                           std::to_string(field.limit + 1) + " bytes, more than " +
                                           std::to_string(field.limit)})
            << field.what << " one byte over";
    }
}

TEST_F(QuestionTextLimitsTest, LimitsCountBytesNotLetters) {
    // Thai letters take three bytes each: a third of the limit in letters is the limit in bytes.
    std::string thai;
    // One letter more than a third of the limit, rounded down, is always over it: with a limit of
    // 1000 that would be 334 letters, or 1002 bytes.
    for (size_t i = 0; i < L::questionBytes / 3 + 1; ++i) thai += "\u0e01";
    EXPECT_FALSE(JsonController::IsQuestionFile(WithText(Fields()[0], thai)));
    // Drops two whole letters, six bytes, so the text ends between letters. In the same example
    // 996 bytes remain, which is within the limit.
    thai.resize(thai.size() - 3 * 2);
    EXPECT_TRUE(JsonController::IsQuestionFile(WithText(Fields()[0], thai)));
}

TEST_F(QuestionTextLimitsTest, TheCheckerReportsEveryFieldOverItsLimit) {
    Texts texts;
    // All the fields are too long in one file, so the checker must go on after its first fault
    // instead of stopping there.
    for (const Field& field : Fields()) texts.*field.text = std::string(field.limit + 10, 'B');
    EXPECT_EQ(LengthFaults(texts.File()).size(), Fields().size());
}

// A file of one question under `key` whose picture link is the JSON value `link`.
std::string WithPicture(const std::string& key, const std::string& link) {
    // The link goes in as it stands, so a string must bring its own quotes, while null and 7 can
    // be tried as other JSON types. The key is used twice, as the schedule has to name the same
    // question.
    return R"({"guessThePicture_JSON": {")" + key +
           R"(": {"question": "Whose flag?", "answers": [{"answer": "Japan", "correct": true}],
               "link_to_picture": )" +
           link + R"(}}, "schedule": ["guessThePicture_JSON_ID_)" + key + R"("]})";
}

TEST_F(QuestionTextLimitsTest, APictureTheCacheCouldNotNameOrFetchRefusesTheFile) {
    const std::string web = R"("https://pictures.example/1.jpg")";
    const auto linkOf = [](size_t bytes) { return "\"https://p/" + std::string(bytes - 10, 'a') + "\""; };
    struct Case {
        const char* what;
        std::string key, link;
        bool taken;
    };
    // Each row changes either the link or the key and leaves the other valid, so a refusal can be
    // traced to one cause.
    const std::vector<Case> cases{
        {"a web link", "1", web, true},
        {"plain http", "1", R"("http://127.0.0.1:8765/pictures/1.jpg")", true},
        {"null", "1", "null", false},
        {"a number", "1", "7", false},
        {"an empty link", "1", R"("")", false},
        {"a file of the device", "1", R"("file:///etc/passwd")", false},
        {"a script", "1", R"("javascript:void")", false},
        {"a link at its limit", "1", linkOf(L::linkBytes), true},
        {"a link one byte over", "1", linkOf(L::linkBytes + 1), false},
        {"a key at its limit", std::string(L::keyBytes, 'k'), web, true},
        {"a key one byte over", std::string(L::keyBytes + 1, 'k'), web, false},
        {"a key of 5,000 bytes", std::string(5000, 'k'), web, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonController::IsQuestionFile(WithPicture(c.key, c.link)), c.taken) << c.what;
}

TEST_F(QuestionTextLimitsTest, ACachedFileOverTheLimitsGivesWayToThePackedOne) {
    // Put straight into the store, past the checks a served file goes through, as if it had been
    // cached earlier.
    game.engine().store().SetString("ENGLISH_JSON",
                                    WithText(Fields()[0], std::string(L::questionBytes + 1, 'A')));
    JsonController::ReplaceUnplayableCache("ENGLISH");
    // The stored file would be refused, so a playable one here means that it was replaced.
    EXPECT_TRUE(JsonController::IsQuestionFile(game.CachedQuestionFile()));
}

// A served file with a question of 256 KB: refused before it is cached, so the game starts on the
// file it had, and never lays that text out.
TEST(QuestionTextLimitsLoader, AServedFileWithAHugeQuestionLeavesTheCachedFile) {
    // This test has no fixture to reset the process-wide state, so it does so itself at both ends.
    engine::ProcessState::ResetAll();
    std::string huge;
    // 65,536 times four bytes makes 262,144 bytes, and the spaces give the text places to wrap.
    for (int i = 0; i < 65536; ++i) huge += "Wor ";
    const std::string served = WithText(Fields()[0], huge);
    const std::string cached = Texts{}.File();
    {
        // The block ends the game before the state is reset at the end.
        PlayedGame played;
        played.game.engine().store().SetString("ENGLISH_JSON", cached);
        played.server.Route("/Json_files/ENGLISH_questions.json",
                            {.body = served, .contentType = "application/json"});
        played.Start();
        played.ReachMainMenu();
        // Shows that the file was really fetched; otherwise an unchanged cache could just mean
        // that nobody had asked for it.
        EXPECT_EQ(played.server.Hits("/Json_files/ENGLISH_questions.json"), 1);
        EXPECT_EQ(played.game.CachedQuestionFile(), cached);
        // The cached file has two questions, so the game is playing from that one.
        EXPECT_EQ(QuestionsController::TotalNumOfQuestions, 2);
    }
    engine::ProcessState::ResetAll();
}

}  // namespace
