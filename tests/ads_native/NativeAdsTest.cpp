/*
 * Drives the native interstitial inside a whole game, with a scripted network in place of the ad
 * SDK. A test answers the running load with Fill or Fail, lets frames or simulated time pass,
 * sends host messages or touches the view, and then checks the scene, the calls the host received
 * and the record kept by the ad itself. SetUp leaves one load running. Tests that play several
 * rounds end each one by waiting for the next load, because LoadAd answers the latest request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/NativeAdsManager.h"
#include "ads/NativeInterstitialAdController.h"
#include "ads_native/ScriptedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "support/PlayedGame.h"

namespace {

// Scene path of the view's root. The tests take an ad as open when this object is shown, and the
// part paths are built on it.
constexpr const char* view = "NativeAdLayer/NativeAd";

std::string Part(const std::string& name) {
    return std::string(view) + "/" + name;
}

// CardPart("NativeAdIcon") gives "NativeAdLayer/NativeAd/Card/NativeAdIcon". The close button and
// the AdChoices marker lie outside the card, so they are reached through Part.
std::string CardPart(const std::string& name) {
    return Part("Card/" + name);
}

// The game at its main menu with a scripted ad network whose start has completed.
class NativeAdsTest : public ::testing::Test {
public:
    void SetUp() override {
        // Set before Start, so that the answer is there whenever the game asks for its ad unit.
        played.host.Answer("ReturnNativeInterstitialID", std::string("unit-7"));
        played.Start();
        played.ReachMainMenu();
        // The callback is empty until the manager calls Initialize, and calling an empty
        // std::function throws. The assertion ends the set-up with a clear message instead.
        ASSERT_TRUE(network.initComplete) << "the manager never started the network";
        network.initComplete();
        // By the end of this frame the first load is running, which is where the tests begin.
        played.game.Frame();
    }

    // Dereferences the game's static pointer unchecked, as adView does, so both are for use after
    // SetUp has brought the game up.
    NativeAdsManager& manager() { return *NativeAdsManager::nativeAdsManager; }
    NativeInterstitialAdController& adView() {
        return *NativeInterstitialAdController::nativeInterstitialAdController;
    }

    // Every readiness the host was told, in order.
    std::vector<bool> Readiness() const {
        std::vector<bool> told;
        // A call without an argument, or with one that is not a bool, throws here, so a changed
        // message fails the test and does not pass for "not ready".
        for (const auto& call : played.host.CallsTo("NativeFullScreenLoaded"))
            told.push_back(std::get<bool>(call.args.at(0)));
        return told;
    }
    // A host that was told nothing counts as not ready. Where it matters that a new message was
    // sent, a test must also compare the length of Readiness.
    bool LastReadiness() const {
        auto told = Readiness();
        return !told.empty() && told.back();
    }
    // Counts over the whole game so far, not over one round of a loop.
    int Events(const std::string& name) const {
        auto events = played.FirebaseEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    // Also a running total, so the looping tests take it before the action and compare the
    // difference.
    size_t Calls(const std::string& method) const { return played.host.CallsTo(method).size(); }

    // Fills the running load and lets the view take the ad.
    std::shared_ptr<ScriptedAd> LoadAd(std::shared_ptr<ScriptedAd> ad = std::make_shared<ScriptedAd>()) {
        // Needs a load that is still waiting for its answer. The default argument is evaluated at
        // each call, so every call without an ad gets a fresh one with its counters at zero.
        network.Fill(ad);
        played.game.Frame();
        return ad;
    }
    void ShowFromHost() {
        played.host.Send("ShowNativeAdInFront");
        played.game.Frame();
    }
    // Presses over one object and releases over another, as a finger that slides.
    void PressAndRelease(const std::string& from, const std::string& to) {
        auto middle = [this](const std::string& path) {
            // A wrong path is reported here and then gives an empty rectangle, so the test goes on
            // with the point (0, 0) and no null pointer is followed.
            engine::SceneObject* object = played.game.Find(path);
            EXPECT_NE(object, nullptr) << path;
            engine::Rect r = object ? object->WorldRect() : engine::Rect{};
            return engine::Vec2{r.x + r.width / 2, r.y + r.height / 2};
        };
        auto& input = played.game.engine().input();
        input.PointerDown(middle(from));
        input.PointerUp(middle(to));
        played.game.Frame();
    }

    // Members are destroyed in reverse order of declaration, so the game goes first only as long
    // as this stands above it.
    ScriptedAdNetwork network;  // outlives the game, as the device's network does
    PlayedGame played;
};

TEST_F(NativeAdsTest, LoadsFromTheHostsAdUnitAndReportsReadyInTheFrameAfterTheAd) {
    ASSERT_EQ(network.requests.size(), 1u);
    EXPECT_EQ(network.requests[0].adUnitId, "unit-7");
    // The host has already heard "not ready" once, before any ad came.
    EXPECT_EQ(Readiness(), std::vector<bool>{false});

    network.Fill(std::make_shared<ScriptedAd>());
    EXPECT_EQ(Readiness(), std::vector<bool>{false}) << "the handler itself only stores the ad";
    played.game.Frame();
    EXPECT_EQ(Readiness(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(manager().unifiedNativeAdFullyLoaded);
}

TEST_F(NativeAdsTest, FailedLoadsAreRetriedThreeSecondsApartUntilOneSucceeds) {
    // The round with three failures shows that a retry which fails is itself retried after the
    // same wait.
    for (int failures : {1, 3}) {
        SCOPED_TRACE(failures);
        const size_t before = network.requests.size();
        for (int i = 0; i < failures; ++i) {
            network.Fail();
            // In the first round `before` is 1: after 2.9 s there is still one request, and 0.2 s
            // later, at 3.1 s, there are two.
            played.game.Advance(NativeAdsManager::retrySeconds - 0.1);
            EXPECT_EQ(network.requests.size(), before + i) << "retried early";
            played.game.Advance(0.2);
            ASSERT_EQ(network.requests.size(), before + i + 1) << "no retry after 3 s";
        }
        EXPECT_FALSE(LastReadiness());
        LoadAd();
        EXPECT_TRUE(LastReadiness());
        // Used up, so that the next round starts from a running load.
        ShowFromHost();
        played.game.Click(Part("CloseBtn"));
        // Closing starts the wait for the next ad. Once it is over, the latest request is a new
        // one, which the next round can fail.
        played.game.Advance(NativeAdsManager::nextAdSeconds + 0.1);
    }
}

TEST_F(NativeAdsTest, NoSecondLoadStartsWhileOneRuns) {
    // Both ways of asking are tried, and then 5.5 s pass, longer than the five-second wait, in
    // case either of them had only put its load off.
    manager().RequestNativeAd();
    manager().LoadNextNative();
    played.game.Advance(NativeAdsManager::nextAdSeconds + 0.5);
    EXPECT_EQ(network.requests.size(), 1u);
    EXPECT_TRUE(manager().loading());
}

TEST_F(NativeAdsTest, AShowAskedWithoutACompleteAdShowsNothingAndTellsTheHostNotReady) {
    ShowFromHost();
    EXPECT_FALSE(played.game.Shown(view));
    EXPECT_EQ(Events("ftu1_step_3_interstitial_imp"), 0);
    EXPECT_FALSE(LastReadiness());

    // A shown ad is used once: asked again after it closes, the view stays hidden.
    LoadAd();
    ShowFromHost();
    ASSERT_TRUE(played.game.Shown(view));
    played.game.Click(Part("CloseBtn"));
    // Closing has already left the last readiness at false, so only a longer history proves that
    // the refused show told the host again.
    const size_t toldBefore = Readiness().size();
    ShowFromHost();
    EXPECT_FALSE(played.game.Shown(view));
    EXPECT_GT(Readiness().size(), toldBefore);
    EXPECT_FALSE(LastReadiness());
}

TEST_F(NativeAdsTest, AShownAdShowsEveryPartCountsItsImpressionAndReportsItsRevenue) {
    auto ad = LoadAd();
    // Checked before the show: the parts are registered when the ad is taken, and the order is the
    // one the game asks in.
    EXPECT_EQ(ad->registered,
              (std::vector<std::string>{"CallToAction", "Icon", "AdChoices", "Images", "Body", "Headline"}));
    ShowFromHost();
    ASSERT_TRUE(played.game.Shown(view));
    EXPECT_EQ(played.game.TextOf(CardPart("NativeAdTitle")), ad->headline);
    EXPECT_EQ(played.game.TextOf(CardPart("NativeAdSocialContext")), ad->body);
    EXPECT_EQ(played.game.TextOf(CardPart("NativeAdCallToActionBtn")), ad->callToAction);
    EXPECT_EQ(played.game.TextOf(Part("CloseBtn")), "CLOSE");
    EXPECT_EQ(adView().nativeAdIcon->picture, ad->iconTexture);
    // The ad hands over a list of images, and the view is expected to show the first.
    EXPECT_EQ(adView().nativeAdImage->picture, ad->images.front());
    EXPECT_TRUE(played.game.Shown(CardPart("NativeAdIcon")));
    EXPECT_TRUE(played.game.Shown(Part("AdChoices")));

    EXPECT_EQ(ad->impressions, 1);
    EXPECT_EQ(Events("ftu1_step_3_interstitial_imp"), 1) << "a first-entry event, sent once";
    // The scripted ad pays its 1200 from RecordImpression, so one impression must reach the host
    // as one call with the amount unchanged.
    auto revenue = played.host.CallsTo("AddRevenueFromAds");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(std::get<int64_t>(revenue[0].args.at(0)), 1200);

    // The host may retitle the shown ad.
    played.host.Send("SetNativeAdTitle", "Big Sale");
    played.host.Send("SetNativeAdCallToActionTitle", "Install");
    played.game.Frame();
    EXPECT_EQ(played.game.TextOf(CardPart("NativeAdTitle")), "Big Sale");
    EXPECT_EQ(played.game.TextOf(CardPart("NativeAdCallToActionBtn")), "Install");
}

TEST_F(NativeAdsTest, AnAdWithoutAnIconHidesTheIcon) {
    auto ad = std::make_shared<ScriptedAd>();
    // Must be cleared before LoadAd, whose frame is when the game takes the ad's assets.
    ad->iconTexture = nullptr;
    LoadAd(ad);
    ShowFromHost();
    ASSERT_TRUE(played.game.Shown(view));
    EXPECT_FALSE(played.game.Shown(CardPart("NativeAdIcon")));
    EXPECT_TRUE(played.game.Shown(CardPart("NativeAdTitle")));
}

TEST_F(NativeAdsTest, APressAndReleaseOnTheSamePartOfTheAdIsAClick) {
    struct Case {
        const char* from;
        const char* to;
        bool click;
    };
    // Each of the five card parts is pressed on its own. The last two rows are the presses that
    // must not count: one that ends on another part, and one outside the card.
    const Case cases[] = {
        {"Card/NativeAdCallToActionBtn", "Card/NativeAdCallToActionBtn", true},
        {"Card/NativeAdImage", "Card/NativeAdImage", true},
        {"Card/NativeAdIcon", "Card/NativeAdIcon", true},
        {"Card/NativeAdTitle", "Card/NativeAdTitle", true},
        {"Card/NativeAdSocialContext", "Card/NativeAdSocialContext", true},
        {"Card/NativeAdIcon", "Card/NativeAdTitle", false},  // slid off
        {"AdChoices", "AdChoices", false},                   // the marker's place, over the background
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        // Each case has its own ad, so its clicks are compared with 0 or 1 outright, while the
        // host's calls add up over the cases.
        auto ad = LoadAd();
        ShowFromHost();
        ASSERT_TRUE(played.game.Shown(view));
        const size_t clicked = Calls("NativeInterstitialClicked");
        PressAndRelease(Part(c.from), Part(c.to));
        EXPECT_EQ(ad->clicks, c.click ? 1 : 0);
        // The ad gets its click at once, but the host is told and the view closes only when the
        // delay is over. With 0.1 s left neither has happened; 0.1 s past it both have.
        played.game.Advance(NativeInterstitialAdController::clickCloseSeconds - 0.1);
        EXPECT_TRUE(played.game.Shown(view)) << "closed before the delay";
        EXPECT_EQ(Calls("NativeInterstitialClicked"), clicked);
        played.game.Advance(0.2);
        EXPECT_EQ(Calls("NativeInterstitialClicked"), clicked + (c.click ? 1 : 0));
        EXPECT_EQ(played.game.Shown(view), !c.click);
        if (c.click) {
            // Stays at 1 however many cases have clicked, since the event is sent for the first
            // click only.
            EXPECT_EQ(Events("ftu1_step_3_interstitial_click"), 1);
        }
        // A case without a click leaves the view open. It has to be closed here, or no next load
        // would start for the following case.
        if (played.game.Shown(view)) played.game.Click(Part("CloseBtn"));
        played.game.Advance(NativeAdsManager::nextAdSeconds + 0.1);
    }
}

TEST_F(NativeAdsTest, EveryWayOfClosingTellsTheHostAndLoadsTheNextAdFiveSecondsLater) {
    struct Case {
        const char* name;
        // A plain function pointer, which a lambda can become only without captures, so the
        // fixture comes in as an argument.
        void (*close)(NativeAdsTest&);
    };
    const Case cases[] = {
        {"close button", [](NativeAdsTest& t) { t.played.game.Click(Part("CloseBtn")); }},
        {"back key",
         [](NativeAdsTest& t) {
             t.played.game.engine().input().BackKey();
             t.played.game.Frame();
         }},
        {"host",
         [](NativeAdsTest& t) {
             t.played.host.Send("CloseNativeAdInFront");
             t.played.game.Frame();
         }},
        {"click", [](NativeAdsTest& t) {
             t.PressAndRelease(CardPart("NativeAdCallToActionBtn"), CardPart("NativeAdCallToActionBtn"));
             // A click closes the view only after its delay, so this way waits it out. The checks
             // below can then treat all four ways alike.
             t.played.game.Advance(NativeInterstitialAdController::clickCloseSeconds + 0.05);
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ad = LoadAd();
        ShowFromHost();
        ASSERT_TRUE(played.game.Shown(view));
        const size_t closed = Calls("NativeInterstitialClosed");
        const size_t requests = network.requests.size();
        c.close(*this);
        EXPECT_FALSE(played.game.Shown(view));
        EXPECT_EQ(Calls("NativeInterstitialClosed"), closed + 1);
        EXPECT_FALSE(LastReadiness());
        // After a click up to 0.05 s of the wait may already be gone. That makes at most 4.85 s
        // here, still short of five, and at least 5.1 s after the next step.
        played.game.Advance(NativeAdsManager::nextAdSeconds - 0.2);
        EXPECT_EQ(network.requests.size(), requests);
        played.game.Advance(0.3);
        ASSERT_EQ(network.requests.size(), requests + 1);
        EXPECT_TRUE(ad->destroyed) << "the shown ad is let go when the next is asked for";
        EXPECT_TRUE(played.game.Shown("Screens/MainMenu")) << "play goes on under the closed view";
    }
}

TEST_F(NativeAdsTest, AnAdTheNetworkWillNotRegisterIsNeverReadyAndAnotherIsLoaded) {
    auto ad = std::make_shared<ScriptedAd>();
    ad->refused = {"AdChoices"};
    LoadAd(ad);
    // Registration stops at the first refusal: the refused part is the last one asked for, and the
    // images, body and headline are not tried.
    EXPECT_EQ(ad->registered, (std::vector<std::string>{"CallToAction", "Icon", "AdChoices"}));
    EXPECT_FALSE(LastReadiness());
    ShowFromHost();
    EXPECT_FALSE(played.game.Shown(view));
    // A refused ad is followed by a new load after the same wait as a failed one.
    played.game.Advance(NativeAdsManager::retrySeconds + 0.1);
    EXPECT_EQ(network.requests.size(), 2u);
    LoadAd();
    EXPECT_TRUE(LastReadiness());
}

}  // namespace
