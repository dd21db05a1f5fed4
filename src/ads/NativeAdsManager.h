#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/NativeAdViewEvents.h"
#include "platform/engine/Component.h"
#include "platform/media/Picture.h"

namespace engine {
class NativeAd;
}
class NativeInterstitialAdController;

// Keeps one native full-screen ad loaded from the device's ad network, puts it into the view and
// tells the host whether one is ready; the host decides when the view shows.
class NativeAdsManager : public engine::Component, public NativeAdViewEvents {
public:
    static NativeAdsManager* nativeAdsManager;
    static constexpr double retrySeconds = 3;   // after a failed load
    static constexpr double nextAdSeconds = 5;  // after the view closes

    std::shared_ptr<engine::NativeAd> nativeAd;
    // A new ad has arrived and is not yet put into the view.
    bool unifiedNativeAdLoaded = false;
    // The view holds a complete ad that has not been shown yet.
    bool unifiedNativeAdFullyLoaded = false;
    engine::PictureHandle icon;
    std::string nativeId;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RequestNativeAd();
    void LoadNextNative() override;
    // Shows the view when it holds a complete ad; otherwise tells the host that none is ready.
    void ShowNativeInterstitial();
    void SetNativeAdTitle(const std::string& text);
    void SetNativeAdSocialContext(const std::string& text);
    void SetNativeAdCallToActionTitle(const std::string& text);

    // The view tells of its ad being seen and clicked; the network counts both.
    void NativeAdShown() override;
    void NativeAdClicked() override;
    // The view is going; a later one must be filled again.
    void ForgetView(const NativeInterstitialAdController& view) override;

    bool loading() const { return loading_; }

private:
    void InitAdMob();
    void HandleNativeAdLoaded(std::shared_ptr<engine::NativeAd> ad);
    void HandleNativeAdFailedToLoad(const std::string& reason);
    void HandleAdPaidEvent(int64_t value);
    void RetryAfter(double seconds);
    void DestroyHeldAd();
    // Fills the view with the held ad; false when a registration fails.
    bool PutAdIntoView(NativeInterstitialAdController& view);

    bool loading_ = false;
    const NativeInterstitialAdController* filledView_ = nullptr;
    // Handlers of a load that outlives the manager find it expired.
    std::shared_ptr<NativeAdsManager*> self_;
};
