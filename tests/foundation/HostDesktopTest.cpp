/*
 * Drives the desktop host through named calls with typed arguments, and checks its answers, the
 * messages it queues for the game and the files it leaves behind. A test writes any settings it
 * needs before opening the host, since they are read at opening. It then makes calls, advances the
 * harness clock where something has to expire, and drains the queued messages. Opening the host
 * again over the same data folder plays the part of the next program start, which is how kept
 * settings and notifications are tested.
 */
#include "app/DesktopHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/HostCallError.h"
#include "support/GameHarness.h"

namespace {

using engine::DesktopHost;
using engine::HostArgs;
using engine::HostValue;
using Kind = DesktopHost::Overlay::Kind;

// A file that cannot be opened gives no lines, so the tests assert the size before they index.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A desktop host over a fresh data folder, with its pictures going to a folder of the test.
class DesktopHostTest : public ::testing::Test {
protected:
    void WriteSettings(const std::string& json) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a following Open reads it.
        std::ofstream(game.engine().persistentDataPath() / engine::HostSettings::fileName) << json;
    }
    DesktopHost& Open(std::string language = {}) {
        // The old host is destroyed before the new one is built, so two hosts never share the
        // engine and its files. A reference taken from an earlier Open is dangling after this.
        host.reset();
        host = std::make_unique<DesktopHost>(
            game.engine(),
            DesktopHost::Options{.language = std::move(language), .picturesFolder = pictures(), .seed = 7});
        return *host;
    }
    // Empties the host's queue and returns names and texts in order. A second call therefore sees
    // only what was queued since the first, and some tests call it just to discard messages.
    std::vector<std::pair<std::string, std::string>> Messages() {
        std::vector<std::pair<std::string, std::string>> out;
        for (auto& m : host->TakeMessages()) out.emplace_back(m.name, m.text);
        return out;
    }
    std::filesystem::path data() const { return game.dataFolder() / "data"; }
    // Lies beside the data folder, not inside it, so copies made there can't be mistaken for the
    // host's own files.
    std::filesystem::path pictures() const { return game.dataFolder() / "Pictures"; }

    // Declared before the host, so it is destroyed after it and the engine outlives the host that
    // refers to it.
    GameHarness game;
    std::unique_ptr<DesktopHost> host;
};

using MessageList = std::vector<std::pair<std::string, std::string>>;

TEST_F(DesktopHostTest, TheFirstStartWritesTheDefaultSettings) {
    Open();
    const auto file = data() / engine::HostSettings::fileName;
    ASSERT_TRUE(std::filesystem::exists(file));
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    // The file must match the serialised defaults byte for byte, so a change to ToJson's layout
    // shows up on both sides.
    EXPECT_EQ(text.str(), engine::HostSettings{}.ToJson());
    // Read back, the written file gives the defaults again.
    Open();
    EXPECT_EQ(host->settings().ToJson(), engine::HostSettings{}.ToJson());
}

TEST_F(DesktopHostTest, FrontHasStartedIsAnsweredWithTheRemoteValuesThenTheLanguage) {
    // The values all differ from one another, so two swapped messages would be noticed. Numbers
    // travel as decimal texts, a negative one included, and the lower-case language comes back in
    // capitals.
    WriteSettings(R"({"language": "french", "initialLives": 3, "initialHints": -2, "breakQuestionNumber": 40,
                      "timeBetweenAds": 120, "questionNumberForShowingAd": 5,
                      "timeBetweenAdsAfterBreakQuestion": 30, "questionNumberForShowingAdAfterBreakQuestion": 2})");
    Open().Call("FrontHasStarted", {});
    EXPECT_EQ(Messages(), (MessageList{{"SetInitialNumOfLives", "3"},
                                       {"SetInitialNumOfHints", "-2"},
                                       {"SetBreakQuestionNumber", "40"},
                                       {"SetTimeBetweenAds", "120"},
                                       {"SetQuestionNumberForShowingAd", "5"},
                                       {"SetTimeBetweenAdsAfterBreakQuestion", "30"},
                                       {"SetQuestionNumberForShowingAdAfterBreakQuestion", "2"},
                                       {"SetInitalLanguage", "FRENCH"}}));
}

