/*
 * Tests the diploma screens: the picture written when the certificate is shown, its way to the
 * share targets or the save call, the fanfare, the explanation screen, their common header and the
 * logged-in variant. The Diploma fixture starts a game against a scripted host. Showing the
 * certificate and running one frame writes the picture, and a button then passes its path on as a
 * host call the tests read back. Derived fixtures add a test parameter, another screen size or a
 * logged-in account. Much of the state sits in static controllers, the key store and the data
 * files, so tests change it there and show the screen again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/CertificateHeaderController.h"
#include "economy/LifeBonusController.h"
#include "economy/ShopScreenController.h"
#include "economy/WheelOfFortuneScreenController.h"
#include "foundation/DateTimeUtils.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Image.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/files/DataFiles.h"
#include "platform/media/PictureLoader.h"
#include "platform/store/Store.h"
#include "questions/QuestionsController.h"
#include "shell/EscapeController.h"
#include "shell/MainMenueScreenController.h"
#include "shell/ScreenController.h"
#include "social/CertificateScreenController.h"
#include "social/DiplomaExplanationScreenController.h"
#include "social/DiplomaVariant.h"
#include "social/FacebookController.h"
#include "social/ShareController.h"
#include "social/SharePicture.h"
#include "social/TakeDiplomaScreenShoot.h"
#include "social_login/FakeSocialLogin.h"
#include "support/FailingDataFiles.h"
#include "support/PlayedGame.h"
#include "ui/SoundsController.h"

namespace {

using engine::HostArgs;
using engine::HostValue;
using Id = ShareController::ExternalShareAppIdentifier;

constexpr const char* certificate = "Screens/Certificate";
constexpr const char* explanation = "Screens/DiplomaExplanation";
constexpr const char* header = "Screens/Headers/CertificateHeader";

// Returns an owned string, so callers may pass the c_str() of a temporary: the text is copied
// before the temporary ends with the full expression.
std::string Under(const char* screen, const char* rest) {
    return std::string(screen) + "/" + rest;
}

// The picture's sizes for the layout's full design height, as the diploma is drawn.
struct FitCase {
    const char* name;
    int screenWidth, screenHeight;
    // From here on the fields are expected results; the two before are the screen given to Fit.
    double scale;
    int frameWidth, frameHeight;
    int width, height;
};

class PictureFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(PictureFit, IsAtMost1080HighAndKeepsTheDiplomasShape) {
    const FitCase& c = GetParam();
    // Object and layout have the same 1080 by 1920 size, so the diploma covers the full design
    // height and the result depends on the screen alone.
    const SharePicture::Size size =
        SharePicture::Fit({1080, 1920}, {1080, 1920}, c.screenWidth, c.screenHeight);
    EXPECT_NEAR(size.scale, c.scale, 1e-9);
    EXPECT_EQ(size.frameWidth, c.frameWidth);
    EXPECT_EQ(size.frameHeight, c.frameHeight);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
}

// The scale is 1080 divided by the screen height, but never above 1. Tall: 1080 / 2400 = 0.45, so
// the frame is 486 by 1080. The picture keeps 9:16 of its height: 1080 * 9 / 16 = 607.5, cut to
// 607. Small stays at scale 1, because 800 is already below the limit, and 800 * 9 / 16 is exactly
// 450.
INSTANTIATE_TEST_SUITE_P(Screens, PictureFit,
                         ::testing::Values(FitCase{"Tall", 1080, 2400, 0.45, 486, 1080, 607, 1080},
                                           FitCase{"Exactly1080", 608, 1080, 1, 608, 1080, 607, 1080},
                                           FitCase{"Small", 450, 800, 1, 450, 800, 450, 800},
                                           FitCase{"Tablet", 1536, 2048, 1080.0 / 2048, 810, 1080, 607,
                                                   1080}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureFitOfNothing, AnEmptyObjectOrLayoutGivesNoPicture) {
    for (engine::Vec2 object : {engine::Vec2{0, 1920}, engine::Vec2{1080, 0}}) {
        // The product is 0 as soon as one side is, so the test does not fix which side Fit sets to
        // zero.
        const SharePicture::Size size = SharePicture::Fit(object, {1080, 1920}, 1080, 1920);
        EXPECT_EQ(size.width * size.height, 0);
    }
    EXPECT_EQ(SharePicture::Fit({1080, 1920}, {1080, 0}, 1080, 1920).height, 0);
}

// A started game at the main menu, its share targets as the host reports them installed.
class Diploma : public ::testing::Test {
protected:
    // The options have to arrive through the constructor, because played is built from them before
    // SetUp runs.
    explicit Diploma(PlayedGame::Options options = {}) : played(std::move(options)) {}

    void SetUp() override {
        engine::ProcessState::ResetAll();
        // The answer is registered before the start, so a check made while the game starts already
        // gets it. The handler reads the installed list at the time of the call, so a later
        // Install changes what the host reports without registering anew.
        played.host.OnCall("CheckIfAppIsInstaled",
                           [this](ScriptedHost&, const HostArgs& args) -> std::optional<HostValue> {
                               const std::string& package = std::get<std::string>(args.at(0));
                               return std::any_of(installed.begin(), installed.end(), [&](Id id) {
                                   // An id without a share app entry gives null and counts as not
                                   // installed.
                                   const auto* app = ShareController::FindShareApp(id);
                                   return app && app->packageName == package;
                               });
                           });
        played.Start();
        played.ReachMainMenu();
    }

    // Replaces the whole list and then has the controller ask the host again; the order matters,
    // as the handler answers from the new list.
    void Install(std::vector<Id> apps) {
        installed = std::move(apps);
        ShareController::shareController->CheckExternalShareApps();
    }
    // Shows the certificate screen; its picture is written at the end of that frame.
    void ShowCertificate() {
        ScreenController::screenController->ActivateCertificateScreen();
        played.game.Frame();
    }
    engine::Store& store() { return played.game.engine().store(); }
    std::string PicturePath() const { return TakeDiplomaScreenShoot::GenerateDiplomaTempImagePath(); }
    // Reads the picture back from the data files and decodes it, so a test judges what was really
    // written and not what is on screen.
    engine::PictureHandle WrittenPicture() {
        return engine::PictureLoader::Load(played.game.engine().dataFiles(), PicturePath(), 64 << 20);
    }
    // The sound's place in the array is looked up by its id. A sound without a clip counts as not
    // playing.
    static bool FanfarePlaying() {
        const SoundsController& sounds = *SoundsController::soundsController;
        const SoundClass& sound =
            sounds.GameSounds.at(sounds.enumSoundIndexInArrayDictionary.at(SOUND_IDS::CERTIFICATE_AWARDED));
        return sound.Clip && sound.Clip->isPlaying();
    }

    std::vector<Id> installed;
    PlayedGame played;
};

TEST_F(Diploma, ShowingWritesTheDiplomaAsAnRgbPngOfItsShapeUnderTheBlocker) {
    // Activated without ShowCertificate, because that helper also runs the frame and the blocker
    // could then no longer be seen.
    ScreenController::screenController->ActivateCertificateScreen();
    EXPECT_TRUE(played.game.Shown("Overlays/UserShareDiplomaBlocker"))
        << "no touch until the picture is made";
    EXPECT_TRUE(played.game.Shown(header));
    played.game.Frame();

    EXPECT_FALSE(played.game.Shown("Overlays/UserShareDiplomaBlocker"));
    // The object that draws the picture is active just for the capture and has to be off again
    // after the frame.
    EXPECT_FALSE(TakeDiplomaScreenShoot::takeDiplomaScreenShoot->object().activeSelf());
    EXPECT_EQ(PicturePath(), (played.game.engine().persistentDataPath() / "diploma_temp_image.png").string());
    const auto bytes = played.game.engine().dataFiles().ReadAll("diploma_temp_image.png", 64 << 20);
    ASSERT_TRUE(bytes);
    // The header check below reads byte 25, so at least 26 bytes are needed.
    ASSERT_GE(bytes->size(), 26u);
    EXPECT_EQ(bytes->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // A PNG has 8 signature bytes, 8 for the chunk's length and type, 4 each for width and height
    // and 1 for the bit depth, which puts the colour type at offset 25. The value 2 means RGB.
    EXPECT_EQ((*bytes)[25], 2) << "three colour channels, no alpha";
    const engine::PictureHandle picture = engine::Picture::Decode(*bytes, "diploma");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->height, 1080) << "never above 1080 pixels";
    EXPECT_EQ(picture->width, 607) << "the diploma's 9:16 shape";
    // The parchment, not an empty frame, fills the middle of the sheet.
    const uint8_t* middle =
        &picture->rgba[(static_cast<size_t>(picture->height) / 2 * picture->width + 60) * 4];
    // The pixel is in row 540, column 60, at byte (540 * 607 + 60) * 4. Red and green above 200
    // mean a light colour there, which a blank dark sheet would not give.
    EXPECT_GT(middle[0], 200);
    EXPECT_GT(middle[1], 200);
}

TEST_F(Diploma, TheDiplomaNamesTheStatusAndTheApp) {
    ShowCertificate();
    EXPECT_TRUE(played.game.Shown(Under(certificate, "DilomaNoLogin")));
    EXPECT_FALSE(played.game.Shown(Under(certificate, "DilomaWithLogin")));
    const std::string line = "DilomaNoLogin/Paper/Line/Inner/";
    EXPECT_EQ(played.game.TextOf(Under(certificate, (line + "appName").c_str())), "Trivia Trail Diploma");
    // Compared with the status function first and with the fixed text after it, so a failure tells
    // whether the label or the status itself is off.
    EXPECT_EQ(played.game.TextOf(Under(certificate, (line + "Ribbon/playerStatus").c_str())),
              QuestionsController::ReturnPlayerStatus());
    EXPECT_EQ(QuestionsController::ReturnPlayerStatus(), "Curious Beginner") << "nothing played yet";
}

// The target buttons by what the device has installed; save and the share sheet always.
struct InstalledCase {
    const char* name;
    std::vector<Id> apps;
    bool instagram, facebook, twitter;
};

// Joining the fixture with WithParamInterface gives parameterised tests the same started game as
// the plain ones.
class DiplomaWithApps : public Diploma, public ::testing::WithParamInterface<InstalledCase> {};

TEST_P(DiplomaWithApps, ShowsTheButtonsOfInstalledAppsOnly) {
    const InstalledCase& c = GetParam();
    Install(c.apps);
    ShowCertificate();
    EXPECT_EQ(played.game.Shown(Under(certificate, "InstagramBtn")), c.instagram);
    EXPECT_EQ(played.game.Shown(Under(certificate, "FacebookBtn")), c.facebook);
    EXPECT_EQ(played.game.Shown(Under(certificate, "TwitterBtn")), c.twitter);
    EXPECT_TRUE(played.game.Shown(Under(certificate, "SaveBtn")));
    EXPECT_TRUE(played.game.Shown(Under(certificate, "ShareBtn")));
}

// OtherAppsOnly reports two known share apps that have none of the three buttons, so an installed
// app as such must not bring one up.
INSTANTIATE_TEST_SUITE_P(
    Devices, DiplomaWithApps,
    ::testing::Values(InstalledCase{"None", {}, false, false, false},
                      InstalledCase{"OtherAppsOnly", {Id::VIBER, Id::LINE}, false, false, false},
                      InstalledCase{"Instagram", {Id::INSTAGRAM}, true, false, false},
                      InstalledCase{"FacebookAndTwitter", {Id::FACEBOOK, Id::TWITTER}, false, true, true},
                      InstalledCase{"All", {Id::INSTAGRAM, Id::FACEBOOK, Id::TWITTER}, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Diploma, AnAppRemovedSinceTheLastShowingLosesItsButton) {
    Install({Id::INSTAGRAM, Id::FACEBOOK, Id::TWITTER});
    ShowCertificate();
    // The second list replaces the first, so two of the three apps are gone. The buttons must be
    // set again at each showing, hidden ones included.
    Install({Id::TWITTER});
    ShowCertificate();
    EXPECT_FALSE(played.game.Shown(Under(certificate, "InstagramBtn")));
    EXPECT_FALSE(played.game.Shown(Under(certificate, "FacebookBtn")));
    EXPECT_TRUE(played.game.Shown(Under(certificate, "TwitterBtn")));
}

// Each share button hands the host the picture with its app's package; the share sheet the empty one.
struct ShareCase {
    const char* button;
    // No value stands for the share sheet.
    std::optional<Id> app;
};

class DiplomaShared : public Diploma, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(DiplomaShared, ThroughItsPackage) {
    Install({Id::INSTAGRAM, Id::FACEBOOK, Id::TWITTER});
    ShowCertificate();
    // Drops the calls made by the start and the showing, so the single call counted below comes
    // from the click.
    played.host.ClearCalls();
    played.game.Click(Under(certificate, GetParam().button));
    const auto calls = played.host.CallsTo("ShareDiploma");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)), PicturePath());
    const std::string package =
        GetParam().app ? ShareController::FindShareApp(*GetParam().app)->packageName : std::string();
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(1)), package);
    // An app with an empty package would look just like the share sheet to the host, so the
    // comparison above is not enough.
    if (GetParam().app) {
        EXPECT_FALSE(package.empty());
    }
    EXPECT_TRUE(played.host.CallsTo("SaveDiploma").empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, DiplomaShared,
                         ::testing::Values(ShareCase{"ShareBtn", std::nullopt},
                                           ShareCase{"InstagramBtn", Id::INSTAGRAM},
                                           ShareCase{"FacebookBtn", Id::FACEBOOK},
                                           ShareCase{"TwitterBtn", Id::TWITTER}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(Diploma, SaveHandsTheHostThePicturesPath) {
    ShowCertificate();
    played.host.ClearCalls();
    played.game.Click(Under(certificate, "SaveBtn"));
    const auto calls = played.host.CallsTo("SaveDiploma");
    ASSERT_EQ(calls.size(), 1u);
    // Comparing the whole argument list also proves that the path is the one argument.
    EXPECT_EQ(calls[0].args, HostArgs{PicturePath()});
}

TEST_F(Diploma, TheFanfarePlaysOnTheFirstShowingOnlyAndAgainAfterTheStoreWasCleared) {
    // The key must be absent at first, since its presence is what marks the diploma as already
    // shown.
    ASSERT_FALSE(store().HasKey(PlayerPrefsKeys::DIPLOMA_SCREEN_ALLREADY_SHOWN));
    ShowCertificate();
    EXPECT_TRUE(FanfarePlaying());
    EXPECT_EQ(store().GetInt(PlayerPrefsKeys::DIPLOMA_SCREEN_ALLREADY_SHOWN), 1);

    // Without this the first fanfare could still be sounding and the second showing would seem to
    // play it.
    SoundsController::soundsController->StopAllSounds();
    ScreenController::screenController->ActivateMainScreen();
    ShowCertificate();
    EXPECT_FALSE(FanfarePlaying()) << "the second showing is quiet";

    // Emptying the store removes the mark, so the next showing counts as the first again.
    store().DeleteAll();
    ScreenController::screenController->ActivateMainScreen();
    ShowCertificate();
    EXPECT_TRUE(FanfarePlaying());
}

// ---- a picture that could not be written ----

TEST_F(Diploma, APictureThatCouldNotBeWrittenIsNotHandedToTheHostAndThePlayerIsTold) {
    ShowCertificate();  // an older picture is on the device
    ASSERT_TRUE(played.game.engine().dataFiles().Exists("diploma_temp_image.png"));
    // Installed after the first showing, so the older picture is written normally and only later
    // writes to that name fail.
    FailingDataFiles& files = FailingDataFiles::InstallIn(played.game.engine());
    files.failWrites.insert("diploma_temp_image.png");
    ScreenController::screenController->ActivateMainScreen();
    ShowCertificate();
    // One failed write for one showing: it is not tried again within the frame.
    EXPECT_EQ(files.failedWrites, 1);
    EXPECT_FALSE(played.game.Shown("Overlays/UserShareDiplomaBlocker")) << "the screen stays usable";

    played.host.ClearCalls();
    // The older picture still exists, so finding a file must not be enough to share. The outcome
    // of the latest write decides.
    played.game.Click(Under(certificate, "ShareBtn"));
    played.game.Click(Under(certificate, "SaveBtn"));
    EXPECT_TRUE(played.host.CallsTo("ShareDiploma").empty());
    EXPECT_TRUE(played.host.CallsTo("SaveDiploma").empty());
    const auto toasts = played.host.CallsTo("ToastMessage");
    // One message for each of the two clicks.
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].args,
              HostArgs{std::string("The diploma picture could not be made. Please try again later.")});

    // Once the folder takes files again, the next showing shares.
    files.failWrites.clear();
    // Going to the main screen and back makes it a new showing, which writes the picture again and
    // lifts the refusal.
    ScreenController::screenController->ActivateMainScreen();
    ShowCertificate();
    played.host.ClearCalls();
    played.game.Click(Under(certificate, "ShareBtn"));
    EXPECT_EQ(played.host.CallsTo("ShareDiploma").size(), 1u);
    EXPECT_TRUE(played.host.CallsTo("ToastMessage").empty());
}

// ---- the picture's size on other screens ----

PlayedGame::Options OnScreen(int width, int height) {
    PlayedGame::Options options;
    options.harness.screenWidth = width;
    options.harness.screenHeight = height;
    return options;
}

// The first pair is the screen, the second the picture expected on it. The sizes match those of
// the PictureFit cases, here measured on the written picture.
struct ScreenCase {
    const char* name;
    int width, height;
    int pictureWidth, pictureHeight;
};

class DiplomaOnScreen : public Diploma, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // The parameter is already set when the fixture is constructed, so the screen size can be
    // chosen before the game exists.
    DiplomaOnScreen() : Diploma(OnScreen(GetParam().width, GetParam().height)) {}
};

TEST_P(DiplomaOnScreen, IsWrittenAtMost1080High) {
    ShowCertificate();
    const engine::PictureHandle picture = WrittenPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, GetParam().pictureWidth);
    EXPECT_EQ(picture->height, GetParam().pictureHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, DiplomaOnScreen,
                         ::testing::Values(ScreenCase{"Tall", 1080, 2400, 607, 1080},
                                           ScreenCase{"Small", 450, 800, 450, 800},
                                           ScreenCase{"Tablet", 1536, 2048, 607, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the explanation screen and the header ----

TEST_F(Diploma, TheExplanationShowsTheTopStatusWithoutAPicture) {
    ScreenController::screenController->ActivateDiplomaExplanationScreen();
    played.game.Frame();
    EXPECT_TRUE(played.game.Shown(explanation));
    EXPECT_TRUE(played.game.Shown(header));
    EXPECT_TRUE(played.game.Shown(Under(explanation, "DiplomaExplanation_NoLogin")));
    EXPECT_FALSE(played.game.Shown(Under(explanation, "DiplomaExplanation_WithLogin")));
    // The explanation shows the status to aim for, not the player's own, which is "Curious
    // Beginner" in a new game.
    EXPECT_EQ(played.game.TextOf(
                  Under(explanation, "DiplomaExplanation_NoLogin/Paper/Line/Inner/Ribbon/playerStatus")),
              "Trivia Genius");
    EXPECT_FALSE(played.game.engine().dataFiles().Exists("diploma_temp_image.png")) << "nothing to share yet";
    // Looking at the explanation must not use up the first showing, or the certificate would later
    // come without its fanfare.
    EXPECT_FALSE(store().HasKey(PlayerPrefsKeys::DIPLOMA_SCREEN_ALLREADY_SHOWN));
}

// The shop from either diploma screen, and back to it; back from the screen leads to the menu.
struct ShopCase {
    const char* name;
    // A pointer to the member function that opens the screen, so one test body serves both
    // screens.
    void (ScreenController::*show)();
    ShopEntryPoints entry;
    const char* screen;
};

class DiplomaHeaderShop : public Diploma, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(DiplomaHeaderShop, ReturnsToTheScreenItWasOpenedFrom) {
    (ScreenController::screenController->*GetParam().show)();
    played.game.Advance(0.1);
    played.game.Click(Under(header, "ShopBtn"));
    // The entry point remembered here is what lets the back key return to the right screen.
    EXPECT_EQ(EscapeController::lastShopEntryPoint, GetParam().entry);
    EXPECT_TRUE(ShopScreenController::shopScreenController->shown());
    EXPECT_FALSE(played.game.Shown(GetParam().screen));

    // The back key leaves the shop for the diploma screen; the header's own button then leads on
    // to the menu.
    played.game.engine().input().BackKey();
    played.game.Advance(0.1);
    EXPECT_TRUE(played.game.Shown(GetParam().screen));
    EXPECT_TRUE(played.game.Shown(header));

    played.game.Click(Under(header, "BackBtn"));
    EXPECT_FALSE(played.game.Shown(GetParam().screen));
    EXPECT_TRUE(MainMenueScreenController::mainMenueScreenController->shown());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DiplomaHeaderShop,
    ::testing::Values(ShopCase{"Certificate", &ScreenController::ActivateCertificateScreen,
                               ShopEntryPoints::fromCertificateScreen, certificate},
                      ShopCase{"Explanation", &ScreenController::ActivateDiplomaExplanationScreen,
                               ShopEntryPoints::fromDiplomaExplenationScreen, explanation}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Diploma, TheHeaderShowsTheBonusCountdownAndSwitchesToCollectWhenTheHourIsUp) {
    using State = LifeBonusController::BonusState;
    // Collected 60.5 seconds ago leaves 3539.5 seconds of the hour, just under 59 minutes, so the
    // countdown reads 00:58:59.
    DateTimeUtils::StoreDateTimeInPlayerPrefs(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY,
                                              DateTimeUtils::Now() - std::chrono::milliseconds(60500));
    LifeBonusController::setBonusState(State::BonusCollected);
    ShowCertificate();
    played.game.Advance(0.6);
    auto* bar = CertificateHeaderController::certificateHeaderController;
    EXPECT_TRUE(bar->timerPart->activeSelf());
    EXPECT_FALSE(bar->collectPart->activeSelf());
    // Just the last 8 characters, the length of "00:58:59", are compared, so text in front of the
    // time does not matter.
    EXPECT_EQ(bar->bonusTimer->text.substr(bar->bonusTimer->text.size() - 8), "00:58:59");

    // The stored time is moved back by the full hour instead of letting the game run that long.
    DateTimeUtils::StoreDateTimeInPlayerPrefs(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY,
                                              DateTimeUtils::Now() - std::chrono::milliseconds(3600000));
    played.game.Advance(0.6);
    EXPECT_TRUE(bar->collectPart->activeSelf());
    EXPECT_FALSE(bar->timerPart->activeSelf());
    // The test set the state to collected above, so the change comes from the running game.
    EXPECT_EQ(LifeBonusController::getBonusState(), State::BonusNotCollected);
}

TEST_F(Diploma, TheHeadersCollectAsksForItsInterstitialAndThenOpensTheWheel) {
    LifeBonusController::setBonusState(LifeBonusController::BonusState::BonusNotCollected);
    ShowCertificate();
    played.game.Advance(0.6);
    played.host.ClearCalls();
    played.game.Click(Under(header, "CollectPart"));
    const auto calls = played.host.CallsTo("ShowInterstitial");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, HostArgs{std::string("collect_life_certificate")});
    // The host reports that it has no ad to show. The wheel must open all the same, so the player
    // does not lose the bonus.
    played.host.Send("InterstitialNoFill");
    played.game.Advance(0.5);
    EXPECT_TRUE(WheelOfFortuneScreenController::wheelOfFortuneScreenController->shown());
}

// ---- a logged-in player ----

class DiplomaLoggedIn : public Diploma {
protected:
    void SetUp() override {
        // The fake is made and marked as logged in before the base SetUp starts the game, so the
        // start already finds an account. The engine exists by then, as played is built with the
        // fixture.
        login = std::make_unique<FakeSocialLogin>(played.game.engine());
        login->initialized = true;
        login->loggedIn = true;
        Diploma::SetUp();
        // The login stores the account's name and picture in the frames after the start.
        ASSERT_TRUE(played.RunUntil([this] {
            return store().HasKey(FacebookController::FB_USER_NAME_PREFS_KEY) &&
                   played.game.engine().dataFiles().Exists(FacebookController::UserImagePath());
        }));
        ASSERT_TRUE(DiplomaVariant::PlayerLoggedIn());
    }
    // The fake was made with the game's engine, so it is released while played still holds that
    // engine.
    void TearDown() override { login.reset(); }

    std::unique_ptr<FakeSocialLogin> login;
};

TEST_F(DiplomaLoggedIn, BothScreensShowTheAccountsNameAndPicture) {
    ShowCertificate();
    EXPECT_FALSE(played.game.Shown(Under(certificate, "DilomaNoLogin")));
    ASSERT_TRUE(played.game.Shown(Under(certificate, "DilomaWithLogin")));
    const std::string inner = "DilomaWithLogin/Paper/Line/Inner/";
    // The name is the one the fake account delivers and the login stored.
    EXPECT_EQ(played.game.TextOf(Under(certificate, (inner + "UseFBName").c_str())), "Ada Quill");
    const auto* picture =
        played.game.Find(Under(certificate, (inner + "PictureFrame/PictureBack/UserFbImage").c_str()))
            ->GetComponent<engine::Image>();
    ASSERT_NE(picture->picture, nullptr);
    EXPECT_EQ(picture->picture->width, 120) << "the stored account picture, whole";
    EXPECT_TRUE(picture->preserveAspect);
    EXPECT_TRUE(TakeDiplomaScreenShoot::takeDiplomaScreenShoot->DiplomaWithLogin->activeSelf())
        << "the shared picture carries the account too";

    ScreenController::screenController->ActivateDiplomaExplanationScreen();
    played.game.Frame();
    EXPECT_TRUE(played.game.Shown(Under(explanation, "DiplomaExplanation_WithLogin")));
    EXPECT_EQ(
        played.game.TextOf(Under(explanation, "DiplomaExplanation_WithLogin/Paper/Line/Inner/UseFBName")),
        "Ada Quill");
}

TEST_F(DiplomaLoggedIn, MissingAccountDataShowsThePlaceholderAndNoName) {
    // Both are removed while the account stays logged in, so the logged-in variant is still chosen
    // and has to cope without its data.
    played.game.engine().dataFiles().Remove(FacebookController::UserImagePath());
    store().DeleteKey(FacebookController::FB_USER_NAME_PREFS_KEY);
    ShowCertificate();
    auto* variant = CertificateScreenController::certificateScreenController->DilomaWithLogin
                        ->GetComponent<DiplomaVariant>();
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->UseFBName->text, "");
    EXPECT_EQ(variant->UserFbImage->picture, variant->ProfileImageEmpty);
    // Without this the comparison above would also pass with both pictures null.
    EXPECT_NE(variant->ProfileImageEmpty, nullptr);
}

TEST_F(DiplomaLoggedIn, APictureFileThatIsNoPictureShowsThePlaceholder) {
    // The file is there but cannot be decoded, so checking that it exists would not be enough. The
    // name is stored apart from it and must still appear.
    ASSERT_TRUE(
        played.game.engine().dataFiles().WriteAtomically(FacebookController::UserImagePath(), "<html>"));
    ShowCertificate();
    auto* variant = CertificateScreenController::certificateScreenController->DilomaWithLogin
                        ->GetComponent<DiplomaVariant>();
    EXPECT_EQ(variant->UserFbImage->picture, variant->ProfileImageEmpty);
    EXPECT_EQ(variant->UseFBName->text, "Ada Quill");
}

TEST_F(DiplomaLoggedIn, LoggingOutShowsTheNoLoginDiplomaAtTheNextShowing) {
    ShowCertificate();
    // Just the login flag changes; the test leaves the stored name and picture in place. The
    // variant must therefore follow the login and be chosen anew at each showing.
    login->loggedIn = false;
    ScreenController::screenController->ActivateMainScreen();
    ShowCertificate();
    EXPECT_TRUE(played.game.Shown(Under(certificate, "DilomaNoLogin")));
    EXPECT_FALSE(played.game.Shown(Under(certificate, "DilomaWithLogin")));
    // The object drawn into the shared picture has its own pair of variants, which must switch
    // along with the screen.
    EXPECT_TRUE(TakeDiplomaScreenShoot::takeDiplomaScreenShoot->DiplomaNoLogin->activeSelf());
}

}  // namespace
