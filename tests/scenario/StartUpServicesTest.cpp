// What the start scene's long-lived services do at every start: the play-session count and the
// country detection.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

#include "foundation/DateTimeUtils.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/store/Store.h"
#include "questions/Language.h"
#include "support/PlayedGame.h"
#include "support/TempFolder.h"

namespace {

using K = PlayerPrefsKeys;
using Reply = LoopbackServer::Reply;

// A start some time after the app last came back from a pause, with 7 questions finished since.
struct SessionCase {
    const char* name;
    std::optional<int> secondsSinceResume;  // none: the app never came back from a pause
    bool newSession;
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const SessionCase& c, std::ostream* os) {
    *os << c.name;
}

class StartUpSession : public ::testing::TestWithParam<SessionCase> {};

// The store is prepared before Start, and the result is read once the main menu is up. An ended
// session sends its count of 7 to the host as the string "7" and goes back to 0; a session still
// going on sends nothing and keeps the 7.
TEST_P(StartUpSession, ReportsAndClearsTheLastSessionsCountOnlyWhenItHasEnded) {
    const SessionCase& c = GetParam();
    PlayedGame played;
    engine::Store& store = played.game.engine().store();
    // With no value the key is left unwritten, which is how a game that never came back from a
    // pause looks.
    if (c.secondsSinceResume)
        DateTimeUtils::StoreDateTimeInPlayerPrefs(
            K::ONE_SESSION, DateTimeUtils::Now() - std::chrono::seconds(*c.secondsSinceResume));
    store.SetInt(K::NUM_OF_ANSWERED_QUESTIONS, 7);
    store.Save();

    played.Start();
    played.ReachMainMenu();

    const auto reports = played.host.CallsTo("LogEventToFirebaseWithParam");
    if (c.newSession) {
        // An ASSERT, because the next line reads the first element.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].args, (engine::HostArgs{std::string("7")}));
        // The default of -1 tells a count reset to 0 from a key that was removed.
        EXPECT_EQ(store.GetInt(K::NUM_OF_ANSWERED_QUESTIONS, -1), 0);
    } else {
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(store.GetInt(K::NUM_OF_ANSWERED_QUESTIONS), 7);
    }
}

// 60 seconds must count as ended and 20 as still going on, so the limit lies somewhere between
// them; these cases do not fix it exactly.
INSTANTIATE_TEST_SUITE_P(Starts, StartUpSession,
                         ::testing::Values(SessionCase{"AMinuteAfterTheLastResume", 60, true},
                                           SessionCase{"TwentySecondsAfterTheLastResume", 20, false},
                                           SessionCase{"NeverResumed", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST beside the parameterized suite of the same name: those cases are registered as
// Starts/StartUpSession, so the two do not clash.
TEST(StartUpSession, TheCountIsReportedOnceNotAtEveryLoaderPass) {
    PlayedGame played;
    DateTimeUtils::StoreDateTimeInPlayerPrefs(K::ONE_SESSION,
                                              DateTimeUtils::Now() - std::chrono::seconds(60));
    played.game.engine().store().SetInt(K::NUM_OF_ANSWERED_QUESTIONS, 7);
    played.Start();
    played.ReachMainMenu();
    // A new count after the first report. If the second loader pass reported again, there would be
    // two host calls and the 3 would be gone.
    played.game.engine().store().SetInt(K::NUM_OF_ANSWERED_QUESTIONS, 3);

    // A change of language reloads the main scene through the loader; the session goes on.
    Language::SetNewLanguage("FRENCH");
    // Waits for the loading screen to appear before waiting for it to go; without this step the
    // next wait could succeed at once, before the reload has begun.
    ASSERT_TRUE(played.RunUntil([&] { return played.LoadingScreenShown(); }, 1));
    ASSERT_TRUE(played.RunUntil([&] { return !played.LoadingScreenShown(); }));
    EXPECT_EQ(played.host.CallsTo("LogEventToFirebaseWithParam").size(), 1u);
    EXPECT_EQ(played.game.engine().store().GetInt(K::NUM_OF_ANSWERED_QUESTIONS), 3);
}

// What the geolocation service answers at the first start, and what the start keeps of it.
struct CountryCase {
    const char* name;
    Reply reply;
    std::optional<std::string> stored;  // none: nothing stored, the next start asks again
};

void PrintTo(const CountryCase& c, std::ostream* os) {
    *os << c.name;
}

class StartUpCountry : public ::testing::TestWithParam<CountryCase> {};

// Two starts share one data folder. After "JP" the second start sends no request and keeps "JP";
// after the 503 nothing is stored, so the second start asks once and stores "KR".
TEST_P(StartUpCountry, AsksTheServiceUntilItGivesACountryCode) {
    const CountryCase& c = GetParam();
    // Declared before both games, so the folder outlives them.
    TempFolder folder;
    PlayedGame::Options sameData;
    sameData.harness.dataFolder = folder.path();
    // Keeps a missing key apart from a stored empty text; the AnEmptyCode case needs the
    // difference.
    auto storedCode = [](PlayedGame& played) -> std::optional<std::string> {
        const engine::Store& store = played.game.engine().store();
        if (!store.HasKey(K::CURRENTLY_DETECTED_COUNTRY_CODE)) return std::nullopt;
        return store.GetString(K::CURRENTLY_DETECTED_COUNTRY_CODE);
    };
    {
        // The inner scope ends the first game before the second opens the same folder.
        PlayedGame first(sameData);
        first.server.Route("/geo", c.reply);
        first.Start();
        first.ReachMainMenu();
        // One request even when the answer is useless: the service is not asked again within the
        // same start.
        EXPECT_EQ(first.server.Hits("/geo"), 1);
        EXPECT_EQ(storedCode(first), c.stored);
    }
    PlayedGame second(sameData);
    second.server.Route("/geo", {.body = R"({"countryCode":"KR"})", .contentType = "application/json"});
    second.Start();
    second.ReachMainMenu();
    EXPECT_EQ(second.server.Hits("/geo"), c.stored ? 0 : 1) << "a stored code is never asked for again";
    EXPECT_EQ(storedCode(second), c.stored.value_or("KR"));
}

// The server error carries a well-formed code, "RU", so only its status can be the reason to
// refuse it. The other refused answers fail by their body.
INSTANTIATE_TEST_SUITE_P(
    Answers, StartUpCountry,
    ::testing::Values(
        CountryCase{"ACountryCode",
                    {.body = R"({"status":"success","countryCode":"JP"})", .contentType = "application/json"},
                    "JP"},
        CountryCase{"ACaptivePortalPage",
                    {.body = "<html><body>Sign in to the Wi-Fi</body></html>", .contentType = "text/html"},
                    std::nullopt},
        CountryCase{"AnEmptyBody", {.body = ""}, std::nullopt},
        CountryCase{"AnObjectWithoutACode",
                    {.body = R"({"status":"fail","message":"reserved range"})"},
                    std::nullopt},
        CountryCase{"AnEmptyCode", {.body = R"({"countryCode":""})"}, std::nullopt},
        CountryCase{"AServerError", {.status = 503, .body = R"({"countryCode":"RU"})"}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