// The option wins over the setting, and the setting over the system language. An option that names
// no known language gives English and does not fall through to the system, as the Klingon case
// with a Russian system shows.
TEST_F(DesktopHostTest, TheStartLanguageComesFromTheOptionTheSettingsOrTheSystem) {
    struct Case {
        std::string option, setting, system, answer;
    };
    const std::vector<Case> cases = {
        {"", "", "Russian", "RUSSIAN"},        {"", "", "Unknown", "ENGLISH"},
        {"", "TURKISH", "Russian", "TURKISH"}, {"japanese", "TURKISH", "Russian", "JAPANESE"},
        {"Klingon", "", "Russian", "ENGLISH"},
    };
    for (const auto& c : cases) {
        WriteSettings(R"({"language": ")" + c.setting + R"("})");
        game.device().language = c.system;
        Open(c.option).Call("FrontHasStarted", {});
        // The language is the last of the start messages, so the remote values before it can be
        // ignored here.
        EXPECT_EQ(Messages().back(), (std::pair<std::string, std::string>{"SetInitalLanguage", c.answer}))
            << c.option << "/" << c.setting << "/" << c.system;
    }
}

TEST_F(DesktopHostTest, BadSettingsKeepTheirDefaults) {
    // Four kinds of unusable value: a text for a number, a rate of 3, a text for a flag, and a
    // number in a list of texts. The list loses only its bad element, while the other three fall
    // back to their defaults.
    WriteSettings(R"({"initialLives": "many", "initialHints": 4, "interstitialFillRate": 3,
                      "videosAvailable": "yes", "installedApps": ["com.whatsapp", 5]})");
    const auto& settings = Open().settings();
    EXPECT_EQ(settings.initialLives, 10);
    EXPECT_EQ(settings.initialHints, 4);
    EXPECT_DOUBLE_EQ(settings.interstitialFillRate, engine::HostSettings{}.interstitialFillRate);
    EXPECT_TRUE(settings.videosAvailable);
    EXPECT_EQ(settings.installedApps, std::vector<std::string>{"com.whatsapp"});

    // Text that is not JSON at all leaves the whole set at its defaults instead of failing the
    // start.
    WriteSettings("not json");
    EXPECT_EQ(Open().settings().ToJson(), engine::HostSettings{}.ToJson());
}

// The numbers are too large for a 64-bit integer or even for a double. The test makes sure that
// such a number does not make the rest of the document unreadable, whether the other settings come
// before or after it.
TEST_F(DesktopHostTest, ANumberOutOfEveryRangeCostsOnlyItsOwnSetting) {
    struct Case {
        const char* json;
        int32_t lives;
        const char* network;
    };
    for (const Case& c : {
             Case{R"({"initialLives": 99999999999999999999999, "initialHints": 4, "network": "mobileData"})",
                  10, "mobileData"},
             Case{R"({"initialHints": 4, "initialLives": 1e999, "network": "mobileData"})", 10, "mobileData"},
             Case{R"({"initialLives": -1e400, "initialHints": 4})", 10, "device"},
         }) {
        WriteSettings(c.json);
        const auto& settings = Open().settings();
        EXPECT_EQ(settings.initialLives, c.lives) << c.json;
        EXPECT_EQ(settings.initialHints, 4) << c.json;
        EXPECT_EQ(settings.network, c.network) << c.json;
    }
}

TEST_F(DesktopHostTest, AnUnknownMethodOrSignatureFailsAndIsLogged) {
    Open();
    EXPECT_THROW(host->Call("NoSuchMethod", {}), engine::HostCallError);
    EXPECT_THROW(host->Call("SoundEnabled", {}), engine::HostCallError) << "needs one empty text";
    EXPECT_THROW(host->Call("MoreApps", {std::string()}), engine::HostCallError) << "takes no argument";
    // Integer widths are distinct argument types and are not converted. The 32-bit 5 is refused
    // and the 64-bit 5 is accepted, so the revenue ends at 5 and not 10.
    EXPECT_THROW(host->Call("AddRevenueFromAds", {int32_t{5}}), engine::HostCallError)
        << "needs a 64-bit integer";
    EXPECT_NO_THROW(host->Call("AddRevenueFromAds", {int64_t{5}}));
    EXPECT_EQ(host->adRevenue(), 5);

    auto log = Lines(data() / DesktopHost::logFile);
    // Four refused calls and one accepted call give one line each, so the last index is the call
    // that succeeded and carries no error.
    ASSERT_EQ(log.size(), 5u);
    EXPECT_NE(log[0].find(R"("name": "NoSuchMethod")"), std::string::npos);
    EXPECT_NE(log[0].find(R"("error")"), std::string::npos);
    EXPECT_NE(log[4].find(R"("arguments": [5])"), std::string::npos);
    EXPECT_EQ(log[4].find(R"("error")"), std::string::npos);
}

