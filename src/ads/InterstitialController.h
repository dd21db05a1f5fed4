#pragma once

#include <cstdint>
#include <string>

#include "foundation/DateTimeResult.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace engine {
class SceneObject;
}

// Full-screen interstitials at the game's ad points: decides whether the fun-fact point gets an
// ad, asks the host for it behind a black cover, and continues the interrupted action exactly
// once, whether the ad closes, the host has none, or the host does not answer in time.
class InterstitialController : public engine::Component {
public:
    enum class InterstitialLocationType {
        NOT_INITIALIZED = 0,
        ENTRY_CONTINUE = 1,
        FUN_FACT_CONTINUE = 2,
        COLLECT_LIFE = 3,
        COLLECT_LIFE_SHOP = 4,
        COLLE_LIFE_DIALOG_NOMORE_LIFE = 5,
        COLLECT_LIFE_CERTIFICATE = 6,
        ANDROID_HINT_TEST_COLLECT_LIFE_DIALOG_NOMORE_LIFE = 7,
    };

    static InterstitialController* interstitialController;

    int32_t minTimeBetweenAdsMS = 60000;
    int32_t questionNumberForShowingAd = 0;
    // Host values; the two times are whole seconds.
    int32_t minTimeBetweenAds_BeforeBreakQuestionMS = 60000;
    int32_t questionNumberForShowingAd_BeforeBreakQuestion = 0;
    int32_t minTimeBetweenAds_AfterBreakQuestionMS = 60000;
    int32_t questionNumberForShowingAd_AfterBreakQuestion = 0;
    bool timeBetweenAdsActive = true;
    // When the last interstitial or rewarded video was closed.
    DateTime timeWhenLastInterstitialWasClosed{};
    // Shown while the host prepares an ad; set when the start scene is built.
    engine::SceneObject* blackBackgroundForPreInterstitialState = nullptr;
    InterstitialLocationType lastInterstitialLocationInvokeType = InterstitialLocationType::NOT_INITIALIZED;
    int32_t countQuestionInterstitial = 0;
    bool skipIntersttitialFinishedProcedure = false;
    float safeSwitchIntersttitalCorutineTime = 2;
    // How long the cover stays at most.
    float blackBackgroundSeconds = 2;
    // After an "opened", once the game has its focus back: how long to wait for "closed" or
    // "no fill" before the pending point is continued anyway.
    float openedWithoutCloseTimeout = 3;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    // The request of an ad point. Without a controller the point goes on at once.
    static void ShowInterstitial(InterstitialLocationType location);
    void InterstitialOpened();
    void InterstitialClosed();
    void InterstitialNoFill();
    void SetTimeWhenLastAdIsClosed();
    void SetTimeBetweenAdsBeforeBreakQuestion(int32_t time);
    void SetQuestionNumberBeforeBreakQuestion(int32_t number);
    void SetTimeBetweenAdsAfterBreakQuestion(int32_t time);
    void SetQuestionNumberAfterBreakQuestion(int32_t number);

    // The fun-fact point's pacing: true when an ad is due. Counts the continue.
    bool IsFunFactAdDue();
    // What follows the ad of a point.
    static void InterstitialFinishedProcedure(InterstitialLocationType location);
    // The text the host receives for a point: its name in lower case.
    static std::string HostText(InterstitialLocationType location);

private:
    void Request(InterstitialLocationType location);
    void ActivateBlackBackground(bool activate);
    void StopSafeSwitch();
    // Runs the pending point's continuation and clears the point.
    void ContinuePending();
    void FocusReturned();
    engine::Routine SafeSwitch();
    engine::Routine HideBlackBackground();
    engine::Routine ContinueIfNeverClosed();

    engine::RoutineId safeSwitch_{};
    engine::RoutineId blackBackgroundHide_{};
    engine::RoutineId neverClosedCheck_{};
    bool adOpened_ = false;  // "opened" arrived for the pending point, neither "closed" nor "no fill" yet
};
