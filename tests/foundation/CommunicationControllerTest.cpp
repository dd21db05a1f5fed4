/*
 * Drives the bridge component and the event logger inside a game harness, while a scripted host
 * records the calls it receives as method names with typed arguments. Start() loads the start
 * scene, where the bridge publishes itself through a static pointer; tests then call it directly,
 * load further scenes or send pause and focus, and compare the recorded calls, the store and the
 * static flags. Static link functions feed the bridge its texts, settings and screens, so they are
 * state shared beyond one test. Store values that decide the first entry must be set before
 * Start(), and calls are often cleared after it because start-up itself calls the host.
 */
#include "foundation/CommunicationController.h"
#include "foundation/ShellLinks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/DateTimeUtils.h"
#include "foundation/EventLogger.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/SceneObject.h"
#include "platform/host/HostCallError.h"
#include "platform/store/Store.h"
#include "support/GameHarness.h"
#include "support/ScriptedHost.h"

namespace {

using C = CommunicationController;
using engine::HostArgs;
using engine::HostValue;
using K = PlayerPrefsKeys;

// A start scene holding the bridge and the event logger, as the game's start scene does.
class BridgeTest : public ::testing::Test {
protected:
    // Only registers the scenes; their objects are built when a scene is loaded, so a test can
    // still prepare the store before Start(). The default options serve plain tests, while a
    // derived fixture can pass its own screen size.
    explicit BridgeTest(GameHarness::Options options = {}) : game(options) {
        auto& scenes = game.engine().scenes();
        scenes.SetBuildScene(0, "StartScene", [](engine::SceneObject& root) {
            auto& bridge = root.AddChild("Bridge");
            bridge.AddComponent<C>();
            bridge.AddComponent<EventLogger>();
        });
        scenes.SetBuildScene(1, "LoaderScene", [](engine::SceneObject& root) { root.AddChild("Loader"); });
        scenes.SetBuildScene(2, "MainScene", [](engine::SceneObject& root) { root.AddChild("MainMenu"); });
    }
    // The links are static and outlive the fixture, and tests fill them with lambdas that capture
    // locals by reference. Clearing them in the destructor body, before the members are destroyed,
    // keeps harness teardown and later tests from calling a lambda whose captures are gone.
    ~BridgeTest() override { C::links = {}; }

    // Loads scene 0 and runs one frame, then returns the object that creation stored in the static
    // pointer. The host has already recorded one call, FrontHasStarted, when this returns, so a
    // test that counts calls has to clear them first.
    C& Start() {
        game.engine().scenes().LoadScene(0);
        game.Frame();
        return *C::communicationController;
    }
    engine::Store& store() { return game.engine().store(); }