TEST_F(DesktopHostTest, AnInterstitialIsAnOverlayThatClosesAfterItsTime) {
    // A fill rate of 1 makes an ad available on each request and 0 on none, so the outcome does
    // not depend on the random seed.
    WriteSettings(R"({"interstitialFillRate": 1})");
    Open().Call("ShowInterstitial", {std::string("entry_continue")});
    ASSERT_TRUE(host->fullScreenAd());
    EXPECT_EQ(host->fullScreenAd()->kind, Kind::Interstitial);
    EXPECT_EQ(host->fullScreenAd()->text, "entry_continue");
    EXPECT_EQ(host->Call("WasChartBoostActive", {}), std::optional<HostValue>(true));
    EXPECT_EQ(Messages(), (MessageList{{"InterstitialOpened", "true"}}));

    // The first step stops half a second short of the closing time and the second ends half a
    // second past it, which brackets the moment without depending on an exact tick.
    game.Advance(DesktopHost::interstitialSeconds - 0.5);
    EXPECT_TRUE(host->fullScreenAd());
    game.Advance(1);
    EXPECT_FALSE(host->fullScreenAd());
    // The closing message comes first and the time mark follows; the opening message was already
    // drained above.
    EXPECT_EQ(Messages(), (MessageList{{"InterstitialOpened", "false"}, {"SetTimeWhenLastAdIsClosed", ""}}));
    EXPECT_EQ(host->Call("WasChartBoostActive", {}), std::optional<HostValue>(false));
}

TEST_F(DesktopHostTest, AnInterstitialWithoutFillAnswersNoFill) {
    WriteSettings(R"({"interstitialFillRate": 0})");
    Open().Call("ShowInterstitial", {std::string("fun_fact_continue")});
    EXPECT_FALSE(host->fullScreenAd());
    EXPECT_EQ(Messages(), (MessageList{{"InterstitialNoFill", ""}}));
}

// A host that prefers the game's native view uses it at every ad point but the entry, where the
// loading screen waits for the host's own ad.
TEST_F(DesktopHostTest, APreferredNativeViewStandsInForEveryInterstitialButTheEntry) {
    WriteSettings(R"({"interstitialFillRate": 1, "preferNativeInterstitials": true})");
    // The game reports here that its native view is loaded, so the host has one to choose at the
    // later ad points.
    Open().Call("NativeFullScreenLoaded", {true});
    host->Call("ShowInterstitial", {std::string("entry_continue")});
    ASSERT_TRUE(host->fullScreenAd()) << "the host's own ad at the entry";
    EXPECT_EQ(Messages(), (MessageList{{"InterstitialOpened", "true"}}));
    game.Advance(DesktopHost::interstitialSeconds + 0.5);
    ASSERT_FALSE(host->fullScreenAd());
    // Discards the messages of the closed entry ad, so the next comparison starts from an empty
    // queue.
    Messages();

    host->Call("ShowInterstitial", {std::string("fun_fact_continue")});
    EXPECT_FALSE(host->fullScreenAd());
    // The host shows no overlay of its own here. It announces an opened interstitial, asks the
    // game to show its view, and waits for the game to report the closing.
    EXPECT_EQ(Messages(), (MessageList{{"InterstitialOpened", "true"}, {"ShowNativeAdInFront", ""}}));
    host->Call("NativeInterstitialClosed", {});
    EXPECT_EQ(Messages(), (MessageList{{"InterstitialOpened", "false"}, {"SetTimeWhenLastAdIsClosed", ""}}));
}

