#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/DesktopSocialLogin.h"
#include "app/HostSettings.h"
#include "platform/engine/ProcessState.h"
#include "platform/files/DataFiles.h"
#include "platform/media/Picture.h"
#include "platform/net/WebRequests.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"

namespace {

using engine::DesktopSocialLogin;
using Outcome = DesktopSocialLogin::Outcome;

// Encodes a real picture of the given size, so its header and its contents agree and a test can
// then spoil one thing on purpose.
std::string Png(int width, int height) {
    return *engine::Picture::Solid(width, height, 0x1a7f50ff)->EncodePng();
}

const std::string goodProfile = R"({"id": "10001", "name": "Mira Castellanos"})";

// The desktop login over a loopback profile service, stepped a little apart on the wall clock
// so that the service's answers arrive.
class DesktopLogin : public ::testing::Test {
protected:
    void SetUp() override { engine::ProcessState::ResetAll(); }

    DesktopSocialLogin& Login(Outcome outcome = Outcome::Success, std::string userId = "10001") {
        // Destroys the old client first. Assignment alone would build the new one while the old
        // one still existed, and both would work on the same engine and session file.
        login.reset();
        login = std::make_unique<DesktopSocialLogin>(
            game.engine(),
            DesktopSocialLogin::Options{
                .serviceAddress = server.Url("/profiles"), .userId = std::move(userId), .outcome = outcome});
        // Writes one letter for each change, "H" for hidden and "S" for shown, so a single string
        // comparison checks both the number and the order.
        login->Init([this] { initCompleted = true; },
                    [this](bool shown) { shownChanges += shown ? "S" : "H"; });
        EXPECT_TRUE(StepUntil([this] { return initCompleted; }));
        return *login;
    }
    // Runs up to 1500 frames with a pause of 2 ms after each, so it waits at least 3 seconds of
    // real time before giving up. The condition is asked once more at the end, so an answer that
    // arrives in the last frame still counts.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1500 && !done(); ++i) {
            game.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Needs a client from Login(). The result stays empty if no answer came, which is why the
    // tests assert it before reading it.
    std::optional<engine::SocialLogin::LoginResult> LogIn() {
        std::optional<engine::SocialLogin::LoginResult> result;
        login->LogInWithReadPermissions({"public_profile"}, [&](const auto& r) { result = r; });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result;
    }
    engine::SocialLogin::GraphResult Get(const std::string& query) {
        std::optional<engine::SocialLogin::GraphResult> result;
        login->Get(query, [&](const auto& r) { result = r; });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result.value_or(engine::SocialLogin::GraphResult{});
    }
    // Serves account 10001 and no other, so a login with a different identifier finds nothing at
    // the service.
    void ServeAccount(std::string profile, std::string picture) {
        server.Route("/profiles/10001.json", {.body = std::move(profile), .contentType = "application/json"});
        server.Route("/profiles/10001.png", {.body = std::move(picture), .contentType = "image/png"});
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // client and the web requests go before the game whose engine they were given.
    LoopbackServer server;
    GameHarness game;
    std::unique_ptr<engine::WebRequests> web = std::make_unique<engine::WebRequests>(game.engine());
    std::unique_ptr<DesktopSocialLogin> login;
    bool initCompleted = false;
    std::string shownChanges;
};

TEST_F(DesktopLogin, ALoginFetchesTheAccountCoversTheGameWhileItRunsAndAnswersAboutIt) {
    ServeAccount(goodProfile, Png(120, 120));
    Login();
    EXPECT_TRUE(login->IsInitialized());
    EXPECT_FALSE(login->IsLoggedIn());
    auto result = LogIn();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error, "");
    EXPECT_FALSE(result->cancelled);
    EXPECT_TRUE(login->IsLoggedIn());
    EXPECT_EQ(login->CurrentUserId(), "10001");
    // Hidden once when the login begins and shown once when it ends, with no further change.
    EXPECT_EQ(shownChanges, "HS");

