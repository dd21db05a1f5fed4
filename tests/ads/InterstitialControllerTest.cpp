/*
 * Checks when the interstitial controller asks the host for an ad, and that each request leads to
 * one continuation. A test builds an AdsScene, calls ShowInterstitial, then delivers the host's
 * answers or lets game time pass, and reads the requests, the cover and entryContinued. The
 * fun-fact point serves for the pacing rules, since it asks only when an ad is due. The entry
 * point serves for the rest: it asks without any host values, and its continuation is the one the
 * scene counts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "AdsScene.h"
#include "foundation/CommunicationController.h"
#include "foundation/DateTimeUtils.h"
#include "platform/store/Store.h"
#include "questions/QuestionsController.h"

namespace {

using Location = AdsScene::Location;
using std::chrono::minutes;
using std::chrono::seconds;

// ---- the fun-fact point's pacing ----

struct HostValues {
    // The first pair applies before the break question, the second after it. Times are in seconds,
    // numbers count continues. In the table one of each pair is zero and the other sets the rule:
    // 90, 0 paces by time, 0, 3 by count.
    int before, beforeNumber, after, afterNumber;
};

// The table fills these fields by position, so a new field belongs at the end, with a default, or
// each row has to change.
struct PacingCase {
    const char* name;
    std::optional<HostValues> host;  // none: the host never sent them
    bool afterBreak = false;
    std::optional<seconds> sinceLastAd;  // none: as at creation
    int continues = 1;
    std::vector<int> adsAt;  // the continues that ask for an ad
    // Continues are numbered from 1, so 0 means that no video is watched.
    int watchedBefore = 0;   // a video watched to the end just before this continue
    // The shortest time the controller must hold after the last continue, in milliseconds.
    int32_t minTimeBetweenAdsMS = 0;
};

class Pacing : public ::testing::TestWithParam<PacingCase> {};

// Plays a row's continues one by one and notes the numbers of those that reached the host.
TEST_P(Pacing, AsksForAnAdOnlyOnTheDueContinues) {
    const PacingCase& c = GetParam();
    AdsScene scene;
    if (c.host) scene.HostValues(c.host->before, c.host->beforeNumber, c.host->after, c.host->afterNumber);
    // Sets the stored switch directly, in place of playing up to the break question.
    if (c.afterBreak)
        scene.game.engine().store().SetInt(QuestionsController::USE_AFTER_BREAK_QUESTION_VALUES_KEY, 1);
    // Moves the last closing into the past instead of letting the time go by; without a value the
    // controller keeps the time it was created with.
    if (c.sinceLastAd) scene.ads().timeWhenLastInterstitialWasClosed = DateTimeUtils::Now() - *c.sinceLastAd;

    std::vector<int> adsAt;
    for (int i = 1; i <= c.continues; ++i) {
        if (i == c.watchedBefore) scene.Deliver("VideoAdFinished", "true");
        // The request reaches the host within the call, so comparing the count before and after
        // tells whether this continue asked.
        const auto asked = scene.AdsAsked().size();
        InterstitialController::ShowInterstitial(Location::FUN_FACT_CONTINUE);
        if (scene.AdsAsked().size() > asked) {
            adsAt.push_back(i);
            // Without an answer the request would stay pending and the next due continue would be
            // dropped as a repeat: the row with ads at 3, 6 and 9 would stop at 3.
            scene.Deliver("InterstitialNoFill");  // the point is free again
        }
    }
    EXPECT_EQ(adsAt, c.adsAt);
    // Each continue is counted, whether it asked for an ad or not.
    EXPECT_EQ(scene.ads().countQuestionInterstitial, c.continues);
    EXPECT_EQ(scene.ads().minTimeBetweenAdsMS, c.minTimeBetweenAdsMS);
    // A watched video is used up by the ad it replaces. Delivered before continue 3 of the
    // every-third rule, it takes the ad due there, and the one at 6 is asked for again.
    EXPECT_FALSE(CommunicationController::communicationController->videoWatched);
    for (const std::string& text : scene.AdsAsked()) EXPECT_EQ(text, "fun_fact_continue");
}

// Times under a minute are raised to one: with 30 from the host, 45 seconds since the last ad are
// too few and 61 are enough. The count rule does not wait for that minute, as the row with 0
// seconds since the last ad still asks at 3, 6 and 9. With no host values the time is 1000
// minutes, which is 60000000 milliseconds. The break rows send different pairs, so using the wrong
// one shows: 0, 5 gives an ad at 5, and 0, 2 gives ads at 2 and 4.
INSTANTIATE_TEST_SUITE_P(
    Interstitials, Pacing,
    ::testing::Values(
        PacingCase{"Time90After70s", HostValues{90, 0, 60, 0}, false, seconds(70), 1, {}, 0, 90000},
        PacingCase{"Time90After95s", HostValues{90, 0, 60, 0}, false, seconds(95), 1, {1}, 0, 90000},
        PacingCase{"Time30IsRaisedToAMinute", HostValues{30, 0, 30, 0}, false, seconds(45), 1, {}, 0, 60000},
        PacingCase{"Time30AfterAMinute", HostValues{30, 0, 30, 0}, false, seconds(61), 1, {1}, 0, 60000},
        PacingCase{"EveryThirdContinue", HostValues{0, 3, 0, 3}, false, seconds(0), 9, {3, 6, 9}, 0, 60000},
        PacingCase{"AWatchedVideoReplacesTheNextCountedAd",
                   HostValues{0, 3, 0, 3},
                   false,
                   std::nullopt,
                   6,
                   {6},
                   3,
                   60000},
        PacingCase{
            "NoHostValuesMeansAThousandMinutes", std::nullopt, false, std::nullopt, 3, {}, 0, 60000000},
        PacingCase{"NoHostValuesAfterAThousandMinutes",
                   std::nullopt,
                   false,
                   minutes(1000) + seconds(1),
                   1,
                   {1},
                   0,
                   60000000},
        PacingCase{"BeforeTheBreakQuestion", HostValues{0, 5, 0, 2}, false, std::nullopt, 5, {5}, 0, 60000},
        PacingCase{"AfterTheBreakQuestion", HostValues{0, 5, 0, 2}, true, std::nullopt, 5, {2, 4}, 0, 60000},
        PacingCase{
            "AfterTheBreakTheAfterTimeRules", HostValues{0, 5, 90, 0}, true, seconds(95), 1, {1}, 0, 90000}),
    [](const auto& info) { return std::string(info.param.name); });

// With a rule of 90 seconds and the last closing 100 seconds ago, the first request is due. The
// no-fill leaves that time alone, so the second is due too. Closing the second ad sets the time to
// now, and the third is held back.
TEST(Interstitials, TheClosingOfAnAdRestartsTheTimeRuleButANoFillDoesNot) {
    AdsScene scene;
    scene.HostValues(90, 0, 90, 0);
    scene.ads().timeWhenLastInterstitialWasClosed = DateTimeUtils::Now() - seconds(100);
    InterstitialController::ShowInterstitial(Location::FUN_FACT_CONTINUE);
    scene.Deliver("InterstitialNoFill");
    InterstitialController::ShowInterstitial(Location::FUN_FACT_CONTINUE);
    EXPECT_EQ(scene.AdsAsked().size(), 2u) << "a no-fill leaves the last closing where it was";
    scene.Deliver("InterstitialOpened", "true");
    scene.Deliver("InterstitialOpened", "false");
    InterstitialController::ShowInterstitial(Location::FUN_FACT_CONTINUE);
    EXPECT_EQ(scene.AdsAsked().size(), 2u) << "the ad just closed";
}

// ---- one continuation per request ----

TEST(Interstitials, TheSafetyTimeoutContinuesOnceAndALateAnswerDoesNothing) {
    AdsScene scene;
    InterstitialController::ShowInterstitial(Location::ENTRY_CONTINUE);
    EXPECT_EQ(scene.AdsAsked(), std::vector<std::string>{"entry_continue"});
    // 1.9 and then 0.2 more bracket the two-second timeout: nothing has happened before it, and
    // one continuation has run after it.
    scene.game.Advance(1.9);
    EXPECT_EQ(scene.entryContinued, 0);
    scene.game.Advance(0.2);
    EXPECT_EQ(scene.entryContinued, 1);
    EXPECT_FALSE(scene.CoverShown());

    const DateTime lastClosed = scene.ads().timeWhenLastInterstitialWasClosed;
    scene.game.Advance(1);
    // The request ended with the timeout, so none of these answers has anything left to continue.
    scene.Deliver("InterstitialOpened", "true");
    scene.Deliver("InterstitialOpened", "false");
    scene.Deliver("InterstitialNoFill");
    scene.game.Advance(5);
    EXPECT_EQ(scene.entryContinued, 1);
    // If a late closing moved this time, the time rule would hold back later ads for one that was
    // no longer being waited for.
    EXPECT_EQ(scene.ads().timeWhenLastInterstitialWasClosed, lastClosed)
        << "the late closing is not an ad's end";
}

TEST(Interstitials, ANoFillContinuesAtOnceAndTheTimeoutLaterDoesNothing) {
    AdsScene scene;
    InterstitialController::ShowInterstitial(Location::ENTRY_CONTINUE);
    scene.game.Advance(1);
    scene.Deliver("InterstitialNoFill");
    EXPECT_EQ(scene.entryContinued, 1);
    EXPECT_FALSE(scene.CoverShown());
    // Four seconds after the request, well past the point where its timeout would have run, the
    // count must still be one.
    scene.game.Advance(3);
    EXPECT_EQ(scene.entryContinued, 1);
}

TEST(Interstitials, AnOpenedAdContinuesWhenItClosesNotAtTheTimeout) {
    AdsScene scene;
    InterstitialController::ShowInterstitial(Location::ENTRY_CONTINUE);
    EXPECT_TRUE(scene.CoverShown());
    scene.Deliver("InterstitialOpened", "true");
    EXPECT_FALSE(scene.CoverShown()) << "the host's ad is on screen";
    // The opening ends the two-second timeout; from here the closing decides.
    scene.game.Advance(10);
    EXPECT_EQ(scene.entryContinued, 0);
    scene.Deliver("InterstitialOpened", "false");
    EXPECT_EQ(scene.entryContinued, 1);
    // The clock goes on between the closing and this check, so the time is compared with a margin
    // and not for equality.
    EXPECT_LT(DateTimeUtils::Now() - scene.ads().timeWhenLastInterstitialWasClosed, seconds(5));
}

TEST(Interstitials, ARepeatedPendingPointIsDroppedAndAllowedAgainAfterItsContinuation) {
    AdsScene scene;
    InterstitialController::ShowInterstitial(Location::ENTRY_CONTINUE);
    // The first request is unanswered, so this one neither reaches the host nor adds a second
    // continuation.
    InterstitialController::ShowInterstitial(Location::ENTRY_CONTINUE);
    EXPECT_EQ(scene.AdsAsked().size(), 1u);
    scene.Deliver("InterstitialNoFill");
    EXPECT_EQ(scene.entryContinued, 1);
    InterstitialController::ShowInterstitial(Location::ENTRY_CONTINUE);
    EXPECT_EQ(scene.AdsAsked().size(), 2u);
    // The new request has a timeout of its own, which brings the second continuation.
    scene.game.Advance(2.1);
    EXPECT_EQ(scene.entryContinued, 2);
}

// The entry ad is open when another point asks. The new request takes its place, and the next
// answer belongs to the new point alone.
TEST(Interstitials, AnotherPointReplacesTheOneLeftOpen) {
    AdsScene scene;
    InterstitialController::ShowInterstitial(Location::ENTRY_CONTINUE);
    scene.Deliver("InterstitialOpened", "true");
    InterstitialController::ShowInterstitial(Location::COLLECT_LIFE);
    EXPECT_EQ(scene.AdsAsked(), (std::vector<std::string>{"entry_continue", "collect_life"}));
    scene.Deliver("InterstitialNoFill");
    EXPECT_EQ(scene.entryContinued, 0) << "the bonus point's continuation ran, not the loader's";
    // The entry point asks again although its ad was never reported closed: being replaced has
    // freed it.
    InterstitialController::ShowInterstitial(Location::ENTRY_CONTINUE);
    EXPECT_EQ(scene.AdsAsked().size(), 3u);
}

struct CoverCase {
    const char* name;
    engine::NetworkReachability network;
    bool cover;
};

class Cover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(Cover, ShowsOnlyWhenOnlineWhileTheRequestGoesOutEitherWay) {
    AdsScene scene;
    // Set before the request, since the network's state decides whether the cover comes up.
    scene.game.device().reachability = GetParam().network;
    InterstitialController::ShowInterstitial(Location::ENTRY_CONTINUE);
    EXPECT_EQ(scene.CoverShown(), GetParam().cover);
    EXPECT_EQ(scene.AdsAsked().size(), 1u);
    // The timeout runs offline as well, so the player goes on even where no cover was shown.
    scene.game.Advance(2.1);
    EXPECT_FALSE(scene.CoverShown());
    EXPECT_EQ(scene.entryContinued, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Interstitials, Cover,
    ::testing::Values(CoverCase{"Wifi", engine::NetworkReachability::ReachableViaLocalAreaNetwork, true},
                      CoverCase{"Carrier", engine::NetworkReachability::ReachableViaCarrierDataNetwork, true},
                      CoverCase{"Offline", engine::NetworkReachability::NotReachable, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a host that opens an ad and never reports its end ----

struct FocusCase {
    // The two ways in which the game can lose the screen and get it back. They are plain function
    // pointers, so the lambdas in the table must not capture anything.
    const char* name;
    void (*leave)(engine::Engine&);
    void (*back)(engine::Engine&);
};

class OpenedNeverClosed : public ::testing::TestWithParam<FocusCase> {};

TEST_P(OpenedNeverClosed, ContinuesOnceAFewSecondsAfterTheGameHasItsFocusBack) {
    AdsScene scene;
    InterstitialController::ShowInterstitial(Location::ENTRY_CONTINUE);
    scene.Deliver("InterstitialOpened", "true");
    GetParam().leave(scene.game.engine());
    // Time away does not count: the wait starts only when the game is back.
    scene.game.Advance(20);
    EXPECT_EQ(scene.entryContinued, 0) << "the ad is still on screen";

    GetParam().back(scene.game.engine());
    // 2.9 and then 0.2 more bracket a wait of three seconds, measured from the return.
    scene.game.Advance(2.9);
    EXPECT_EQ(scene.entryContinued, 0);
    scene.game.Advance(0.2);
    EXPECT_EQ(scene.entryContinued, 1);

    // The continuation has run, so neither late answers nor another return may run it again.
    scene.Deliver("InterstitialOpened", "false");
    scene.Deliver("InterstitialNoFill");
    GetParam().back(scene.game.engine());
    scene.game.Advance(5);
    EXPECT_EQ(scene.entryContinued, 1);
    InterstitialController::ShowInterstitial(Location::ENTRY_CONTINUE);
    EXPECT_EQ(scene.AdsAsked().size(), 2u) << "the point is free again";
}

// The closing comes one second into the three-second wait. It continues at once, and the wait must
// then end without a continuation of its own.
TEST_P(OpenedNeverClosed, AClosingSoonAfterTheFocusReturnsContinuesOnlyOnce) {
    AdsScene scene;
    InterstitialController::ShowInterstitial(Location::ENTRY_CONTINUE);
    scene.Deliver("InterstitialOpened", "true");
    GetParam().leave(scene.game.engine());
    GetParam().back(scene.game.engine());
    scene.game.Advance(1);
    scene.Deliver("InterstitialOpened", "false");
    EXPECT_EQ(scene.entryContinued, 1);
    // Long enough for the rest of the wait to pass, had it not been called off.
    scene.game.Advance(5);
    EXPECT_EQ(scene.entryContinued, 1);
}

// The two signals have opposite senses: leaving is focus false but pause true.
INSTANTIATE_TEST_SUITE_P(
    Interstitials, OpenedNeverClosed,
    ::testing::Values(FocusCase{"Focus", [](engine::Engine& e) { e.SendApplicationFocus(false); },
                                [](engine::Engine& e) { e.SendApplicationFocus(true); }},
                      FocusCase{"Pause", [](engine::Engine& e) { e.SendApplicationPause(true); },
                                [](engine::Engine& e) { e.SendApplicationPause(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A return of the focus starts the three-second wait only for an opened ad. Here one comes while
// the request is unanswered and one after it has ended, and the no-fill's continuation must stay
// the only one.
TEST(Interstitials, TheFocusReturningWithoutAnOpenedAdChangesNothing) {
    AdsScene scene;
    InterstitialController::ShowInterstitial(Location::ENTRY_CONTINUE);
    scene.game.engine().SendApplicationFocus(true);
    scene.game.Advance(1);
    scene.Deliver("InterstitialNoFill");
    scene.game.engine().SendApplicationFocus(true);
    scene.game.Advance(5);
    EXPECT_EQ(scene.entryContinued, 1);
}

// The host receives these texts, so they are compared letter by letter, odd spellings included.
// Renaming a point in a way that changes its text fails here.
TEST(Interstitials, EveryPointNamesItselfToTheHostInLowerCase) {
    const std::vector<std::pair<Location, std::string>> names = {
        {Location::ENTRY_CONTINUE, "entry_continue"},
        {Location::FUN_FACT_CONTINUE, "fun_fact_continue"},
        {Location::COLLECT_LIFE, "collect_life"},
        {Location::COLLECT_LIFE_SHOP, "collect_life_shop"},
        {Location::COLLE_LIFE_DIALOG_NOMORE_LIFE, "colle_life_dialog_nomore_life"},
        {Location::COLLECT_LIFE_CERTIFICATE, "collect_life_certificate"},
        {Location::ANDROID_HINT_TEST_COLLECT_LIFE_DIALOG_NOMORE_LIFE,
         "android_hint_test_collect_life_dialog_nomore_life"},
    };
    for (const auto& [location, text] : names) EXPECT_EQ(InterstitialController::HostText(location), text);
}

}  // namespace