TEST_F(DesktopHostTest, ARewardedVideoFinishesOrIsClosedEarly) {
    Open().Call("CheckVideoAds", {});
    EXPECT_EQ(Messages(), (MessageList{{"VideoAdsChecked", "true"}}));

    host->Call("PlayVideoAds", {std::string("hint_video")});
    EXPECT_EQ(host->fullScreenAd()->kind, Kind::RewardedVideo);
    EXPECT_EQ(Messages(), (MessageList{{"VideoPlayBackStared", ""}}));
    // Running past the full length counts as watched, so the finish message carries true and comes
    // before the closing message.
    game.Advance(DesktopHost::videoSeconds + 0.1);
    EXPECT_EQ(Messages(), (MessageList{{"VideoAdFinished", "true"}, {"VideoPlayBackClosed", ""}}));

    host->Call("PlayVideoAds", {std::string("shop_video")});
    Messages();
    // One second in, the video is closed by hand. The same two messages follow, but with false,
    // which is how the game tells an early end from a full view.
    game.Advance(1);
    host->CloseFullScreenAd();
    EXPECT_EQ(Messages(), (MessageList{{"VideoAdFinished", "false"}, {"VideoPlayBackClosed", ""}}));
}

TEST_F(DesktopHostTest, WithoutVideosARequestIsNotWatched) {
    WriteSettings(R"({"videosAvailable": false})");
    Open().Call("CheckVideoAds", {});
    host->Call("PlayVideoAds", {std::string("wheel_of_fortune")});
    EXPECT_FALSE(host->fullScreenAd());
    // The refused request still gets a finish message with false, so the game is not left waiting,
    // but no playback messages appear.
    EXPECT_EQ(Messages(), (MessageList{{"VideoAdsChecked", "false"}, {"VideoAdFinished", "false"}}));
}

TEST_F(DesktopHostTest, AnalyticsEventsAreWrittenWithTheirChannel) {
    Open();
    host->Call("LogEventUsingFlurry", {std::string("video_shop_clicked")});
    host->Call("LogEventUsingFirebase", {std::string("ftu1_step_3_interstitial_imp")});
    host->Call("LogEventToFirebaseWithParam", {std::string("25")});
    // The integer argument is written as the text 12, in the same form as the text parameter of
    // the call before it.
    host->Call("LogEventForFirebaseRVTest", {int32_t{12}});
    auto lines = Lines(data() / DesktopHost::analyticsFile);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find(R"("channel": "flurry", "name": "video_shop_clicked")"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("channel": "firebase", "name": "ftu1_step_3_interstitial_imp")"),
              std::string::npos);
    EXPECT_NE(lines[2].find(R"("param": "25")"), std::string::npos);
    EXPECT_NE(lines[3].find(R"("param": "12")"), std::string::npos);
    EXPECT_NE(lines[0].find(R"("time": ")"), std::string::npos);
}

TEST_F(DesktopHostTest, EveryCallAndMessageGoesToTheHostLog) {
    Open();
    host->Call("CheckIfAppIsInstaled", {std::string("com.whatsapp")});
    host->Call("ToastMessage", {std::string("No \"internet\"\n")});
    host->Call("CallGoogleInvite", {std::string()});
    auto log = Lines(data() / DesktopHost::logFile);
    // Three calls give four lines, because the last one also sends a message. That message stands
    // before its call, whose line is written only once the call has ended and its result is known.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_NE(
        log[0].find(
            R"("direction": "call", "name": "CheckIfAppIsInstaled", "arguments": ["com.whatsapp"], "result": true)"),
        std::string::npos)
        << log[0];
    // Quotes and line breaks must be escaped, or one entry would spread over two lines and the
    // count above would be off.
    EXPECT_NE(log[1].find(R"(["No \"internet\"\n"])"), std::string::npos) << log[1];
    EXPECT_NE(log[2].find(R"("direction": "message", "name": "FriendOnGoogleInvited")"), std::string::npos)
        << log[2];
    EXPECT_NE(log[3].find(R"("direction": "call", "name": "CallGoogleInvite", "arguments": [""])"),
              std::string::npos);
}

TEST_F(DesktopHostTest, InstalledAppsComeFromTheSettings) {
    WriteSettings(R"({"installedApps": ["com.viber.voip"]})");
    Open();
    EXPECT_EQ(host->Call("CheckIfAppIsInstaled", {std::string("com.viber.voip")}),
              std::optional<HostValue>(true));
    EXPECT_EQ(host->Call("CheckIfAppIsInstaled", {std::string("com.whatsapp")}),
              std::optional<HostValue>(false));
}

