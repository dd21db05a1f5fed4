#include "ads/VideoController.h"

#include <spdlog/spdlog.h>

#include <cctype>
#include <chrono>

#include "ads/InterstitialController.h"
#include "economy/AndroidHintTestDialog3InRow.h"
#include "economy/AndroidHintTestDialog5InRow.h"
#include "economy/AndroidHintTestNotEnoughLivesDialog.h"
#include "economy/ShopScreenController.h"
#include "economy/WheelOfFortuneScreenController.h"
#include "foundation/CommunicationController.h"
#include "foundation/DateTimeUtils.h"
#include "foundation/EventLogger.h"
#include "foundation/OtherUtils.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/store/Store.h"
#include "quiz/Hint_Skip_AskFriendController.h"

VideoController* VideoController::videoController = nullptr;
bool VideoController::VideoAdsAreReady = false;
VideoController::VideoLocationType VideoController::lastVideoLocationInvokeType =
    VideoController::VideoLocationType::HINT_VIDEO;
int32_t VideoController::timeForFirebaseEvent = 259200000;
const std::string VideoController::FIRST_ENTRY_TIME = "FIRST_ENTRY_TIME";
const std::string VideoController::NUMBER_OF_WATCHED_VIDEOS = "NUMBER_OF_WATCHED_VIDEOS";

void VideoController::ResetStaticState() {
    VideoAdsAreReady = false;
    lastVideoLocationInvokeType = VideoLocationType::HINT_VIDEO;
    timeForFirebaseEvent = 259200000;
}

namespace {

const bool resetRegistered = engine::ProcessState::AddReset(&VideoController::ResetStaticState);

using Location = VideoController::VideoLocationType;

struct VideoPoint {
    Location location;
    const char* name;
    const char* requestEvent;  // nullptr: none
    const char* rewardEvent;   // nullptr: none
    void (*reward)();          // nullptr: no screen of the game pays it
};

// Hands a watched video's reward to the dialog that offered it.
template <class Dialog>
void Rewarded(const char* point, Dialog* dialog) {
    if (dialog)
        dialog->RewardUserForWatchedVideo();
    else
        spdlog::warn("{} video watched with no dialog to reward", point);
}

// Every video point, by its value: its events and what a video watched to the end gives.
const VideoPoint points[] = {
    {Location::HINT_VIDEO, "HINT_VIDEO", "video_hint_clicked", "video_hint_completed",
     [] { Hint_Skip_AskFriendController::ApplyHint(); }},
    {Location::SHOP_VIDEO, "SHOP_VIDEO", "video_shop_clicked", "video_shop_completed",
     [] { Rewarded("shop", ShopScreenController::shopScreenController); }},
    {Location::DLG_NOMORE_LIV, "DLG_NOMORE_LIV", nullptr, nullptr, nullptr},
    {Location::WHEEL_OF_FORTUNE, "WHEEL_OF_FORTUNE", "video_wheel_of_fortune_clicked",
     "video_wheel_of_fortune_completed",
     [] { Rewarded("wheel of fortune", WheelOfFortuneScreenController::wheelOfFortuneScreenController); }},
    {Location::THREE_IN_ROW, "THREE_IN_ROW", "video_three_in_row_clicked", "video_three_in_row_completed",
     [] { Rewarded("three in a row", AndroidHintTestDialog3InRow::androidHintTestDialog3InRow); }},
    {Location::FIVE_IN_ROW, "FIVE_IN_ROW", "video_five_in_row_clicked", "video_five_in_row_completed",
     [] { Rewarded("five in a row", AndroidHintTestDialog5InRow::androidHintTestDialog5InRow); }},
    {Location::DLG_NOMORE_LIV_FB_TEST, "DLG_NOMORE_LIV_FB_TEST", "video_dialog_no_more_lives_fb_test_clicked",
     "video_dialog_no_more_lives_fb_test_completed",
     [] {
         Rewarded("out of lives", AndroidHintTestNotEnoughLivesDialog::androidHintTestNotEnoughLivesDialog);
     }},
};

const VideoPoint& Point(Location location) {
    return points[static_cast<int>(location)];
}

void LogEvent(EventLogger::EVENT_TYPE channel, const std::string& name) {
    if (auto* logger = EventLogger::eventLogger)
        logger->LogEvent(channel, name);
    else
        spdlog::warn("no event logger for {}", name);
}

}  // namespace

void VideoController::Awake() {
    videoController = this;
    if (!engine::Engine::Get().store().HasKey(FIRST_ENTRY_TIME))
        DateTimeUtils::StoreDateTimeInPlayerPrefs(FIRST_ENTRY_TIME, DateTimeUtils::Now());
}

void VideoController::OnDestroy() {
    if (videoController == this) videoController = nullptr;
}

bool VideoController::AreVideoAdsReady() {
    if (auto* bridge = CommunicationController::communicationController)
        bridge->CheckVideoAds();
    else
        spdlog::warn("no host bridge to check for videos");
    return VideoAdsAreReady && OtherUtils::IsOnline();
}

void VideoController::PlayVideoAds(VideoLocationType videoLocationType) {
    lastVideoLocationInvokeType = videoLocationType;
    if (const char* event = Point(videoLocationType).requestEvent)
        LogEvent(EventLogger::EVENT_TYPE::FLURRY_EVENT, event);
    if (auto* bridge = CommunicationController::communicationController)
        bridge->PlayVideoAds(ReturnVideoLocationTypeToString(videoLocationType));
    else
        spdlog::warn("no host bridge to play a video");
}

void VideoController::VideoAdFinished(bool watched) {
    // A video counts as an ad for the interstitial time rule, watched or not.
    if (auto* interstitials = InterstitialController::interstitialController)
        interstitials->timeWhenLastInterstitialWasClosed = DateTimeUtils::Now();
    if (!watched) return;

    // The count of watched videos and the reward are one save.
    const engine::Store::SavesHeld oneSave(engine::Engine::Get().store());
    if (IsEventNeeded()) {
        engine::Store& store = engine::Engine::Get().store();
        numberOfWatchedVideo = store.GetInt(NUMBER_OF_WATCHED_VIDEOS, 0) + 1;
        store.SetInt(NUMBER_OF_WATCHED_VIDEOS, numberOfWatchedVideo);
        store.Save();
        LogEventToFirebase();
    }

    const VideoPoint& point = Point(lastVideoLocationInvokeType);
    if (point.reward)
        point.reward();
    else
        spdlog::info("video point {} has no reward here", point.name);
    if (point.rewardEvent) LogEvent(EventLogger::EVENT_TYPE::FLURRY_EVENT, point.rewardEvent);
}

bool VideoController::IsEventNeeded() {
    if (engine::Engine::Get().store().GetInt(PlayerPrefsKeys::FIRST_ENTRY_IN_APP, 0) != 1) return false;
    const DateTimeResult firstEntry = DateTimeUtils::GetDateTimeFromPlayerPrefs(FIRST_ENTRY_TIME);
    return DateTimeUtils::Now() - firstEntry.dateTime <
           std::chrono::milliseconds(timeForFirebaseEvent - 1000);
}

void VideoController::LogEventToFirebase() {
    if (numberOfWatchedVideo == 10 || numberOfWatchedVideo == 15 || numberOfWatchedVideo == 20)
        LogEvent(EventLogger::EVENT_TYPE::FIREBASE_EVENT,
                 "rw_watched_" + std::to_string(numberOfWatchedVideo) + "_under_3_days");
}

std::string VideoController::ReturnVideoLocationTypeToString(VideoLocationType location) {
    std::string text = Point(location).name;
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