    // Declared before the host, so the harness is constructed first and destroyed last.
    GameHarness game;
    // Held by pointer so that a test can destroy the host halfway through and see what the bridge
    // does without one.
    std::unique_ptr<ScriptedHost> hostSlot = std::make_unique<ScriptedHost>();
    // Dangles once hostSlot is reset; a test that resets the slot must not use this name
    // afterwards.
    ScriptedHost& host = *hostSlot;
};

// ---- Host operations ----

struct OperationCase {
    // A label for failure messages, needed because all rows run in one test.
    std::string operation;
    std::function<void(C&)> run;
    // The expected host method, which need not match the operation: InviteFriendsOnGoogle must
    // arrive as CallGoogleInvite.
    std::string method;
    // The exact expected arguments in order; an empty list differs from a list holding one empty
    // text.
    HostArgs args;
};

// Builds one row per operation. Values are wrapped in explicit types such as int32_t{1003} so that
// the row, not an implicit conversion, fixes which variant alternative is expected. The revenue
// row uses 5,000,000,000, above the int32 maximum of 2,147,483,647, so narrowing on the way would
// change the value and fail the comparison.
std::vector<OperationCase> Operations() {
    const std::string e;  // one empty text
    // Must equal what the test's text lookup returns for index 94 with the Arabic fix on. Other
    // lookups give "wrong text", so a row expecting this text also checks the index and the flag.
    const std::string share = "share text 94";
    return {
        {"SoundEnabled", [](C& c) { c.SoundEnabled(); }, "SoundEnabled", {e}},
        {"SoundDisabled", [](C& c) { c.SoundDisabled(); }, "SoundDisabled", {e}},
        {"MoreApps", [](C& c) { c.MoreApps(); }, "MoreApps", {}},
        {"PrivacyPolicy", [](C& c) { c.PrivacyPolicy(); }, "PrivacyPolicy", {}},
        {"FAQ", [](C& c) { c.FAQ(); }, "FAQ", {}},
        {"Credits", [](C& c) { c.Credits(); }, "Credits", {}},
        {"GoToWifiSettings", [](C& c) { c.GoToWifiSettings(); }, "GoToWifiSettings", {}},
        {"ToastMessage", [](C& c) { c.ToastMessage("offline"); }, "ToastMessage", {std::string("offline")}},
        {"RateApp", [](C& c) { c.RateApp(); }, "RateApp", {}},
        {"AskUserForReview",
         [](C& c) { c.AskUserForReview("arg"); },
         "AskUserForReview",
         {std::string("arg")}},
        {"ShareDiploma",
         [](C& c) { c.ShareDiploma("/d/diploma.png", "com.whatsapp"); },
         "ShareDiploma",
         {std::string("/d/diploma.png"), std::string("com.whatsapp"), share}},
        {"SaveDiploma",
         [](C& c) { c.SaveDiploma("/d/diploma.png"); },
         "SaveDiploma",
         {std::string("/d/diploma.png")}},
        {"ShareFunFactScreen",
         [](C& c) { c.ShareFunFactScreen("/d/fact.png", ""); },
         "ShareFunFactScreen",
         {std::string("/d/fact.png"), e, share}},
        {"ShareImageForAskFriend",
         [](C& c) { c.ShareImageForAskFriend("/d/ask.png", "org.telegram.messenger"); },
         "ShareImageForAskFriend",
         {std::string("/d/ask.png"), std::string("org.telegram.messenger"), share}},
        {"ShareOnFacebook", [](C& c) { c.ShareOnFacebook(); }, "ShareOnFacebook", {share}},
        {"ShareOnTwitter", [](C& c) { c.ShareOnTwitter(); }, "ShareOnTwitter", {share}},
        {"ShareOnInstagram", [](C& c) { c.ShareOnInstagram(); }, "ShareOnInstagram", {share}},
        {"DefaultShare", [](C& c) { c.DefaultShare(); }, "DefaultShare", {share}},
        {"InviteFriendsOnGoogle", [](C& c) { c.InviteFriendsOnGoogle(); }, "CallGoogleInvite", {e}},
        {"VisitCompanyPage", [](C& c) { c.VisitCompanyPage(); }, "VisitCompanyPage", {e}},
        {"VisitGamePage", [](C& c) { c.VisitGamePage(); }, "VisitGamePage", {e}},
        {"SubscribeOnYT", [](C& c) { c.SubscribeOnYT(); }, "CallSubscribeYoutube", {e}},
        {"FollowOnTwitter", [](C& c) { c.FollowOnTwitter(); }, "CallFollowOnTwitter", {e}},
        {"FollowOnViber", [](C& c) { c.FollowOnViber(); }, "CallSubscribeViber", {e}},
        {"FollowOnVk", [](C& c) { c.FollowOnVk(); }, "CallFollowVK", {e}},
        {"FollowOnLine", [](C& c) { c.FollowOnLine(); }, "CallFollowLine", {e}},
        {"FollowOnInstagram", [](C& c) { c.FollowOnInstagram(); }, "CallFollowInstagram", {e}},
        {"FollowOnTelegram", [](C& c) { c.FollowOnTelegram(); }, "CallFollowTelegram", {e}},
        {"SqueduleNotif",
         [](C& c) { c.SqueduleNotif(1003, "Come back!", 86400); },
         "SqueduleNotif",
         {int32_t{1003}, std::string("Come back!"), int32_t{86400}}},
        {"UnSqueduleNotif", [](C& c) { c.UnSqueduleNotif(1003); }, "UnSqueduleNotif", {int32_t{1003}}},
        {"LogEventUsingFlurry",
         [](C& c) { c.LogEventUsingFlurry("f_event"); },
         "LogEventUsingFlurry",
         {std::string("f_event")}},
        {"LogEventUsingFirebase",
         [](C& c) { c.LogEventUsingFirebase("fb_event"); },
         "LogEventUsingFirebase",
         {std::string("fb_event")}},
        {"LogEventToFirebaseWithParam",
         [](C& c) { c.LogEventToFirebaseWithParam("25"); },
         "LogEventToFirebaseWithParam",
         {std::string("25")}},
        {"LogEventUsingFirebaseForTest",
         [](C& c) { c.LogEventUsingFirebaseForTest(12); },
         "LogEventForFirebaseRVTest",
         {int32_t{12}}},
        {"ShowInterstitial",
         [](C& c) { c.ShowInterstitial("entry_continue"); },
         "ShowInterstitial",
         {std::string("entry_continue")}},
        {"PlayVideoAds",
         [](C& c) { c.PlayVideoAds("hint_video"); },
         "PlayVideoAds",
         {std::string("hint_video")}},
        {"CheckVideoAds", [](C& c) { c.CheckVideoAds(); }, "CheckVideoAds", {}},
        {"SetNativeAdLoaded", [](C& c) { c.SetNativeAdLoaded(true); }, "NativeFullScreenLoaded", {true}},
        {"NativeInterstitialAdClosed",
         [](C& c) { c.NativeInterstitialAdClosed("arg"); },
         "NativeInterstitialClosed",
         {}},
        {"NativeInterstitialClicked",
         [](C& c) { c.NativeInterstitialClicked(); },
         "NativeInterstitialClicked",
         {}},
        {"FacebookNativeClicked", [](C& c) { c.FacebookNativeClicked(); }, "FacebookNativeClicked", {}},
        {"ActivateNativeAdMob", [](C& c) { c.ActivateNativeAdMob(false); }, "ActivateNativeAdMob", {false}},
        {"ActivateNativeAdMobExpress",
         [](C& c) { c.ActivateNativeAdMobExpress(true); },
         "ActivateNativeAdMobExpress",
         {true}},
        {"SendAdRevenueFromFront",
         [](C& c) { c.SendAdRevenueFromFront(int64_t{5'000'000'000}); },
         "AddRevenueFromAds",
         {int64_t{5'000'000'000}}},
    };
}

// Runs the table against a single bridge. An operation must cause exactly one host call, so an
// extra call fails the test just as a missing one does.
TEST_F(BridgeTest, EveryHostOperationCallsItsMethodWithTypedArgumentsInOrder) {
    C& bridge = Start();
    C::links.returnLocalizedText = [](int index, bool arabicFix) {
        return index == 94 && arabicFix ? std::string("share text 94") : std::string("wrong text");
    };
    for (const auto& op : Operations()) {
        // Drops the start-up call and those of the previous row, so that index 0 belongs to the
        // operation under test.
        host.ClearCalls();
        op.run(bridge);
        // Has to be an assertion that stops the test, because the next lines read element 0.
        ASSERT_EQ(host.calls().size(), 1u) << op.operation;
        EXPECT_EQ(host.calls()[0].method, op.method) << op.operation;
        // Variant equality compares the alternative too: an int64 never equals an int32.
        EXPECT_EQ(host.calls()[0].args, op.args) << op.operation;
    }
}

TEST_F(BridgeTest, TheShareTextIsLookedUpAtEachCall) {
    C& bridge = Start();
    std::string current = "Play with me!";
    // Captures the variable by reference, so changing it between the two shares changes the lookup
    // result. A text cached at the first call would show up again in calls[1].
    C::links.returnLocalizedText = [&](int, bool) { return current; };
    bridge.ShareOnFacebook();
    current = "Joue avec moi !";
    bridge.ShareOnFacebook();
    auto calls = host.CallsTo("ShareOnFacebook");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, HostArgs{std::string("Play with me!")});
    EXPECT_EQ(calls[1].args, HostArgs{std::string("Joue avec moi !")});
}

TEST_F(BridgeTest, TheTwoOperationsOfOtherPlatformsCallNothing) {
    C& bridge = Start();
    host.ClearCalls();
    bridge.OpenAppleSystemRateDialog();
    bridge.RegisterForLocalNotifications();
    EXPECT_TRUE(host.calls().empty());
}

// Both boolean answers are tried, so an operation returning a constant would fail.
TEST_F(BridgeTest, OperationsWithAResultReturnTheHostsValue) {
    C& bridge = Start();
    host.Answer("WasChartBoostActive", true);
    EXPECT_TRUE(bridge.WasChartBoostActive());
    host.Answer("WasChartBoostActive", false);
    EXPECT_FALSE(bridge.WasChartBoostActive());

    // Answers from the argument instead of a fixed value. at and std::get throw if the argument is
    // absent or is not a string, so a wrong call cannot pass as a plain false.
    host.OnCall("CheckIfAppIsInstaled", [](ScriptedHost&, const HostArgs& args) -> std::optional<HostValue> {
        return std::get<std::string>(args.at(0)) == "com.whatsapp";
    });
    EXPECT_TRUE(bridge.CheckIfAppIsInstaled("com.whatsapp"));
    EXPECT_FALSE(bridge.CheckIfAppIsInstaled("com.viber.voip"));
    // Two calls were recorded above; back() picks the later one, which asked for the second app.
    EXPECT_EQ(host.CallsTo("CheckIfAppIsInstaled").back().args, HostArgs{std::string("com.viber.voip")});

    host.Answer("ReturnNativeInterstitialID", std::string("ca-app-native"));
    host.Answer("ReturnAdmobAppID", std::string("ca-app-id"));
    EXPECT_EQ(bridge.ReturnNativeInterstitialID(), "ca-app-native");
    EXPECT_EQ(bridge.ReturnAdmobAppID(), "ca-app-id");
    EXPECT_TRUE(host.CallsTo("ReturnAdmobAppID").back().args.empty());
}

// Covers two failures: no value at all, and a value of the wrong type. The integer 7 is not
// converted to the text "7"; both cases must surface as an exception.
TEST_F(BridgeTest, AResultTheHostDidNotGiveHasNoDefault) {
    C& bridge = Start();
    EXPECT_THROW(bridge.WasChartBoostActive(), engine::HostCallError);  // the host returned nothing
    host.Answer("ReturnNativeInterstitialID", int32_t{7});
    EXPECT_THROW(bridge.ReturnNativeInterstitialID(), engine::HostCallError);
}

TEST_F(BridgeTest, AFailingCallThrowsOutOfTheOperationAndIsNotRetried) {
    C& bridge = Start();
    host.Fail("ShowInterstitial", "no activity");
    EXPECT_THROW(bridge.ShowInterstitial("fun_fact_continue"), engine::HostCallError);
    // The failed attempt is recorded too, so a count of 1 means one try and 2 would mean a retry.
    EXPECT_EQ(host.CallsTo("ShowInterstitial").size(), 1u);
}

TEST_F(BridgeTest, ACallWithoutAHostActivityThrows) {
    C& bridge = Start();
    // Done after Start(), because starting the scene calls the host itself.
    hostSlot.reset();
    EXPECT_THROW(bridge.RateApp(), engine::HostCallError);
}

// ---- Event logger ----

TEST_F(BridgeTest, EventLoggerRoutesEachTypeToItsChannel) {
    Start();
    ASSERT_NE(EventLogger::eventLogger, nullptr);
    host.ClearCalls();
    EventLogger::eventLogger->LogEvent(EventLogger::EVENT_TYPE::FLURRY_EVENT, "video_shop_clicked");
    EventLogger::eventLogger->LogEvent(EventLogger::EVENT_TYPE::FIREBASE_EVENT, "rw_watched_10_under_3_days");
    // The values 2 and -1 lie outside the two named types and must be dropped silently: four
    // events go in, two calls come out.
    EventLogger::eventLogger->LogEvent(static_cast<EventLogger::EVENT_TYPE>(2), "nowhere");
    EventLogger::eventLogger->LogEvent(static_cast<EventLogger::EVENT_TYPE>(-1), "nowhere");
    ASSERT_EQ(host.calls().size(), 2u);
    EXPECT_EQ(host.calls()[0].method, "LogEventUsingFlurry");
    EXPECT_EQ(host.calls()[0].args, HostArgs{std::string("video_shop_clicked")});
    EXPECT_EQ(host.calls()[1].method, "LogEventUsingFirebase");
    EXPECT_EQ(host.calls()[1].args, HostArgs{std::string("rw_watched_10_under_3_days")});
}

// ---- Creation, scenes, pause and focus ----

TEST_F(BridgeTest, CreationPublishesKeepsAliveAndDetectsTheFirstEntry) {
    C& bridge = Start();
    EXPECT_EQ(C::communicationController, &bridge);
    EXPECT_TRUE(C::isFristentryInapp);
    EXPECT_EQ(store().GetInt(K::FIRST_ENTRY_IN_APP, 0), 1);
    // A count of zero shows that the write was followed by a save and is not waiting for a later
    // one.
    EXPECT_EQ(store().DirtyCount(), 0u) << "FIRST_ENTRY_IN_APP is saved";

    // Leaving the start scene would destroy an ordinary object. The bridge must keep its identity,
    // be found by the harness-wide search, and yet be absent from the new scene's root.
    game.engine().scenes().LoadScene(1);
    game.Frame();
    EXPECT_EQ(C::communicationController, &bridge);
    EXPECT_NE(game.Find("Bridge"), nullptr);
    EXPECT_EQ(game.engine().scenes().activeRoot()->Find("Bridge"), nullptr) << "kept outside the scenes";
}

TEST_F(BridgeTest, ALaterRunIsNoFirstEntry) {
    // Must be written before Start(), since the first entry is decided while the bridge is
    // created. With a stored count of 1, neither the flag nor the first-entry key is set.
    store().SetInt(K::NUMBER_OF_ENTRIES_IN_APP, 1);
    Start();
    EXPECT_FALSE(C::isFristentryInapp);
    EXPECT_FALSE(store().HasKey(K::FIRST_ENTRY_IN_APP));
}

TEST_F(BridgeTest, TheStartSceneCallsFrontHasStartedOnce) {
    Start();
    // Calls are deliberately not cleared here. Comparing the whole list proves both that the call
    // happens once and that start-up makes no other.
    EXPECT_EQ(host.MethodsCalled(), std::vector<std::string>{"FrontHasStarted"});
    EXPECT_TRUE(host.calls()[0].args.empty());
}

TEST_F(BridgeTest, TheMainSceneStopsTheFakeFlashOncePerProcess) {
    Start();
    int videoChecks = 0;
    // Counts how often the main scene asks for video readiness, which is a link call and so does
    // not appear among the host calls.
    C::links.areVideoAdsReady = [&] {
        ++videoChecks;
        return false;
    };
    host.ClearCalls();
    game.engine().scenes().LoadScene(2);
    // The order matters: StopFakeFlash comes before the sound call. No sound setting has been
    // stored yet, so a missing key counts as sound enabled.
    EXPECT_EQ(host.MethodsCalled(), (std::vector<std::string>{"StopFakeFlash", "SoundEnabled"}));
    EXPECT_TRUE(host.calls()[0].args.empty());
    EXPECT_TRUE(C::fakeFlashHidden);
    EXPECT_EQ(videoChecks, 1);

    // A reload after a language change: no second StopFakeFlash, the rest again.
    store().SetInt(K::SETTINGS_SOUND_ENABLED, 0);
    host.ClearCalls();
    game.engine().scenes().LoadScene(1);
    game.engine().scenes().LoadScene(2);
    EXPECT_EQ(host.MethodsCalled(), std::vector<std::string>{"SoundDisabled"});
    EXPECT_EQ(host.calls()[0].args, HostArgs{std::string()});
    // Goes from 1 to 2 although two scenes were loaded, so the loader scene adds no check.
    EXPECT_EQ(videoChecks, 2);
}

// The flag is set only after the host call succeeds, so a failure leaves it false and the next
// main scene tries again. The error does not escape LoadScene, but it does skip the sound step
// that follows.
TEST_F(BridgeTest, AFailedStopFakeFlashIsTriedAgainAtTheNextMainScene) {
    Start();
    host.Fail("StopFakeFlash");
    game.engine().scenes().LoadScene(2);
    EXPECT_FALSE(C::fakeFlashHidden);
    EXPECT_TRUE(host.CallsTo("SoundEnabled").empty()) << "the failed call ends the operation";
    // Replaces the scripted failure with a call that succeeds and returns no value.
    host.OnCall("StopFakeFlash", [](ScriptedHost&, const HostArgs&) { return std::optional<HostValue>{}; });
    game.engine().scenes().LoadScene(2);
    EXPECT_TRUE(C::fakeFlashHidden);
}

// The parameters are screen width, screen height and the expected narrow flag.
class NarrowPhoneTest : public BridgeTest, public ::testing::WithParamInterface<std::tuple<int, int, bool>> {
protected:
    // The size has to go through the base constructor because the harness takes its options when
    // it is built. GetParam() is already usable here, since the framework sets the parameter
    // before it creates the test object.
    NarrowPhoneTest()
        : BridgeTest(GameHarness::Options{.screenWidth = std::get<0>(GetParam()),
                                          .screenHeight = std::get<1>(GetParam())}) {}
};

TEST_P(NarrowPhoneTest, NarrowWhenMoreThanTwiceAsHighAsWide) {
    Start();
    EXPECT_EQ(C::NarrowPhone, std::get<2>(GetParam()));
}

// The limit is strict: for a width of 1080, twice the width is 2160, so 2160 is not narrow and
// 2161 is.
INSTANTIATE_TEST_SUITE_P(Screens, NarrowPhoneTest,
                         ::testing::Values(std::tuple{1080, 1920, false}, std::tuple{1080, 2160, false},
                                           std::tuple{1080, 2161, true}, std::tuple{1080, 2340, true}));

// A question screen that hears the pause notice.
class PausedScreen : public engine::Component, public C::GamePausedReceiver {
public:
    std::vector<bool> notices;
    // Makes the next notice throw, to imitate a receiver that breaks during delivery.
    bool fail = false;
    void GamePaused(bool paused) override {
        // Recorded before the possible throw, so a failing screen still shows that it was reached.
        notices.push_back(paused);
        if (fail) throw std::runtime_error("screen broke");
    }
};

class PauseTest : public BridgeTest {
protected:
    // Replaces the main scene's builder, loads that scene and then points the question-screen link
    // at the new tree. Tests call it after Start(), so the bridge already exists. The builder sets
    // the three pointers below, which refer to objects owned by the scene and hold only while it
    // stays loaded.
    void BuildScreens() {
        game.engine().scenes().SetBuildScene(2, "MainScene", [this](engine::SceneObject& root) {
            auto& screens = root.AddChild("QuestionScreens");
            text = &screens.AddChild("Text").AddComponent<PausedScreen>();
            auto& hidden = screens.AddChild("Picture");
            picture = &hidden.AddComponent<PausedScreen>();
            // The component exists but its object is inactive, which lets a test tell shown
            // screens from hidden ones.
            hidden.SetActive(false);
            screensObject = &screens;
        });
        game.engine().scenes().LoadScene(2);
        ShellLinks::links.questionScreensTree = [this] { return screensObject; };
    }
    // Null until BuildScreens() has run, as are the next two pointers.
    PausedScreen* text = nullptr;
    PausedScreen* picture = nullptr;
    engine::SceneObject* screensObject = nullptr;
};

TEST_F(PauseTest, FocusAndPauseReachTheShownQuestionScreens) {
    Start();
    BuildScreens();
    // Focus has the opposite sense to pause: losing focus means paused. The sequence focus off,
    // focus on, pause on therefore gives the notices true, false, true.
    game.engine().SendApplicationFocus(false);
    EXPECT_TRUE(C::gameIsPaused);
    game.engine().SendApplicationFocus(true);
    EXPECT_FALSE(C::gameIsPaused);
    game.engine().SendApplicationPause(true);
    EXPECT_TRUE(C::gameIsPaused);
    EXPECT_EQ(text->notices, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(picture->notices.empty()) << "a hidden screen hears nothing";
}

// The pause is sent first to show that it neither stores a session nor checks the gift; only then
// does the resume have to do both.
TEST_F(PauseTest, OnlyAResumeStoresTheSessionAndChecksTheChurnGift) {
    Start();
    int churnChecks = 0;
    C::links.checkIfChurnRewardShouldBeAdded = [&] { ++churnChecks; };
    game.engine().SendApplicationPause(true);
    EXPECT_EQ(churnChecks, 0);
    EXPECT_FALSE(store().HasKey(K::ONE_SESSION));

    game.engine().SendApplicationPause(false);
    EXPECT_EQ(churnChecks, 1);
    DateTimeResult session = DateTimeUtils::GetDateTimeFromPlayerPrefs(K::ONE_SESSION);
    EXPECT_TRUE(session.timeWroteInPlayerPrefs);
    // Allows for the time between the stored reading and this one; the absolute value accepts a
    // difference in either direction.
    EXPECT_LT(std::chrono::abs(DateTimeUtils::Now() - session.dateTime), std::chrono::seconds(5));
}

TEST_F(PauseTest, APauseWithoutQuestionScreensDeliversNothing) {
    Start();
    EXPECT_NO_THROW(game.engine().SendApplicationPause(true));
    // Supplies a null tree, which must be tolerated. The paused flag still returns to false, so it
    // does not depend on there being a receiver.
    ShellLinks::links.questionScreensTree = [] { return nullptr; };
    EXPECT_NO_THROW(game.engine().SendApplicationPause(false));
    EXPECT_FALSE(C::gameIsPaused);
}

// Checks two places where delivery can break: inside a receiver, and while looking up the screens.
// The broadcast is called directly, so that an exception leaving it reaches the check without
// passing through the engine.
TEST_F(PauseTest, AnErrorWhileDeliveringIsCaughtThere) {
    C& bridge = Start();
    BuildScreens();
    text->fail = true;
    EXPECT_NO_THROW(bridge.BroadcastPauseStatus());
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // returning void and would not fit the link.
    ShellLinks::links.questionScreensTree = []() -> engine::SceneObject* {
        throw std::runtime_error("no screens yet");
    };
    EXPECT_NO_THROW(bridge.BroadcastPauseStatus());
}

// ---- Sound ----

TEST_F(BridgeTest, EnableSoundSetsTheVolumeFromTheRequestAndThePlayersSetting) {
    C& bridge = Start();
    bool soundSetting = true;
    std::vector<float> volumes;
    C::links.isSoundEnabled = [&] { return soundSetting; };
    C::links.setMasterVolume = [&](float v) { volumes.push_back(v); };
    bridge.EnableSound(true);
    bridge.EnableSound(false);
    soundSetting = false;
    bridge.EnableSound(true);
    bridge.EnableSound(false);
    EXPECT_EQ(volumes, (std::vector<float>{1, 0, 0, 0}));
    EXPECT_FALSE(soundSetting) << "the player's setting is not changed";
}

// ---- First-entry ad events ----

TEST_F(BridgeTest, FirstEntryAdEventsAreSentAtMostOnceAndNotSaved) {
    C& bridge = Start();
    host.ClearCalls();
    // Two rounds make four requests, but a stored flag per event lets just the first of each
    // through, so two host calls remain.
    for (int i = 0; i < 2; ++i) {
        bridge.LogFTUInterstitialImp("arg");
        bridge.LogFTUinterstitalClick("arg");
    }
    ASSERT_EQ(host.calls().size(), 2u);
    EXPECT_EQ(host.calls()[0].method, "LogEventUsingFirebase");
    EXPECT_EQ(host.calls()[0].args, HostArgs{std::string("ftu1_step_3_interstitial_imp")});
    EXPECT_EQ(host.calls()[1].args, HostArgs{std::string("ftu1_step_3_interstitial_click")});
    EXPECT_EQ(store().GetInt(K::FTU1_STEP3_INTERSTITIAL_IMP), 1);
    EXPECT_EQ(store().GetInt(K::FTU1_STEP3_INTERSTITIAL_CLICK), 1);
    EXPECT_EQ(store().DirtyCount(), 2u) << "the bool writes wait for a later save";
}

TEST_F(BridgeTest, NoFirstEntryAdEventInALaterRun) {
    // A stored count of 3 makes this a later run, where the events are neither sent nor marked as
    // logged.
    store().SetInt(K::NUMBER_OF_ENTRIES_IN_APP, 3);
    C& bridge = Start();
    host.ClearCalls();
    bridge.LogFTUInterstitialImp("arg");
    bridge.LogFTUinterstitalClick("arg");
    EXPECT_TRUE(host.calls().empty());
    EXPECT_FALSE(store().HasKey(K::FTU1_STEP3_INTERSTITIAL_IMP));
}

TEST_F(BridgeTest, AFirstEntryAdEventAlreadyLoggedIsNotSentAgain) {
    // Seeds only the impression flag, on what is still a first entry. The click event must go out
    // regardless, which shows that the two events are guarded separately.
    store().SetInt(K::FTU1_STEP3_INTERSTITIAL_IMP, 1);
    C& bridge = Start();
    host.ClearCalls();
    bridge.LogFTUInterstitialImp("arg");
    bridge.LogFTUinterstitalClick("arg");
    EXPECT_EQ(host.MethodsCalled(), std::vector<std::string>{"LogEventUsingFirebase"});
    EXPECT_EQ(host.calls()[0].args, HostArgs{std::string("ftu1_step_3_interstitial_click")});
}

}  // namespace