// Of three notifications one is due at once, one waits a day and one is cancelled. A due
// notification is not shown in the session that scheduled it but at the next opening, where it
// also leaves the pending list.
TEST_F(DesktopHostTest, DueNotificationsAreShownAtTheNextStart) {
    Open();
    host->Call("SqueduleNotif", {int32_t{1000}, std::string("Your free spin is ready"), int32_t{0}});
    host->Call("SqueduleNotif", {int32_t{1001}, std::string("Come back tomorrow"), int32_t{86400}});
    host->Call("SqueduleNotif", {int32_t{1002}, std::string("Cancelled"), int32_t{0}});
    host->Call("UnSqueduleNotif", {int32_t{1002}});
    EXPECT_EQ(host->notifications().pending().size(), 3u - 1u);

    Open();  // the next start
    ASSERT_EQ(host->notices().size(), 1u);
    EXPECT_EQ(host->notices()[0].kind, Kind::Notification);
    EXPECT_EQ(host->notices()[0].text, "Your free spin is ready");
    ASSERT_EQ(host->notifications().pending().size(), 1u);
    EXPECT_EQ(host->notifications().pending()[0].id, 1001);

    // Once its display time is over the notice disappears, and a further opening must not bring it
    // back.
    game.Advance(DesktopHost::notificationSeconds + 0.1);
    EXPECT_TRUE(host->notices().empty());
    Open();
    EXPECT_TRUE(host->notices().empty()) << "a shown notification is not shown again";
}

TEST_F(DesktopHostTest, KeptNotificationsPastTheirBoundsAreDroppedOneByOne) {
    using engine::ScheduledNotifications;
    const auto file = data() / ScheduledNotifications::fileName;
    // One byte over the limit, the smallest text that has to be refused.
    const std::string tooLong(ScheduledNotifications::maxTextBytes + 1, 'x');
    // Entries 1 and 2 lie outside the permitted due times and entry 3 is too long. Entry 4 is due
    // and is shown, and entry 5 sits exactly on the latest permitted time and stays pending.
    std::ofstream(file) << R"([{"id": 1, "text": "past the clock", "due": 9223372036854775807},
        {"id": 2, "text": "before the clock", "due": -9223372036854775807},
        {"id": 3, "text": ")"
                        << tooLong << R"(", "due": 0},
        {"id": 4, "text": "due", "due": 0},
        {"id": 5, "text": "as late as can be", "due": )"
                        << ScheduledNotifications::maxDueSeconds << "}]";
    Open();
    ASSERT_EQ(host->notices().size(), 1u);
    EXPECT_EQ(host->notices()[0].text, "due");
    ASSERT_EQ(host->notifications().pending().size(), 1u);
    EXPECT_EQ(host->notifications().pending()[0].id, 5);

    // The game's own calls keep to the same bounds: a text too long is not kept.
    host->Call("SqueduleNotif", {int32_t{6}, tooLong, int32_t{60}});
    EXPECT_EQ(host->notifications().pending().size(), 1u);

    // A file with more than the game ever keeps, by count or by size.
    const auto entries = [](size_t count, size_t identifiers, size_t textBytes) {
        std::string json = "[";
        for (size_t i = 0; i < count; ++i)
            json += (i ? ",\n" : "") + std::string(R"({"id": )") + std::to_string(i % identifiers) +
                    R"(, "due": 4000000000, "text": ")" + std::string(textBytes, 'a') + R"("})";
        return json + "]";
    };
    const size_t most = ScheduledNotifications::maxPending;
    // Ten distinct entries too many are cut back to the maximum.
    std::ofstream(file) << entries(most + 10, most + 10, 10);
    EXPECT_EQ(Open().notifications().pending().size(), most);
    // Four times the maximum by count, but only two identifiers, so later entries replace earlier
    // ones and two remain.
    std::ofstream(file) << entries(most * 4, 2, 10);
    EXPECT_EQ(Open().notifications().pending().size(), 2u) << "one identifier is one notification";
    // With texts of full length the file itself becomes too large. It is then skipped as a whole,
    // not read up to the limit.
    std::ofstream(file) << entries(most * 4, most, ScheduledNotifications::maxTextBytes);
    EXPECT_TRUE(Open().notifications().pending().empty()) << "a file over its bound is not read";
}

