#pragma once

#include <string>

#include "platform/engine/Component.h"

// Full-screen interstitials at the game's ad points, each followed by its continuation.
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

    void Awake() override;
    void OnDestroy() override;

    // Asks for the ad of a point; the point's continuation runs when the ad is over or none is shown.
    static void ShowInterstitial(InterstitialLocationType location);
    // What follows the ad of a point.
    static void InterstitialFinishedProcedure(InterstitialLocationType location);
    // The text the host receives for a point: its name in lower case.
    static std::string HostText(InterstitialLocationType location);
};
