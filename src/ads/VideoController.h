#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

// Rewarded videos: whether one can be offered, starting one for a point, and the reward of the
// point of the latest request when the host reports a video watched to the end.
class VideoController : public engine::Component {
public:
    enum class VideoLocationType {
        HINT_VIDEO = 0,
        SHOP_VIDEO = 1,
        DLG_NOMORE_LIV = 2,
        WHEEL_OF_FORTUNE = 3,
        THREE_IN_ROW = 4,
        FIVE_IN_ROW = 5,
        DLG_NOMORE_LIV_FB_TEST = 6,
    };

    static VideoController* videoController;
    // The host's last answer to a video check.
    static bool VideoAdsAreReady;
    // The point of the latest request; the reward goes there.
    static VideoLocationType lastVideoLocationInvokeType;
    // The window after the first start in which watched videos are counted, in ms.
    static int32_t timeForFirebaseEvent;
    static const std::string FIRST_ENTRY_TIME;
    static const std::string NUMBER_OF_WATCHED_VIDEOS;
    // Puts the static fields back to their first values.
    static void ResetStaticState();

    int32_t numberOfWatchedVideo = 0;

    void Awake() override;
    void OnDestroy() override;

    // Asks the host to check for videos and yields the previous answer, if the device is online.
    bool AreVideoAdsReady();
    void PlayVideoAds(VideoLocationType videoLocationType);
    void VideoAdFinished(bool watched);
    static std::string ReturnVideoLocationTypeToString(VideoLocationType location);

private:
    bool IsEventNeeded();
    void LogEventToFirebase();
};