TEST_F(DesktopHostTest, SharesAndSavesCopyThePictureIntoThePicturesFolder) {
    Open();
    const auto picture = data() / "diploma.png";
    std::ofstream(picture) << "png bytes";
    host->Call("ShareDiploma", {picture.string(), std::string("com.whatsapp"), std::string("Look!")});
    host->Call("SaveDiploma", {picture.string()});
    // The same picture is saved twice in quick succession, so a name made from the time alone
    // would overwrite the first copy.
    host->Call("SaveDiploma", {picture.string()});
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(pictures())) copies.push_back(entry.path());
    ASSERT_EQ(copies.size(), 3u) << "pictures of one second keep names of their own";
    for (const auto& copy : copies) {
        EXPECT_EQ(copy.extension(), ".png");
        EXPECT_EQ(copy.filename().string().rfind("diploma-", 0), 0u);
        std::stringstream bytes;
        bytes << std::ifstream(copy).rdbuf();
        EXPECT_EQ(bytes.str(), "png bytes");
    }
    EXPECT_FALSE(host->notices().empty());

    // A source that does not exist must produce a notice for the player and no exception.
    host->Call("ShareFunFactScreen",
               {(data() / "missing.png").string(), std::string(), std::string("Look!")});
    EXPECT_EQ(host->notices().back().text, "The picture could not be saved");
}

// Without a folder of its own the host keeps pictures in the data folder, never the user's.
TEST_F(DesktopHostTest, WithoutAPicturesFolderPicturesStayInTheDataFolder) {
    // Built directly, because Open passes a pictures folder and this test needs the option left
    // empty.
    host = std::make_unique<DesktopHost>(game.engine(), DesktopHost::Options{.seed = 7});
    EXPECT_EQ(host->picturesFolder(), data() / "pictures");
    const auto picture = data() / "funfact.png";
    std::ofstream(picture) << "png bytes";
    host->Call("ShareFunFactScreen", {picture.string(), std::string(), std::string("Look!")});
    EXPECT_TRUE(std::filesystem::exists(data() / "pictures"));
    EXPECT_FALSE(std::filesystem::is_empty(data() / "pictures"));
}

TEST_F(DesktopHostTest, PagesOpenThroughTheDevicesOpener) {
    Open();
    host->Call("MoreApps", {});
    host->Call("CallFollowTelegram", {std::string()});
    ASSERT_EQ(game.device().openedUrls.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    for (const auto& url : game.device().openedUrls) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_NE(game.device().openedUrls[0], game.device().openedUrls[1]);
}

TEST_F(DesktopHostTest, ToastsAndTheStartOverlayAreHostState) {
    Open();
    // The start overlay is up from the moment the host is built and stays until the game calls for
    // its end.
    EXPECT_TRUE(host->startOverlayShown());
    host->Call("StopFakeFlash", {});
    EXPECT_FALSE(host->startOverlayShown());

    host->Call("ToastMessage", {std::string("No internet connection")});
    ASSERT_EQ(host->notices().size(), 1u);
    EXPECT_EQ(host->notices()[0].kind, Kind::Toast);
    EXPECT_EQ(host->notices()[0].text, "No internet connection");
    game.Advance(DesktopHost::toastSeconds + 0.1);
    EXPECT_TRUE(host->notices().empty());

    host->Call("SoundDisabled", {std::string()});
    EXPECT_FALSE(host->playerSoundOn());
}

// Four shares give three messages: the Instagram share queues none, and the others report in the
// order of the calls.
TEST_F(DesktopHostTest, ShopSharesReportTheirEnd) {
    Open();
    host->Call("ShareOnFacebook", {std::string("t")});
    host->Call("ShareOnTwitter", {std::string("t")});
    host->Call("ShareOnInstagram", {std::string("t")});
    host->Call("DefaultShare", {std::string("t")});
    EXPECT_EQ(Messages(), (MessageList{{"ShopFacebookOfferFinished", ""},
                                       {"ShopTwitterOfferFinished", ""},
                                       {"ShopDeafultOfferFinished", ""}}));
}

}  // namespace
