#pragma once

class NativeInterstitialAdController;

// What the native ad view tells the one that fills it: its ad seen, clicked or closed, and the
// view itself going.
class NativeAdViewEvents {
public:
    virtual void NativeAdShown() = 0;
    virtual void NativeAdClicked() = 0;
    // The view closed: its ad is used up and the next one is loaded.
    virtual void LoadNextNative() = 0;
    virtual void ForgetView(const NativeInterstitialAdController& view) = 0;

protected:
    ~NativeAdViewEvents() = default;
};
