/*
 * Plays the host's side of the video flow against VideoController: the tests ask for a video, read
 * the calls the scripted host recorded, and deliver the messages a host would send back. The
 * finish message carries only true or false, so the controller matches it to the point it kept
 * from the latest request. That is why a test requests a video before it delivers VideoAdFinished,
 * and clears the recorded calls in between when it wants the finish events alone. Other tests
 * cover the readiness answer, the stored count of watched videos and the restart of the
 * interstitial time rule.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "AdsScene.h"
#include "foundation/CommunicationController.h"
#include "foundation/DateTimeUtils.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/Store.h"

namespace {

using V = VideoController;
using Point = V::VideoLocationType;
using std::chrono::hours;
using std::chrono::seconds;

// ---- the points ----

struct PointCase {
    // Becomes the suffix of the test's name in GoogleTest, so it must be unique within the suite
    // and hold no spaces or punctuation.
    const char* name;
    Point point;
    const char* hostText;
    // Both event lists are compared whole and in order, so an extra event fails a case just as a
    // missing one does. An empty list means the point reports nothing at that step.
    std::vector<std::string> requestEvents;
    std::vector<std::string> rewardEvents;
};

class VideoPoints : public ::testing::TestWithParam<PointCase> {};

// Each point runs twice, each time in a fresh scene, so the events of the watched run cannot show
// up in the unwatched one.
TEST_P(VideoPoints, ARequestNamesThePointAndOnlyAWatchedVideoSendsTheRewardEvent) {
    const PointCase& c = GetParam();
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "not watched");
        AdsScene scene;
        scene.videos().PlayVideoAds(c.point);
        // Has to be an ASSERT, because the next line indexes the first recorded call.
        ASSERT_EQ(scene.host.CallsTo("PlayVideoAds").size(), 1u);
        EXPECT_EQ(std::get<std::string>(scene.host.CallsTo("PlayVideoAds")[0].args.at(0)), c.hostText);
        EXPECT_EQ(scene.FlurryEvents(), c.requestEvents);
        EXPECT_EQ(V::ReturnVideoLocationTypeToString(c.point), c.hostText);

        // Drops the request's events; without this the check after the finish would see the
        // clicked event as well as the completed one.
        scene.host.ClearCalls();
        scene.Deliver("VideoAdFinished", watched ? "true" : "false");
        // The empty vector is spelled out because both branches of the conditional need one common
        // type.
        EXPECT_EQ(scene.FlurryEvents(), watched ? c.rewardEvents : std::vector<std::string>{});
    }
}

// The old out-of-lives point has a host text but two empty lists: its request still reaches the
// host, while neither the request nor a watched video sends an event.
INSTANTIATE_TEST_SUITE_P(
    Videos, VideoPoints,
    ::testing::Values(
        PointCase{"Hint", Point::HINT_VIDEO, "hint_video", {"video_hint_clicked"}, {"video_hint_completed"}},
        PointCase{"Shop", Point::SHOP_VIDEO, "shop_video", {"video_shop_clicked"}, {"video_shop_completed"}},
        PointCase{"OldOutOfLives", Point::DLG_NOMORE_LIV, "dlg_nomore_liv", {}, {}},
        PointCase{"Wheel",
                  Point::WHEEL_OF_FORTUNE,
                  "wheel_of_fortune",
                  {"video_wheel_of_fortune_clicked"},
                  {"video_wheel_of_fortune_completed"}},
        PointCase{"ThreeInARow",
                  Point::THREE_IN_ROW,
                  "three_in_row",
                  {"video_three_in_row_clicked"},
                  {"video_three_in_row_completed"}},
        PointCase{"FiveInARow",
                  Point::FIVE_IN_ROW,
                  "five_in_row",
                  {"video_five_in_row_clicked"},
                  {"video_five_in_row_completed"}},
        PointCase{"OutOfLives",
                  Point::DLG_NOMORE_LIV_FB_TEST,
                  "dlg_nomore_liv_fb_test",
                  {"video_dialog_no_more_lives_fb_test_clicked"},
                  {"video_dialog_no_more_lives_fb_test_completed"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two requests go out before one finish arrives. The reward must follow the second, so the wheel's
// completed event is expected alone, with none for the shop.
TEST(Videos, TheRewardGoesToTheLatestRequestsPoint) {
    AdsScene scene;
    scene.videos().PlayVideoAds(Point::SHOP_VIDEO);
    scene.videos().PlayVideoAds(Point::WHEEL_OF_FORTUNE);
    scene.host.ClearCalls();
    scene.Deliver("VideoAdFinished", "true");
    EXPECT_EQ(scene.FlurryEvents(), std::vector<std::string>{"video_wheel_of_fortune_completed"});
    EXPECT_EQ(V::lastVideoLocationInvokeType, Point::WHEEL_OF_FORTUNE);
}

TEST(Videos, OnlyAHintVideoPausesTheQuestionWhenPlaybackStarts) {
    for (Point point : {Point::HINT_VIDEO, Point::SHOP_VIDEO}) {
        AdsScene scene;
        int paused = 0;
        // The link is replaced after the scene is built and counts calls in a local variable, so
        // both points start again from zero.
        CommunicationController::links.pauseActiveQuestion = [&paused] { ++paused; };
        scene.videos().PlayVideoAds(point);
        scene.Deliver("VideoPlayBackStared");
        EXPECT_EQ(paused, point == Point::HINT_VIDEO ? 1 : 0);
    }
}

// ---- whether a video can be offered ----

struct ReadyCase {
    const char* name;
    // A plain C string so that nullptr can stand apart from "false": the first leaves the
    // controller without an answer, the second gives it a negative one.
    const char* hostAnswer;  // nullptr: the host never answers a check
    engine::NetworkReachability network;
    bool ready;
};

class VideoReady : public ::testing::TestWithParam<ReadyCase> {};

// Readiness is asked for twice with a frame between. The first call can only start a check; the
// second reports the answer that came in meanwhile, combined with the network state.
TEST_P(VideoReady, YieldsTheHostsLastAnswerWhileOnline) {
    const ReadyCase& c = GetParam();
    AdsScene scene;
    if (c.hostAnswer)
        scene.host.OnCall("CheckVideoAds",
                          [answer = std::string(c.hostAnswer)](ScriptedHost& h, const engine::HostArgs&) {
                              // Sent from inside the controller's own call, yet the answer takes
                              // effect only once a frame has run, which is why the first readiness
                              // check still expects false.
                              h.Send("VideoAdsChecked", answer);
                              return std::optional<engine::HostValue>{};
                          });
    scene.game.device().reachability = c.network;
    EXPECT_FALSE(scene.videos().AreVideoAdsReady()) << "the first check has no answer yet";
    scene.game.Frame();
    EXPECT_EQ(scene.videos().AreVideoAdsReady(), c.ready);
    // Holds for the offline case too: being offline makes the result false but does not spare the
    // host the question.
    EXPECT_EQ(scene.host.CallsTo("CheckVideoAds").size(), 2u) << "every call asks the host again";
}

INSTANTIATE_TEST_SUITE_P(
    Videos, VideoReady,
    ::testing::Values(
        ReadyCase{"Ready", "true", engine::NetworkReachability::ReachableViaLocalAreaNetwork, true},
        ReadyCase{"ReadyButOffline", "true", engine::NetworkReachability::NotReachable, false},
        ReadyCase{"NotReady", "false", engine::NetworkReachability::ReachableViaLocalAreaNetwork, false},
        ReadyCase{"NeverAnswered", nullptr, engine::NetworkReachability::ReachableViaLocalAreaNetwork,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the count of videos watched in the first three days ----

struct CountCase {
    const char* name;
    // With 1 the video is counted; with 0 the count stays as it was, even inside the time window.
    int firstEntryInApp;
    int watchedBefore;
    // How far back the first entry is placed, measured from the moment the test runs.
    std::chrono::seconds sinceFirstEntry;
    int watchedAfter;
    std::vector<std::string> events;
};

class WatchedVideos : public ::testing::TestWithParam<CountCase> {};

TEST_P(WatchedVideos, AreCountedInTheFirstThreeDaysWithAnEventAtTenFifteenAndTwenty) {
    const CountCase& c = GetParam();
    AdsScene scene;
    engine::Store& store = scene.game.engine().store();
    // The three values are stored after the scene is built, because building it already writes a
    // first entry time of now, which the case has to overwrite.
    store.SetInt(PlayerPrefsKeys::FIRST_ENTRY_IN_APP, c.firstEntryInApp);
    store.SetInt(V::NUMBER_OF_WATCHED_VIDEOS, c.watchedBefore);
    DateTimeUtils::StoreDateTimeInPlayerPrefs(V::FIRST_ENTRY_TIME, DateTimeUtils::Now() - c.sinceFirstEntry);
    scene.videos().PlayVideoAds(Point::SHOP_VIDEO);
    scene.host.ClearCalls();
    scene.Deliver("VideoAdFinished", "true");
    EXPECT_EQ(scene.FirebaseEvents(), c.events);
    EXPECT_EQ(store.GetInt(V::NUMBER_OF_WATCHED_VIDEOS), c.watchedAfter);
    // A changed but unsaved value would leave the store dirty, so this tells a saved count from
    // one held only in memory.
    EXPECT_EQ(store.DirtyCount(), 0u) << "the count is saved";
}

// The window is 3 x 86400 = 259200 seconds and its end is exclusive: at 259200 the count stays 9.
// The case just inside uses 259198, leaving two seconds for the clock to move on while the test
// runs. Events need an exact hit: 9 + 1 = 10 sends one, 10 + 1 = 11 sends none.
INSTANTIATE_TEST_SUITE_P(
    Videos, WatchedVideos,
    ::testing::Values(CountCase{"Tenth", 1, 9, hours(1), 10, {"rw_watched_10_under_3_days"}},
                      CountCase{"Eleventh", 1, 10, hours(1), 11, {}},
                      CountCase{"Fifteenth", 1, 14, hours(30), 15, {"rw_watched_15_under_3_days"}},
                      CountCase{"Twentieth", 1, 19, hours(71), 20, {"rw_watched_20_under_3_days"}},
                      CountCase{"TwentyFirst", 1, 20, hours(1), 21, {}},
                      CountCase{"First", 1, 0, seconds(0), 1, {}},
                      CountCase{"NotTheFirstEntryInApp", 0, 9, hours(1), 9, {}},
                      CountCase{
                          "LastSecondOfTheWindow", 1, 9, seconds(259198), 10, {"rw_watched_10_under_3_days"}},
                      CountCase{"AfterThreeDays", 1, 9, seconds(259200), 9, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Videos, TheFirstEntryTimeIsWrittenOnceAndKept) {
    AdsScene scene;
    // Building the scene has already stored the time; the five seconds allow for a slow run.
    EXPECT_LT(DateTimeUtils::Now() - DateTimeUtils::GetDateTimeFromPlayerPrefs(V::FIRST_ENTRY_TIME).dateTime,
              seconds(5));
    const DateTime longAgo = DateTimeUtils::Now() - hours(100);
    DateTimeUtils::StoreDateTimeInPlayerPrefs(V::FIRST_ENTRY_TIME, longAgo);
    // A second controller starts while a time is already stored. If it wrote unconditionally, the
    // value from 100 hours ago would be replaced by now.
    scene.game.Find("Services")->AddChild("Again").AddComponent<VideoController>();
    EXPECT_EQ(DateTimeUtils::GetDateTimeFromPlayerPrefs(V::FIRST_ENTRY_TIME).dateTime, longAgo);
}

// ---- a video counts as an ad for the interstitial time rule ----

class VideoEnd : public ::testing::TestWithParam<bool> {};

TEST_P(VideoEnd, RestartsTheInterstitialTimeRuleWatchedOrNot) {
    AdsScene scene;
    scene.HostValues(90, 0, 90, 0);
    // Puts the last close 100 seconds back, so the check for under five seconds passes only if the
    // end of the video rewrote the time.
    scene.ads().timeWhenLastInterstitialWasClosed = DateTimeUtils::Now() - seconds(100);
    scene.videos().PlayVideoAds(Point::SHOP_VIDEO);
    scene.Deliver("VideoAdFinished", GetParam() ? "true" : "false");
    EXPECT_LT(DateTimeUtils::Now() - scene.ads().timeWhenLastInterstitialWasClosed, seconds(5));
    // Asks for an interstitial right after the video; the restarted rule must keep the request
    // from reaching the ad side at all.
    InterstitialController::ShowInterstitial(
        InterstitialController::InterstitialLocationType::FUN_FACT_CONTINUE);
    EXPECT_TRUE(scene.AdsAsked().empty()) << "the fun fact goes on without an ad";
}

INSTANTIATE_TEST_SUITE_P(Videos, VideoEnd, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Watched" : "NotWatched"; });

}  // namespace
