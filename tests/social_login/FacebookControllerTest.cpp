/*
 * Drives the login controller through login, logout, resume and scene changes, and checks what it
 * leaves in the key store and the data folder. The fixture holds a bare game, a scripted login
 * service on that game's engine and a log of the settings part's refreshes. Create has to come
 * before Controller(), because loading the scene is what sets the controller pointer. The
 * service's answers reach the controller at the start of a later frame, so an expectation with no
 * frames before it sees just the synchronous effects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FakeSocialLogin.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/DataFiles.h"
#include "platform/media/Picture.h"
#include "platform/store/Store.h"
#include "social/FacebookController.h"
#include "support/GameHarness.h"

namespace {

using Outcome = FakeSocialLogin::Outcome;

// The eight bytes that open every PNG file. They are compared with an explicit length, so the
// picture is judged by its content although its file name ends in .jpg.
constexpr const char* pngSignature = "\x89PNG\r\n\x1a\n";

// A scene with the login controller alone over the fake social login; every refresh of the
// settings' part is recorded with the login state it saw.
class SocialLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        // The recorder dereferences the controller pointer, so a refresh may come only while a
        // controller exists. The creation test replaces it with one that doesn't ask the
        // controller.
        ShellLinks::links.setupFacebookPart = [this] { refreshes.push_back(Controller().IsUserLoggedIn()); };
    }

    // Builds the scene and lets the initialisation finish.
    void Create() {
        game.engine().scenes().SetBuildScene(0, "Main", [](engine::SceneObject& root) {
            root.AddChild("Controllers").AddComponent<FacebookController>();
        });
        game.engine().scenes().LoadScene(0);
        // The fake answers an Init in a frame after the call, so the scene needs a few frames
        // before the first login check has run.
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game.Frame();
    }
    void LogIn() {
        Controller().LoginWithFacebook();
        // A login is a chain: its answer leads to the name and picture requests, whose answers
        // wait for a further frame. Six frames leave room for the whole chain.
        Frames(6);
    }
    // Leaves and re-enters the app, then gives the token refresh and the requests that follow it
    // the frames they need.
    void Resume() {
        game.engine().SendApplicationPause(true);
        game.engine().SendApplicationPause(false);
        Frames(6);
    }

    FacebookController& Controller() { return *FacebookController::facebookController; }
    engine::Store& Store() { return game.engine().store(); }
    engine::DataFiles& Files() { return game.engine().dataFiles(); }
    bool NameStored() { return Store().HasKey(FacebookController::FB_USER_NAME_PREFS_KEY); }
    std::string StoredName() {
        return Store().GetString(FacebookController::FB_USER_NAME_PREFS_KEY, "<none>");
    }
    bool PictureStored() { return Files().Exists(FacebookController::UserImagePath()); }

    // The stored picture, decoded by its content.
    std::shared_ptr<engine::Picture> StoredPicture() {
        auto bytes = Files().ReadAll(FacebookController::UserImagePath(), 1 << 20);
        // A missing file becomes null, which callers assert on before they read the picture's
        // fields.
        if (!bytes) return nullptr;
        EXPECT_EQ(bytes->substr(0, 8), std::string(pngSignature, 8)) << "the picture is not PNG data";
        return engine::Picture::Decode(*bytes, "stored picture");
    }

    // Stores what a logged-in player has, then reopens the scene.
    void StoreLoggedInData() {
        Store().SetString(FacebookController::FB_USER_NAME_PREFS_KEY, "Earlier Name");
        // Cutting the path at its last slash leaves the folder, here the one ending in
        // FBUserImageDirectory. It is made first so that the write has a place to go.
        ASSERT_TRUE(Files().MakeFolder(
            FacebookController::UserImagePath().substr(0, FacebookController::UserImagePath().rfind('/'))));
        ASSERT_TRUE(Files().WriteAtomically(FacebookController::UserImagePath(),
                                            *engine::Picture::Solid(4, 4, 0xff0000ff)->EncodePng()));
    }

    GameHarness game;
    // Declared after game because it is built on the game's engine. Members are destroyed in
    // reverse order, so the fake can still remove its frame hook from a living engine.
    FakeSocialLogin sdk{game.engine()};
    std::vector<bool> refreshes;
};

TEST_F(SocialLoginTest, ThePictureLivesUnderTheDataFolderWithItsFixedName) {
    Create();
    const std::string expected = Files().FullPath("FBUserImageDirectory");
    EXPECT_EQ(FacebookController::FB_USER_IMAGE_DIRECTORY, expected);
    EXPECT_EQ(FacebookController::UserImagePath(), expected + "/fb_user_image.jpg");
}

struct LoginCase {
    const char* name;
    Outcome outcome;
    bool loggedIn;
};

void PrintTo(const LoginCase& c, std::ostream* os) {
    *os << c.name;
}

class LoginOutcomes : public SocialLoginTest, public ::testing::WithParamInterface<LoginCase> {};

// Runs one login per outcome over data left by an earlier account. The old data is stored after
// Create, because the check made at creation would already delete it with nobody logged in. A
// cancelled or failed login must therefore end with an empty store, not with the earlier name.
TEST_P(LoginOutcomes, StoreTheNameAndThePictureOnlyForALogin) {
    const LoginCase& c = GetParam();
    Create();
    // Whatever an earlier account left goes when a login starts.
    StoreLoggedInData();
    sdk.outcome = c.outcome;
    LogIn();

    // Asserted, not expected, since the next line reads the first element.
    ASSERT_EQ(sdk.logins.size(), 1u);
    EXPECT_EQ(sdk.logins[0], std::vector<std::string>{"public_profile"});
    EXPECT_EQ(Controller().IsUserLoggedIn(), c.loggedIn);
    // The fake reports the game hidden when the login starts and shown when it ends. A scale of 1
    // means the controller acted on the second report too, whatever the outcome was.
    EXPECT_EQ(game.engine().time().timeScale(), 1) << "time stays stopped after the login's screens";
    ASSERT_FALSE(refreshes.empty());
    EXPECT_EQ(refreshes.back(), c.loggedIn);
    if (!c.loggedIn) {
        EXPECT_FALSE(NameStored());
        EXPECT_FALSE(PictureStored());
        // Neither the name nor the picture may be asked for when no account is connected.
        EXPECT_TRUE(sdk.requests.empty());
        return;
    }
    EXPECT_EQ(StoredName(), "Ada Quill");
    auto picture = StoredPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 120);
    EXPECT_EQ(picture->height, 120);
    // The fake's default colour 0x3366ccff holds red in its top byte, so red is 0x33, green 0x66
    // and blue 0xcc.
    EXPECT_EQ(picture->rgba[0], 0x33);
    EXPECT_EQ(picture->rgba[2], 0xcc);
    // One picture download, though the login and the check after it both ask for one.
    EXPECT_EQ(sdk.RequestsFor("4242/picture?width=120&height=120"), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, LoginOutcomes,
                         ::testing::Values(LoginCase{"Success", Outcome::Success, true},
                                           LoginCase{"Cancelled", Outcome::Cancelled, false},
                                           LoginCase{"Failure", Outcome::Failure, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The request names 120 by 120, but the answer here is 200 wide. The stored file must keep 200,
// which shows that the controller doesn't scale or reject it.
TEST_F(SocialLoginTest, APictureOfAnotherSizeIsKeptAsTheServiceSentIt) {
    Create();
    sdk.pictureSide = 200;
    LogIn();
    auto picture = StoredPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 200);
}

TEST_F(SocialLoginTest, LogoutRemovesBothAtOnceAndTheCheckHalfASecondLaterShowsItLoggedOut) {
    Create();
    LogIn();
    ASSERT_TRUE(NameStored());
    ASSERT_TRUE(PictureStored());
    // Drops the refreshes of the login, so that the final comparison can demand exactly one entry.
    refreshes.clear();

    Controller().LogoutFromFacebook();
    EXPECT_EQ(sdk.logouts, 1);
    EXPECT_FALSE(NameStored());
    EXPECT_FALSE(PictureStored());
    // The two steps put the half second between them: at 0.4 the delayed check is still due, at
    // 0.6 it has run once.
    game.Advance(0.4);
    EXPECT_TRUE(refreshes.empty()) << "the check came before half a second";
    game.Advance(0.2);
    EXPECT_EQ(refreshes, std::vector<bool>{false});
}

TEST_F(SocialLoginTest, ACheckThatFindsTheLoginGoneDeletesTheStoredData) {
    Create();
    LogIn();
    ASSERT_TRUE(NameStored());
    // Changes the service's state without a logout call, so the controller can learn of it only
    // through its own check.
    sdk.loggedIn = false;  // the token expired while the app was away
    Resume();
    EXPECT_GE(sdk.refreshes, 1);
    EXPECT_FALSE(NameStored());
    EXPECT_FALSE(PictureStored());
    EXPECT_EQ(refreshes.back(), false);
}

TEST_F(SocialLoginTest, ADeletedPictureComesBackAtTheNextResumeAndTheNameIsNotAskedAgain) {
    Create();
    LogIn();
    // Taken after the login, so the count includes the request that fetched the name. It must stay
    // the same over the resume, because the name is still stored and just the picture is missing.
    const int nameRequests = sdk.RequestsFor("/me?fields=name");
    ASSERT_TRUE(Files().Remove(FacebookController::UserImagePath()));
    Resume();
    ASSERT_TRUE(PictureStored());
    EXPECT_EQ(StoredPicture()->width, 120);
    EXPECT_EQ(sdk.RequestsFor("/me?fields=name"), nameRequests);
}

// A failed request doesn't undo the login: the player stays logged in with nothing stored. The
// check on resume sees both items missing and asks for each again.
TEST_F(SocialLoginTest, FailedRequestsLeaveTheirItemMissingUntilTheNextCheckAsksAgain) {
    Create();
    sdk.nameFails = true;
    sdk.pictureFails = true;
    LogIn();
    EXPECT_TRUE(Controller().IsUserLoggedIn());
    EXPECT_FALSE(NameStored());
    EXPECT_FALSE(PictureStored());

    sdk.nameFails = false;
    sdk.pictureFails = false;
    Resume();
    EXPECT_EQ(StoredName(), "Ada Quill");
    EXPECT_TRUE(PictureStored());
}

TEST_F(SocialLoginTest, AnAnswerWithoutANameStoresNoName) {
    Create();
    // The answer then carries no error and no name entry, a different path from nameFails, and it
    // must not store an empty name.
    sdk.name.clear();
    LogIn();
    EXPECT_TRUE(Controller().IsUserLoggedIn());
    EXPECT_FALSE(NameStored());
}

TEST_F(SocialLoginTest, OnlyTheNewestPictureDownloadWrites) {
    Create();
    LogIn();
    ASSERT_TRUE(Files().Remove(FacebookController::UserImagePath()));
    // Keeps both downloads waiting together, so the test can choose the order in which they are
    // answered.
    sdk.hold = true;
    // Two checks in a row: the second download stops the first before its answer arrives.
    Controller().checkFacebookLoginState();
    Frames(2);
    // The fake fixes a picture's colour when it is asked for. The waiting first download keeps
    // green 0x66, while the second gets green 0xff, which tells the two apart in the stored file.
    sdk.pictureColor = 0x00ff00ff;
    Controller().checkFacebookLoginState();
    Frames(2);
    // One download from the login and one from each of the two checks.
    ASSERT_EQ(sdk.RequestsFor("4242/picture?width=120&height=120"), 3);
    // The stopped download's answer comes last.
    sdk.Release(true);
    sdk.hold = false;
    Frames(3);
    auto picture = StoredPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->rgba[1], 0xff) << "the stopped download's picture was written";
}

TEST_F(SocialLoginTest, TheHideGameCallbackStopsAndRestartsTime) {
    Create();
    // The callback reaches the fake through Init, so an empty one would mean that creation never
    // handed it over.
    ASSERT_TRUE(sdk.hideGame);
    sdk.hideGame(false);
    EXPECT_EQ(game.engine().time().timeScale(), 0);
    const double before = game.engine().time().time();
    // At scale 0 frames still run but game time must stand still, hence the exact comparison of
    // the two times.
    Frames(10);
    EXPECT_EQ(game.engine().time().time(), before);
    sdk.hideGame(true);
    EXPECT_EQ(game.engine().time().timeScale(), 1);
    Frames(10);
    EXPECT_GT(game.engine().time().time(), before);

    // The login's own screens cover the game until it ends.
    sdk.hold = true;
    // The fake calls the hide callback inside the login call itself, so time is stopped before any
    // frame has run.
    Controller().LoginWithFacebook();
    EXPECT_EQ(game.engine().time().timeScale(), 0);
    sdk.hold = false;
    Frames(2);
    EXPECT_EQ(game.engine().time().timeScale(), 1);
}

TEST_F(SocialLoginTest, CreationInitialisesTheLoginOrChecksAtOnceWhenItAlreadyIs) {
    struct Case {
        bool alreadyInitialised;
        bool initSucceeds;
        int inits;
        int activations;
    };
    // The rows cover an init that succeeds, one that fails, and a service that is already up. A
    // failed init must not activate the app, yet the check still runs: the stored data goes and
    // the settings part is refreshed in all three.
    for (const Case& c : {Case{false, true, 1, 1}, Case{false, false, 1, 0}, Case{true, true, 0, 1}}) {
        SCOPED_TRACE(testing::Message()
                     << "initialised " << c.alreadyInitialised << ", init succeeds " << c.initSucceeds);
        engine::ProcessState::ResetAll();
        // Pushes a fixed value, so in this test just the presence of a refresh means something.
        ShellLinks::links.setupFacebookPart = [this] { refreshes.push_back(false); };
        // The fake lives through all rows, so its counters start again for each.
        sdk.inits = sdk.activations = 0;
        sdk.initialized = c.alreadyInitialised;
        sdk.initSucceeds = c.initSucceeds;
        // Data of a login that is no longer there goes at the first check.
        StoreLoggedInData();
        refreshes.clear();
        Create();
        EXPECT_EQ(sdk.inits, c.inits);
        EXPECT_EQ(sdk.activations, c.activations);
        EXPECT_FALSE(NameStored());
        EXPECT_FALSE(PictureStored());
        EXPECT_FALSE(refreshes.empty());
    }
}

TEST_F(SocialLoginTest, FocusAndPauseRefreshTheTokenOnlyOnTheWayBack) {
    Create();
    sdk.initialized = true;
    const int before = sdk.refreshes;
    // Focus and pause are sent with no frames between them: the fake counts a refresh when it is
    // asked for, not when it is answered. Coming back raises two events, and each asks once,
    // giving before + 1 and then before + 2.
    game.engine().SendApplicationFocus(false);
    game.engine().SendApplicationPause(true);
    EXPECT_EQ(sdk.refreshes, before);
    EXPECT_TRUE(Controller().isPaused);
    game.engine().SendApplicationFocus(true);
    EXPECT_EQ(sdk.refreshes, before + 1);
    EXPECT_FALSE(Controller().isPaused);
    game.engine().SendApplicationPause(false);
    EXPECT_EQ(sdk.refreshes, before + 2);
}

TEST_F(SocialLoginTest, AnswersAfterTheControllerIsGoneAreDropped) {
    Create();
    sdk.hold = true;
    Controller().LoginWithFacebook();
    // Puts an empty scene in the same slot, so loading it again destroys the controller while the
    // held login answer still refers to it.
    game.engine().scenes().SetBuildScene(0, "Main", [](engine::SceneObject&) {});
    game.engine().scenes().LoadScene(0);
    Frames(2);
    ASSERT_EQ(FacebookController::facebookController, nullptr);
    sdk.Release();  // must not reach the destroyed controller
    EXPECT_FALSE(NameStored());
}

}  // namespace
