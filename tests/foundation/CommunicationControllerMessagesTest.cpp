/*
 * Feeds host messages to the game's bridge component and checks what each one causes. A message is
 * queued with host.Send, delivered by the next game.Frame, and passed on by the bridge through
 * static link functions, which the fixture replaces with recorders that append to effects. Calls
 * back to the host, such as analytics, are read from the scripted host; some results are read from
 * static members or the store. Further tests cover the order of delivery, failing handlers, unset
 * links and messages sent from within a handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/CommunicationController.h"
#include "foundation/EventLogger.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/Store.h"
#include "support/GameHarness.h"
#include "support/ScriptedHost.h"

namespace {

using C = CommunicationController;

// The bridge in a start scene, every link wired to a recorder: each message's effect on the
// rest of the game is the list of link calls it made, and its analytics the host calls.
class MessagesTest : public ::testing::Test {
protected:
    // The links are wired before the scene loads, so they are in place from the bridge's first
    // frame. ClearCalls then drops the host calls made during start-up, leaving those a test
    // causes.
    MessagesTest() {
        Wire();
        game.engine().scenes().SetBuildScene(0, "StartScene", [](engine::SceneObject& root) {
            auto& bridge = root.AddChild("Bridge");
            bridge.AddComponent<C>();
            bridge.AddComponent<EventLogger>();
        });
        game.engine().scenes().LoadScene(0);
        game.Frame();
        bridge = C::communicationController;
        host.ClearCalls();
    }
    // The links are static and many of their functions capture this fixture, so they are emptied
    // before it goes; a later call would otherwise reach a destroyed object.
    ~MessagesTest() override {
        C::links = {};
        ShellLinks::links = {};
    }

    void Wire() {
        auto& l = C::links;
        // Each maker returns a function that holds its own copy of the label, as the parameter is
        // gone by the time the link is called. A value follows the label after a space, as in
        // initialNumberOfLives 15.
        auto note = [this](std::string what) { return [this, what] { effects.push_back(what); }; };
        auto noteInt = [this](std::string what) {
            return [this, what](int32_t v) { effects.push_back(what + " " + std::to_string(v)); };
        };
        auto noteText = [this](std::string what) {
            return [this, what](const std::string& t) { effects.push_back(what + " " + t); };
        };
        auto noteBool = [this](std::string what) {
            return [this, what](bool b) { effects.push_back(what + (b ? " true" : " false")); };
        };
        l.setInitialLanguage = noteText("SetInitialLanguage");
        // Reads the flag when called, so a test can change it after the wiring.
        l.twoLanguageModel = [this] { return twoLanguageModel; };
        l.defaultLanguage = [] { return std::string("POLISH"); };
        l.activateInterfaceTexts = note("XmlParserController on");
        ShellLinks::links.activateScene = noteText("ActivateScene");
        l.setInitialNumberOfLives = noteInt("initialNumberOfLives");
        l.setInitialNumberOfHints = noteInt("initialNumberOfHints");
        l.setTimeBetweenAdsBeforeBreakQuestion = noteInt("SetTimeBetweenAdsBeforeBreakQuestion");
        l.setQuestionNumberBeforeBreakQuestion = noteInt("SetQuestionNumberBeforeBreakQuestion");
        l.setTimeBetweenAdsAfterBreakQuestion = noteInt("SetTimeBetweenAdsAfterBreakQuestion");
        l.setQuestionNumberAfterBreakQuestion = noteInt("SetQuestionNumberAfterBreakQuestion");
        l.interstitialOpened = note("InterstitialOpened");
        l.interstitialClosed = note("InterstitialClosed");
        l.interstitialNoFill = note("InterstitialNoFill");
        l.setTimeWhenLastAdIsClosed = note("SetTimeWhenLastAdIsClosed");
        l.setVideoAdsAreReady = noteBool("VideoAdsAreReady");
        l.lastVideoIsHintVideo = [this] { return hintVideo; };
        l.pauseActiveQuestion = note("PauseQuestion");
        l.videoAdFinished = noteBool("VideoAdFinished");
        l.showNativeInterstitial = note("ShowNativeInterstitial");
        l.setNativeAdTitle = noteText("SetNativeAdTitle");
        l.setNativeAdCallToActionTitle = noteText("SetNativeAdCallToActionTitle");
        l.setNativeAdSocialContext = noteText("SetNativeAdSocialContext");
        l.activeNativeAd = noteBool("ActiveNativeAd");
        l.friendOnGoogleInvited = note("FriendOnGoogleInvited");
        l.shareOnFacebookFinished = note("ShareOnFacebookFinished");
        l.shareOnTwitterFinished = note("ShareOnTwitterFinished");
        l.shareDefaultFinished = note("ShareDefaultFinished");
        // Other modes are recorded too, so a wrong dialog fails the comparison instead of passing
        // unseen.
        ShellLinks::links.activateDialog = [this](DialogMode mode) {
            effects.push_back(mode == DialogMode::RateDialog ? "ActivateDialog RateDialog"
                                                             : "ActivateDialog other");
        };
        l.grantChurnGift = note("GrantChurnGift");
        l.isSoundEnabled = [] { return true; };
        // Records silence or sound, not the level: a value above 0 is written as volume 1.
        l.setMasterVolume = [this](float v) { effects.push_back(v > 0 ? "volume 1" : "volume 0"); };
    }

    // Sends a message and lets one frame deliver it.
    void Deliver(const std::string& name, const std::string& text) {
        // Both records start empty, so what is compared afterwards comes from this delivery. Send
        // only queues; the frame delivers.
        effects.clear();
        host.ClearCalls();
        host.Send(name, text);
        game.Frame();
    }
    std::vector<std::string> FlurryEvents() const {
        std::vector<std::string> events;
        // The first argument is the event name; std::get throws if it does not hold a string.
        for (const auto& call : host.CallsTo("LogEventUsingFlurry"))
            events.push_back(std::get<std::string>(call.args[0]));
        return events;
    }
    engine::Store& store() { return game.engine().store(); }

    GameHarness game;
    ScriptedHost host;
    C* bridge = nullptr;
    std::vector<std::string> effects;
    bool twoLanguageModel = false;
    bool hintVideo = false;
};

// One message and the exact link calls expected from it, in order. An empty list means that no
// recorded link is called.
struct MessageCase {
    std::string name;
    std::string text;
    std::vector<std::string> effects;
};

// A count of lives or hints that cannot be read, or is below 0, becomes 0. An ad setting that
// cannot be read is dropped without a link call: 2147483648 is one above the 32-bit maximum, and
// "4 ads" has text after the number. A leading plus is accepted. A flag is true for the exact text
// "true", so "True" and "TRUE" count as false.
TEST_F(MessagesTest, EveryMessageReachesItsHandler) {
    const std::vector<MessageCase> cases = {
        {"SetInitalLanguage",
         "FRENCH",
         {"SetInitialLanguage FRENCH", "XmlParserController on", "ActivateScene MainScene"}},
        {"SetInitialNumOfLives", "15", {"initialNumberOfLives 15"}},
        {"SetInitialNumOfLives", "abc", {"initialNumberOfLives 0"}},
        // A count below none is none.
        {"SetInitialNumOfLives", " -3 ", {"initialNumberOfLives 0"}},
        {"SetInitialNumOfLives", "-2147483648", {"initialNumberOfLives 0"}},
        {"SetInitialNumOfHints", "7", {"initialNumberOfHints 7"}},
        {"SetInitialNumOfHints", "-5", {"initialNumberOfHints 0"}},
        {"SetInitialNumOfHints", "", {"initialNumberOfHints 0"}},
        {"SetTimeBetweenAds", "120", {"SetTimeBetweenAdsBeforeBreakQuestion 120"}},
        {"SetTimeBetweenAds", "", {}},
        {"SetTimeBetweenAds", "2147483648", {}},
        {"SetQuestionNumberForShowingAd", "+4", {"SetQuestionNumberBeforeBreakQuestion 4"}},
        {"SetQuestionNumberForShowingAd", "4 ads", {}},
        {"SetTimeBetweenAdsAfterBreakQuestion", "45", {"SetTimeBetweenAdsAfterBreakQuestion 45"}},
        {"SetTimeBetweenAdsAfterBreakQuestion", "4.5", {}},
        {"SetQuestionNumberForShowingAdAfterBreakQuestion", "2", {"SetQuestionNumberAfterBreakQuestion 2"}},
        {"SetQuestionNumberForShowingAdAfterBreakQuestion", "two", {}},
        {"ShowCustomRateDialog", "", {"ActivateDialog RateDialog"}},
        {"InterstitialOpened", "true", {"volume 0", "InterstitialOpened"}},
        {"InterstitialOpened", "false", {"volume 1", "InterstitialClosed"}},
        {"InterstitialOpened", "True", {"volume 1", "InterstitialClosed"}},
        {"InterstitialOpened", "", {"volume 1", "InterstitialClosed"}},
        {"SetTimeWhenLastAdIsClosed", "", {"SetTimeWhenLastAdIsClosed"}},
        {"InterstitialNoFill", "ignored", {"volume 1", "InterstitialNoFill"}},
        {"VideoAdsChecked", "true", {"VideoAdsAreReady true"}},
        {"VideoAdsChecked", "TRUE", {"VideoAdsAreReady false"}},
        {"VideoAdsChecked", "false", {"VideoAdsAreReady false"}},
        {"VideoPlayBackStared", "", {"volume 0"}},
        {"VideoPlayBackClosed", "", {"volume 1"}},
        {"VideoAdFinished", "true", {"VideoAdFinished true"}},
        {"VideoAdFinished", "false", {"VideoAdFinished false"}},
        {"ShowNativeAdInFront", "", {"ShowNativeInterstitial"}},
        {"SetNativeAdTitle", "Big Sale", {"SetNativeAdTitle Big Sale"}},
        {"SetNativeAdCallToActionTitle", "Install", {"SetNativeAdCallToActionTitle Install"}},
        {"SetNativeAdSocialContext", "4.5 stars", {"SetNativeAdSocialContext 4.5 stars"}},
        {"CloseNativeAdInFront", "", {"ActiveNativeAd false"}},
        {"FriendOnGoogleInvited", "", {"FriendOnGoogleInvited"}},
        {"ShopFacebookOfferFinished", "", {"ShareOnFacebookFinished"}},
        {"ShopTwitterOfferFinished", "", {"ShareOnTwitterFinished"}},
        {"ShopDeafultOfferFinished", "", {"ShareDefaultFinished"}},
        {"GrantChurnGift", "", {"GrantChurnGift"}},
        {"RateWithAppleSystem", "", {}},
        {"PutUserInHintTestGroup", "", {}},
        {"PutUserInControllGroup", "", {}},
        {"SetBreakQuestionNumber", "30", {}},
        {"NoSuchMessage", "x", {}},
    };
    // The rows share one bridge and run in order. RateWithAppleSystem, SetBreakQuestionNumber and
    // the two group messages have empty lists because their results lie in static members or the
    // store, which other tests check.
    for (const auto& c : cases) {
        Deliver(c.name, c.text);
        EXPECT_EQ(effects, c.effects) << c.name << "(\"" << c.text << "\")";
    }
}

// The event name ends in the value after reading, so "abc" and " -3 " are both reported as 0, the
// number the link receives.
TEST_F(MessagesTest, InitialLivesAndHintsAreReportedToFlurryWithTheValueRead) {
    Deliver("SetInitialNumOfLives", "15");
    EXPECT_EQ(FlurryEvents(), std::vector<std::string>{"pocetni_balans_brojzivota_15"});
    Deliver("SetInitialNumOfLives", "abc");
    EXPECT_EQ(FlurryEvents(), std::vector<std::string>{"pocetni_balans_brojzivota_0"});
    Deliver("SetInitialNumOfLives", " -3 ");
    EXPECT_EQ(FlurryEvents(), std::vector<std::string>{"pocetni_balans_brojzivota_0"});
    Deliver("SetInitialNumOfHints", "12");
    EXPECT_EQ(FlurryEvents(), std::vector<std::string>{"pocetni_balans_brojhintova_12"});
    EXPECT_TRUE(host.CallsTo("LogEventUsingFirebase").empty());
}

// Unlike lives and hints, a text that is no number changes nothing here. "3O" ends in a letter,
// and 99999999999 is too large for 32 bits. Spaces around the number are allowed, and a negative
// one is kept as it stands.
TEST_F(MessagesTest, ABadBreakNumberKeepsThePreviousOne) {
    Deliver("SetBreakQuestionNumber", " 30 ");
    EXPECT_EQ(C::breakNumber, 30);
    for (const char* bad : {"", "abc", "3O", "99999999999"}) {
        Deliver("SetBreakQuestionNumber", bad);
        EXPECT_EQ(C::breakNumber, 30) << '"' << bad << '"';
    }
    Deliver("SetBreakQuestionNumber", "-1");
    EXPECT_EQ(C::breakNumber, -1);
}

// With the flag set, the text of the message is ignored and the language comes from the
// defaultLanguage link. The steps after it are the same as without the flag.
TEST_F(MessagesTest, TheTwoLanguageModelReplacesTheHostsLanguage) {
    twoLanguageModel = true;
    Deliver("SetInitalLanguage", "ENGLISH");
    EXPECT_EQ(effects, (std::vector<std::string>{"SetInitialLanguage POLISH", "XmlParserController on",
                                                 "ActivateScene MainScene"}));
}

// A later, unrelated message must leave the flag as it is.
TEST_F(MessagesTest, RateWithAppleSystemStaysSet) {
    EXPECT_FALSE(C::AppleSystemRate);
    Deliver("RateWithAppleSystem", "");
    Deliver("InterstitialNoFill", "");
    EXPECT_TRUE(C::AppleSystemRate);
}

// videoWatched is a latch: true sets it and a later false does not clear it. Code that needs the
// latest outcome has to take it from the VideoAdFinished link.
TEST_F(MessagesTest, AWatchedVideoStaysWatchedWhenAnUnwatchedOneFollows) {
    EXPECT_FALSE(bridge->videoWatched);
    Deliver("VideoAdFinished", "false");
    EXPECT_FALSE(bridge->videoWatched);
    Deliver("VideoAdFinished", "true");
    EXPECT_TRUE(bridge->videoWatched);
    Deliver("VideoAdFinished", "false");
    EXPECT_TRUE(bridge->videoWatched);
}

// The bridge asks lastVideoIsHintVideo when the video starts, so the flag may change between two
// videos. The sound goes off in both cases, and before the pause.
TEST_F(MessagesTest, AHintVideoPausesTheQuestionWhenItStarts) {
    hintVideo = true;
    Deliver("VideoPlayBackStared", "");
    EXPECT_EQ(effects, (std::vector<std::string>{"volume 0", "PauseQuestion"}));
    hintVideo = false;  // a shop video
    Deliver("VideoPlayBackStared", "");
    EXPECT_EQ(effects, std::vector<std::string>{"volume 0"});
}

// Writing and reading do not mirror each other: the store keeps the group it was given, while
// FirebaseHintTestGroup returns HINT_TEST_GROUP for either one. The stored group can be seen only
// under its store key.
TEST_F(MessagesTest, TheHintTestGroupIsStoredButAlwaysReadsAsTheHintGroup) {
    Deliver("PutUserInControllGroup", "");
    EXPECT_EQ(store().GetString(C::FIREBASE_HINT_TEST_PREFS_KEY), "CONTROL_GROUP");
    // No unsaved change is left once the frame is over, so the group does not depend on a later
    // save.
    EXPECT_EQ(store().DirtyCount(), 0u) << "the group is saved";
    EXPECT_EQ(C::FirebaseHintTestGroup(), C::FIREBASE_HINT_TEST::HINT_TEST_GROUP);
    Deliver("PutUserInHintTestGroup", "");
    EXPECT_EQ(store().GetString(C::FIREBASE_HINT_TEST_PREFS_KEY), "HINT_TEST_GROUP");
    C::SetFirebaseHintTestGroup(C::FIREBASE_HINT_TEST::CONTROL_GROUP);
    EXPECT_EQ(store().GetString(C::FIREBASE_HINT_TEST_PREFS_KEY), "CONTROL_GROUP");
    EXPECT_EQ(C::FirebaseHintTestGroup(), C::FIREBASE_HINT_TEST::HINT_TEST_GROUP);
}

// The getter also writes: the static field starts as UNDEFINED and holds SETUP_C after the first
// call. Reading the field before that call gives a different answer from the getter.
TEST_F(MessagesTest, TheBonusLivesSetupIsAlwaysSetupC) {
    EXPECT_EQ(C::BonusLivesSetup, C::A_B_TEST_SETUP_BONUS_LIVES::UNDEFINED);
    EXPECT_EQ(C::GetCurrentBonusLivesSetup(), C::A_B_TEST_SETUP_BONUS_LIVES::SETUP_C);
    EXPECT_EQ(C::BonusLivesSetup, C::A_B_TEST_SETUP_BONUS_LIVES::SETUP_C);
    EXPECT_EQ(C::GetCurrentBonusLivesSetup(), C::A_B_TEST_SETUP_BONUS_LIVES::SETUP_C);
}

// Messages of different kinds share one order, so the value sent last, 20, also arrives last. A
// single frame delivers them all.
TEST_F(MessagesTest, MessagesArriveBetweenFramesInTheOrderSent) {
    host.Send("SetTimeBetweenAds", "10");
    host.Send("SetQuestionNumberForShowingAd", "3");
    host.Send("SetTimeBetweenAds", "20");
    EXPECT_TRUE(effects.empty()) << "nothing is delivered before the next frame";
    game.Frame();
    EXPECT_EQ(effects, (std::vector<std::string>{"SetTimeBetweenAdsBeforeBreakQuestion 10",
                                                 "SetQuestionNumberBeforeBreakQuestion 3",
                                                 "SetTimeBetweenAdsBeforeBreakQuestion 20"}));
    EXPECT_EQ(host.pendingMessages(), 0u);
}

// Two of the three messages fail within one frame. What ran before a failure stays done: the
// volume is already 0 when the link throws, and the lives are set before the analytics call fails.
TEST_F(MessagesTest, AFailingHandlerEndsOnlyItsOwnMessage) {
    C::links.interstitialOpened = [] { throw std::runtime_error("no interstitial controller"); };
    host.Fail("LogEventUsingFlurry");
    host.Send("InterstitialOpened", "true");
    host.Send("SetInitialNumOfLives", "8");  // its analytics call fails after the value is set
    host.Send("SetTimeBetweenAds", "30");
    game.Frame();
    EXPECT_EQ(effects, (std::vector<std::string>{"volume 0", "initialNumberOfLives 8",
                                                 "SetTimeBetweenAdsBeforeBreakQuestion 30"}));
}

// An unset link costs its own message and nothing more: the last delivery shows that the bridge
// still handles what comes later.
TEST_F(MessagesTest, AMessageForAPartNotThereIsDropped) {
    C::links.grantChurnGift = nullptr;
    C::links.setTimeBetweenAdsBeforeBreakQuestion = nullptr;
    Deliver("GrantChurnGift", "");
    Deliver("SetTimeBetweenAds", "30");
    EXPECT_TRUE(effects.empty());
    Deliver("SetTimeWhenLastAdIsClosed", "");
    EXPECT_EQ(effects, std::vector<std::string>{"SetTimeWhenLastAdIsClosed"});
}

// The host answers from inside the analytics call, while the hints message is being handled. If
// the reply were taken in the same frame, effects would hold two entries at the first check.
TEST_F(MessagesTest, AReplySentDuringAHandlerArrivesAtTheNextFrame) {
    host.OnCall("LogEventUsingFlurry", [](ScriptedHost& h, const engine::HostArgs&) {
        h.Send("SetTimeBetweenAds", "99");
        return std::optional<engine::HostValue>{};
    });
    Deliver("SetInitialNumOfHints", "5");
    EXPECT_EQ(effects, std::vector<std::string>{"initialNumberOfHints 5"});
    // Cleared by hand, as the next frame runs without Deliver.
    effects.clear();
    game.Frame();
    EXPECT_EQ(effects, std::vector<std::string>{"SetTimeBetweenAdsBeforeBreakQuestion 99"});
}

}  // namespace
