#pragma once

#include "ui/ScreenPanel.h"

// The full-screen native ad drawn by the game.
class NativeInterstitialAdController : public ScreenPanel {
public:
    static NativeInterstitialAdController* nativeInterstitialAdController;

    void Awake() override;
    void OnDestroy() override;
    void ActiveNativeAd(bool activate) { ActivateScreen(activate); }
    void CloseNativeAd() { ActiveNativeAd(false); }
};
