/*
 * Plays whole starts against a loopback server and checks which question file ends up cached and
 * played, which funnel events are sent and how the entry count moves. Each test sets up the store,
 * the network or the server's route first, then calls Start and usually ReachMainMenu, and reads
 * the result from the store, the cache and the static question state. A good download replaces the
 * cached file, a bad one leaves it alone, and a cache that cannot be played gives way to the
 * packed file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Device.h"
#include "platform/store/Store.h"
#include "questions/JsonController.h"
#include "questions/Language.h"
#include "questions/QuestionsController.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueScreenController.h"
#include "support/PlayedGame.h"
#include "support/TempFolder.h"

namespace {

using Reply = LoopbackServer::Reply;
using K = PlayerPrefsKeys;

// Reads the packed file unchanged, since the tests compare it with the cache character by
// character. TT_SOURCE_DIR has to be a string literal given by the build.
std::string ShippedEnglishFile() {
    std::ifstream in(std::string(TT_SOURCE_DIR) + "/assets/Json_files/ENGLISH_questions.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A small question file that a download may bring: two true/false questions.
const char* const freshFile = R"({"schedule": ["trueFalse_JSON_ID_1", "trueFalse_JSON_ID_2"],
  "trueFalse_JSON": {"1": {"question": "Fresh one", "answers": [{"answer": "true"}]},
                     "2": {"question": "Fresh two", "answers": [{"answer": "false"}]}}})";

TEST(StartUp, AFreshInstallOfflineReachesTheMainMenuWithTheFunnelInOrder) {
    PlayedGame played;
    // Offline in both ways: the device reports no network, and the stopped server would refuse a
    // request made all the same.
    played.game.device().reachability = engine::NetworkReachability::NotReachable;
    played.server.Stop();
    played.Start();
    played.ReachMainMenu();

    EXPECT_EQ(played.FirebaseEvents(),
              (std::vector<std::string>{"ftu1_step1_loading_scr_imp", "ftu1_continue_btn_imp",
                                        "ftu1_step2_continue_btn_click", "ftu1_continue_or_bg_click"}));
    engine::Store& store = played.game.engine().store();
    EXPECT_EQ(store.GetInt(K::NUMBER_OF_ENTRIES_IN_APP), 1);
    EXPECT_EQ(played.game.CachedQuestionFile(), ShippedEnglishFile()) << "the packed file seeds the cache";
    // The number of questions in the packed file. Other tests here use files with 2 questions, so
    // the total alone shows which file is being played.
    EXPECT_EQ(QuestionsController::TotalNumOfQuestions, 1000);
}

// Downloads that replace the cached file: every scheduled question defined.
struct GoodDownload {
    const char* name;
    const char* file;
    // The expected total follows the schedule, not the definitions. In the second case question 7
    // is scheduled twice and question 8 is defined but never scheduled, which gives 2.
    int32_t questions;
};

void PrintTo(const GoodDownload& d, std::ostream* os) {
    *os << d.name;
}

class StartUpWithAGoodDownload : public ::testing::TestWithParam<GoodDownload> {};

TEST_P(StartUpWithAGoodDownload, CachesAndPlaysIt) {
    PlayedGame played;
    // The route is set before Start because the download happens while the loader is up.
    played.server.Route("/Json_files/ENGLISH_questions.json",
                        {.body = GetParam().file, .contentType = "application/json"});
    played.Start();
    played.ReachMainMenu();
    // The cache holds the text exactly as it was sent, not a rewritten form of the parsed JSON.
    EXPECT_EQ(played.game.CachedQuestionFile(), GetParam().file);
    EXPECT_EQ(QuestionsController::TotalNumOfQuestions, GetParam().questions);
}

INSTANTIATE_TEST_SUITE_P(Files, StartUpWithAGoodDownload,
                         ::testing::Values(GoodDownload{"TwoQuestions", freshFile, 2},
                                           GoodDownload{"QuestionsOffTheScheduleToo",
                                                        R"({"schedule": ["QA_JSON_ID_7", "QA_JSON_ID_7"],
  "QA_JSON": {"7": {"question": "Twice", "answers": ["Rome"]}, "8": {"question": "Never asked", "answers": ["Oslo"]}}})",
                                                        2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Answers that must leave the cached file as it was.
struct BadAnswer {
    const char* name;
    Reply reply;
};

void PrintTo(const BadAnswer& a, std::ostream* os) {
    *os << a.name;
}

class StartUpWithABadAnswer : public ::testing::TestWithParam<BadAnswer> {};

TEST_P(StartUpWithABadAnswer, KeepsTheCachedFile) {
    PlayedGame played;
    // Seeds the cache with a file of 2 questions before Start. A total of 2 afterwards shows that
    // the game did not fall back to the packed file with its 1000.
    JsonController::StoreJsonInMemory("ENGLISH", freshFile);
    played.server.Route("/Json_files/ENGLISH_questions.json", GetParam().reply);
    played.Start();
    played.ReachMainMenu();
    EXPECT_EQ(played.game.CachedQuestionFile(), freshFile);
    EXPECT_EQ(QuestionsController::TotalNumOfQuestions, 2);
    // No question has been answered, so neither the state nor the events may show a diploma,
    // whatever the server sent.
    EXPECT_EQ(QuestionsController::currentDiplomaState, QuestionsController::DiplomaState::NotAchieved);
    const auto events = played.FirebaseEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "diploma_achieved"), 0);
}

// The answers fail at different stages: the status, the parsing, a missing or empty schedule, an
// entry with no definition (question 2 is scheduled but only 1 is defined), an entry that is a
// number instead of a text, and a transfer that is too slow or cut after 20 bytes.
INSTANTIATE_TEST_SUITE_P(
    Answers, StartUpWithABadAnswer,
    ::testing::Values(
        BadAnswer{"NotFound", {.status = 404, .body = freshFile}},
        BadAnswer{"ServerError", {.status = 500, .body = "{}"}},
        BadAnswer{"NotJson", {.body = "<html>maintenance</html>"}},
        BadAnswer{"JsonWithoutSchedule", {.body = R"({"trueFalse_JSON": {}})"}},
        BadAnswer{"EmptySchedule", {.body = R"({"schedule": [], "trueFalse_JSON": {"1": {}}})"}},
        BadAnswer{"ScheduleOfAnUndefinedQuestion",
                  {.body = R"({"schedule": ["trueFalse_JSON_ID_1", "trueFalse_JSON_ID_2"],
                                             "trueFalse_JSON": {"1": {"answers": [{"answer": "true"}]}}})"}},
        BadAnswer{"ScheduleOfNoTexts", {.body = R"({"schedule": [1], "trueFalse_JSON": {"1": {}}})"}},
        // A good file that comes long after the loader has stopped waiting.
        BadAnswer{"TooSlow",
                  {.body = R"({"schedule": ["QA_JSON_ID_1"], "QA_JSON": {"1": {}}})", .delaySeconds = 600}},
        BadAnswer{"CutShort", {.body = freshFile, .cutAfterBytes = 20}}),
    [](const auto& info) { return std::string(info.param.name); });

// Cached files that an older game may have left in the store, or a damaged store holds: the packed
// file is played and cached instead.
class StartUpWithABadCache : public ::testing::TestWithParam<std::string> {};

// The damaged text is put straight into the store under "ENGLISH_JSON". With the server stopped no
// download can replace it, so the good file can only come from the package. The store's key must
// be gone afterwards, while the cache holds the packed file.
TEST_P(StartUpWithABadCache, PlaysThePackedFile) {
    PlayedGame played;
    played.game.engine().store().SetString("ENGLISH_JSON", GetParam());
    played.server.Stop();
    played.Start();
    played.ReachMainMenu();
    EXPECT_EQ(played.game.CachedQuestionFile(), ShippedEnglishFile());
    EXPECT_FALSE(played.game.engine().store().HasKey("ENGLISH_JSON")) << "the store's copy is gone";
    EXPECT_EQ(QuestionsController::TotalNumOfQuestions, 1000);
    EXPECT_EQ(QuestionsController::currentDiplomaState, QuestionsController::DiplomaState::NotAchieved);
}

// No name generator is given, so GoogleTest numbers these cases from 0 to 3 in this order. The
// last one is valid JSON, but it schedules question 1 and defines only question 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, StartUpWithABadCache,
    ::testing::Values(std::string(""), std::string(R"({"schedule": ["QA_JSON_ID_1"],)"),
                      std::string(R"({"schedule": []})"),
                      std::string(R"({"schedule": ["QA_JSON_ID_1"], "QA_JSON": {"2": {}}})")));

TEST(StartUp, ARefusedConnectionFallsBackAtOnce) {
    PlayedGame played;
    // Only the server is stopped; the device is not set to offline as in the fresh install test,
    // so this covers a connection that is refused.
    played.server.Stop();
    played.Start();
    // The limit of 3 is shorter than the 5 s request limit, so a loader that sat out the full wait
    // would fail here.
    ASSERT_TRUE(played.RunUntil([&] { return played.ContinueShown(); }, 3))
        << "a refused request does not wait for the 5 s limit";
}

TEST(StartUp, TheEntryCountStopsAt21AndLaterPassesNeedNoContinue) {
    PlayedGame played;
    engine::Store& store = played.game.engine().store();
    // One below the final count: this start takes it from 20 to 21, and the second loader pass
    // below must leave it at 21.
    store.SetInt(K::NUMBER_OF_ENTRIES_IN_APP, 20);
    played.Start();
    played.ReachMainMenu();
    EXPECT_EQ(store.GetInt(K::NUMBER_OF_ENTRIES_IN_APP), 21);

    // A change of language goes through the loader again, without the continue button.
    Language::SetNewLanguage("FRENCH");
    ASSERT_TRUE(played.RunUntil([&] { return played.LoadingScreenShown(); }, 1));
    // Gathered at every check while the loading screen is up. Looking for the button only after
    // the wait would miss one that had come and gone.
    bool continueSeen = false;
    ASSERT_TRUE(played.RunUntil([&] {
        continueSeen = continueSeen || played.ContinueShown();
        return !played.LoadingScreenShown();
    }));
    EXPECT_FALSE(continueSeen);
    EXPECT_EQ(store.GetInt(K::NUMBER_OF_ENTRIES_IN_APP), 21);
    EXPECT_FALSE(played.game.CachedQuestionFile("FRENCH").empty())
        << "the French pass caches a file of its own";
    EXPECT_TRUE(MainMenueScreenController::mainMenueScreenController->shown());
}

TEST(StartUp, TheBackgroundActsAsContinueAndEachClickKindIsLoggedOnce) {
    PlayedGame played;
    played.Start();
    ASSERT_TRUE(played.RunUntil([&] { return played.ContinueShown(); }));
    played.PressContinue();
    // The continue press has already logged its own event and the shared continue_or_bg event. The
    // first background click adds only the background event, and the second adds nothing.
    played.game.Click("Loader/BackgroundUpper");
    played.game.Click("Loader/BackgroundUpper");
    EXPECT_EQ(played.FirebaseEvents(),
              (std::vector<std::string>{"ftu1_step1_loading_scr_imp", "ftu1_continue_btn_imp",
                                        "ftu1_step2_continue_btn_click", "ftu1_continue_or_bg_click",
                                        "ftu1_step2_background_click"}));
}

TEST(StartUp, TheSecondStartSendsNoFunnelEvents) {
    TempFolder folder;
    PlayedGame::Options sameData;
    sameData.harness.dataFolder = folder.path();
    {
        // The first game has to end before the second opens the same data folder, hence the inner
        // scope.
        PlayedGame first(sameData);
        first.Start();
        first.ReachMainMenu();
    }
    PlayedGame second(sameData);
    second.Start();
    second.ReachMainMenu();
    EXPECT_TRUE(second.FirebaseEvents().empty());
    // A count of 2 shows that the second start really read the first one's data; with a fresh
    // store it would be 1, and the funnel events would be sent again.
    EXPECT_EQ(second.game.engine().store().GetInt(K::NUMBER_OF_ENTRIES_IN_APP), 2);
}

}  // namespace