    auto name = Get("/me?fields=name");
    EXPECT_EQ(name.error, "");
    EXPECT_EQ(name.resultDictionary["name"], "Mira Castellanos");
    auto picture = Get("10001/picture?width=120&height=120");
    EXPECT_EQ(picture.error, "");
    ASSERT_NE(picture.texture, nullptr);
    EXPECT_EQ(picture.texture->width, 120);
    EXPECT_EQ(picture.texture->height, 120);
}

TEST_F(DesktopLogin, TheOutcomeOfTheSettingsEndsALoginWithoutAskingTheService) {
    // The account is there to be found, so the zero hits at the end mean that the service was not
    // asked, and not that it had nothing to give.
    ServeAccount(goodProfile, Png(120, 120));
    for (Outcome outcome : {Outcome::Cancelled, Outcome::Failure}) {
        Login(outcome);
        auto result = LogIn();
        ASSERT_TRUE(result);
        // The two outcomes are told apart by these fields: a cancelled login has no error text,
        // and a failed one has an error but is not marked as cancelled.
        EXPECT_EQ(result->cancelled, outcome == Outcome::Cancelled);
        EXPECT_EQ(result->error.empty(), outcome == Outcome::Cancelled);
        EXPECT_FALSE(login->IsLoggedIn());
        EXPECT_EQ(Get("/me?fields=name").error.empty(), false) << "answers without a login";
    }
    EXPECT_EQ(server.Hits("/profiles/10001.json"), 0);
}

TEST_F(DesktopLogin, AnAccountThatIsNotThereOrAServiceThatIsDownFailsTheLogin) {
    Login(Outcome::Success, "20002");
    auto result = LogIn();
    ASSERT_TRUE(result);
    EXPECT_NE(result->error, "");
    EXPECT_FALSE(login->IsLoggedIn());

    // Comes after the first half, which needs a running service that simply does not know the
    // account.
    server.Stop();
    Login(Outcome::Success, "10001");
    result = LogIn();
    ASSERT_TRUE(result);
    EXPECT_NE(result->error, "");
    EXPECT_FALSE(login->IsLoggedIn());
}

TEST_F(DesktopLogin, AnIdentifierThatIsNoPlainNameIsRefusedWithoutARequest) {
    // The identifier becomes part of the address, as in /profiles/10001.json. A slash or ".."
    // would lead to another path, an empty one would leave no file name, and "10001?x=1" would
    // push the ending into the query.
    for (const char* id : {"../store", "a/b", "", "10001?x=1"}) {
        SCOPED_TRACE(id);
        Login(Outcome::Success, id);
        auto result = LogIn();
        ASSERT_TRUE(result);
        EXPECT_NE(result->error, "");
        EXPECT_FALSE(login->IsLoggedIn());
    }
    ServeAccount(goodProfile, Png(120, 120));
    Login();
    LogIn();
    // The identifier inside a picture query is held to the same rule as the one in the settings.
    // The zero hits also show that logging in does not fetch the picture by itself.
    EXPECT_NE(Get("../10001/picture?width=120&height=120").error, "");
    EXPECT_EQ(server.Hits("/profiles/10001.png"), 0);
}

struct HostileProfile {
    const char* name;
    std::string body;
};

class HostileProfiles : public DesktopLogin, public ::testing::WithParamInterface<HostileProfile> {};

TEST_P(HostileProfiles, AreRefusedAndLogNobodyIn) {
    // The picture is a good one, so a refusal can come only from the profile.
    ServeAccount(GetParam().body, Png(120, 120));
    Login();
    auto result = LogIn();
    ASSERT_TRUE(result);
    EXPECT_NE(result->error, "");
    EXPECT_FALSE(login->IsLoggedIn());
}

// Huge and NameTooLong are well-formed JSON and fail by size alone, at about 200 KiB and 300
// characters. Malformed lacks its closing brace, while NotAnObject and NameNotText parse but have
// the wrong type.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileProfiles,
    ::testing::Values(HostileProfile{"Huge", R"({"name": ")" + std::string(200 * 1024, 'a') + R"("})"},
                      HostileProfile{"Malformed", R"({"name": "Mira")"},
                      HostileProfile{"NotAnObject", R"(["Mira"])"},
                      HostileProfile{"NameNotText", R"({"name": 42})"},
                      HostileProfile{"NameTooLong", R"({"name": ")" + std::string(300, 'a') + R"("})"},
                      HostileProfile{"Empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct HostilePicture {
    const char* name;
    std::string body;
};

class HostilePictures : public DesktopLogin, public ::testing::WithParamInterface<HostilePicture> {};

TEST_P(HostilePictures, AreRefusedWithAnErrorAndNoPicture) {
    ServeAccount(goodProfile, GetParam().body);
    Login();
    LogIn();
    // A good profile has to log the player in first; the picture is asked for separately, and a
    // bad one does not undo the login.
    ASSERT_TRUE(login->IsLoggedIn());
    auto picture = Get("10001/picture?width=120&height=120");
    EXPECT_NE(picture.error, "");
    EXPECT_EQ(picture.texture, nullptr);
}

// The GIF header holds zero bytes, so its length of 10 is given explicitly; it claims 120 x 120,
// which leaves the format as the reason for refusal. The first 33 bytes of a PNG are the signature
// (8) and the whole header chunk (25), so BytesOverTheLimit still announces a picture of 120 x 120
// before its 2 MiB of filler. CutShort keeps that header and breaks off soon after it.
INSTANTIATE_TEST_SUITE_P(Table, HostilePictures,
                         ::testing::Values(HostilePicture{"NotAPicture", "<html>not found</html>"},
                                           HostilePicture{"Gif", std::string("GIF89a\x78\x00\x78\x00", 10) +
                                                                     std::string(64, '\0')},
                                           HostilePicture{"SideOverTheLimit", Png(2000, 40)},
                                           HostilePicture{"BytesOverTheLimit",
                                                          Png(120, 120).substr(0, 33) +
                                                              std::string(2 * 1024 * 1024, '\x01')},
                                           HostilePicture{"CutShort", Png(120, 120).substr(0, 60)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopLogin, TheSessionOutlivesARestartUntilLogout) {
    ServeAccount(goodProfile, Png(120, 120));
    Login();
    LogIn();
    ASSERT_TRUE(login->IsLoggedIn());

    Login();  // the next start
    EXPECT_TRUE(login->IsLoggedIn());
    EXPECT_EQ(login->CurrentUserId(), "10001");
    // Has to clear the stored session as well as this client's own state; the new client built
    // below would otherwise be logged in again.
    login->LogOut();
    EXPECT_FALSE(login->IsLoggedIn());
    Login();
    EXPECT_FALSE(login->IsLoggedIn());
}

TEST_F(DesktopLogin, AnUnreadableSessionLogsNobodyIn) {
    // Written before Login, because the client picks up the session while it starts. The JSON is
    // well formed, so it is the identifier that has to be refused, by the same rule as one from
    // the settings.
    ASSERT_TRUE(game.engine().dataFiles().WriteAtomically(DesktopSocialLogin::sessionFile,
                                                          R"({"userId": "../../etc"})"));
    Login();
    EXPECT_FALSE(login->IsLoggedIn());
}

TEST_F(DesktopLogin, TheTokenRefreshSucceedsOnlyWhileLoggedIn) {
    ServeAccount(goodProfile, Png(120, 120));
    Login();
    auto refresh = [this] {
        std::optional<std::string> error;
        login->RefreshCurrentAccessToken([&](const auto& r) { error = r.error; });
        EXPECT_TRUE(StepUntil([&] { return error.has_value(); }));
        return error.value_or("<none>");
    };
    EXPECT_NE(refresh(), "");
    LogIn();
    EXPECT_EQ(refresh(), "");
}

TEST(HostSettingsLogin, TheOutcomeAndTheAccountAreReadFromTheSettingsFile) {
    GameHarness game;
    const auto folder = game.dataFolder() / "settings";
    std::filesystem::create_directories(folder);
    auto defaults = engine::HostSettings::LoadOrCreate(folder);
    EXPECT_EQ(defaults.loginOutcome, "success");
    EXPECT_EQ(defaults.loginUserId, "10001");
    // The written defaults read back the same.
    EXPECT_EQ(engine::HostSettings::LoadOrCreate(folder).loginUserId, "10001");

    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded again.
    std::ofstream(folder / engine::HostSettings::fileName)
        << R"({"loginOutcome": "cancelled", "loginUserId": 7})";
    auto read = engine::HostSettings::LoadOrCreate(folder);
    EXPECT_EQ(read.loginOutcome, "cancelled");
    // Settings are taken one by one: the outcome from the same file is used, while the identifier
    // of the wrong type falls back to its default.
    EXPECT_EQ(read.loginUserId, "10001") << "a number is no account identifier";

    EXPECT_EQ(DesktopSocialLogin::OutcomeNamed("success"), Outcome::Success);
    EXPECT_EQ(DesktopSocialLogin::OutcomeNamed("cancelled"), Outcome::Cancelled);
    EXPECT_EQ(DesktopSocialLogin::OutcomeNamed("failure"), Outcome::Failure);
    // An unknown name counts as a failure, so a misspelt setting cannot log anybody in.
    EXPECT_EQ(DesktopSocialLogin::OutcomeNamed("maybe"), Outcome::Failure);
}

}  // namespace
