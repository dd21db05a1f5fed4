/*
 * Keeps one native ad loaded and placed in the game's ad view, and tells the host whether it can
 * be shown. A request brings an ad or a delayed retry; Update then puts a loaded ad into the view
 * once one exists, and only after that does ShowNativeInterstitial show it. unifiedNativeAdLoaded
 * means an ad waits to be placed, unifiedNativeAdFullyLoaded that filledView_ holds it. When the
 * view closes, LoadNextNative schedules the next request and the cycle starts again.
 */
#include "ads/NativeAdsManager.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "ads/NativeInterstitialAdController.h"
#include "foundation/CommunicationController.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/sdk/NativeAdNetwork.h"

NativeAdsManager* NativeAdsManager::nativeAdsManager = nullptr;

namespace {

// Scheduling and cancelling find the delayed request by this name, so both must use the same one.
constexpr const char* requestInvoke = "RequestNativeAd";

void TellHostLoaded(bool loaded) {
    if (auto* bridge = CommunicationController::communicationController) bridge->SetNativeAdLoaded(loaded);
}

}  // namespace

void NativeAdsManager::Awake() {
    nativeAdsManager = this;
    // The network's callbacks hold only weak references to this pointer. Once OnDestroy resets it,
    // their lock fails and a late answer does nothing.
    self_ = std::make_shared<NativeAdsManager*>(this);
}

void NativeAdsManager::OnDestroy() {
    if (nativeAdsManager == this) nativeAdsManager = nullptr;
    // The view can outlive the manager and would otherwise report its events to a destroyed
    // object. It is left alone if another manager has taken it over.
    if (auto* view = NativeInterstitialAdController::nativeInterstitialAdController;
        view && view->adEvents == this)
        view->adEvents = nullptr;
    self_.reset();
    DestroyHeldAd();
}

void NativeAdsManager::Start() {
    InitAdMob();
}

void NativeAdsManager::InitAdMob() {
    if (auto* bridge = CommunicationController::communicationController)
        nativeId = bridge->ReturnNativeInterstitialID();
    unifiedNativeAdLoaded = false;
    unifiedNativeAdFullyLoaded = false;
    engine::NativeAdNetwork* network = engine::NativeAdNetwork::Current();
    if (!network) {
        spdlog::info("native ads: the device offers no ad network");
        return;
    }
    std::weak_ptr<NativeAdsManager*> self = self_;
    // The first request waits until the network reports that it is initialized.
    network->Initialize([self] {
        if (auto manager = self.lock()) (*manager)->RequestNativeAd();
    });
}

void NativeAdsManager::RequestNativeAd() {
    engine::NativeAdNetwork* network = engine::NativeAdNetwork::Current();
    if (!network) return;
    // One request at a time: its handler brings the ad, or the retry.
    if (loading_) {
        spdlog::info("native ads: a load is already running; no second one is started");
        return;
    }
    // The old ad goes before the new one is asked for, so the host has to hear first that nothing
    // can be shown.
    TellHostLoaded(false);
    DestroyHeldAd();
    icon.reset();
    // Set before LoadAd, so that a handler called from inside it clears the flag last and later
    // requests are not blocked.
    loading_ = true;
    std::weak_ptr<NativeAdsManager*> self = self_;
    network->LoadAd(
        nativeId,
        [self](std::shared_ptr<engine::NativeAd> ad) {
            if (auto manager = self.lock()) (*manager)->HandleNativeAdLoaded(std::move(ad));
        },
        [self](const std::string& reason) {
            if (auto manager = self.lock()) (*manager)->HandleNativeAdFailedToLoad(reason);
        });
}

void NativeAdsManager::HandleNativeAdLoaded(std::shared_ptr<engine::NativeAd> ad) {
    loading_ = false;
    // A success without an ad is handled as a failure, so the retry still comes.
    if (!ad) {
        HandleNativeAdFailedToLoad("the network answered with no ad");
        return;
    }
    spdlog::info("native ad loaded: {}", ad->GetHeadlineText());
    nativeAd = std::move(ad);
    // Only marks the ad as waiting; Update fills the view and tells the host.
    unifiedNativeAdLoaded = true;
    std::weak_ptr<NativeAdsManager*> self = self_;
    nativeAd->OnPaidEvent = [self](int64_t value) {
        if (auto manager = self.lock()) (*manager)->HandleAdPaidEvent(value);
    };
    // A retry still scheduled would destroy this ad and load another in its place.
    CancelInvoke(requestInvoke);
}

void NativeAdsManager::HandleNativeAdFailedToLoad(const std::string& reason) {
    loading_ = false;
    spdlog::info("native ad failed to load: {}; retrying in {} s", reason, retrySeconds);
    unifiedNativeAdLoaded = false;
    unifiedNativeAdFullyLoaded = false;
    RetryAfter(retrySeconds);
}

void NativeAdsManager::HandleAdPaidEvent(int64_t value) {
    if (auto* bridge = CommunicationController::communicationController)
        bridge->SendAdRevenueFromFront(value);
}

void NativeAdsManager::RetryAfter(double seconds) {
    // Leaves one delayed request at most; the latest call sets the time.
    CancelInvoke(requestInvoke);
    Invoke(requestInvoke, static_cast<float>(seconds), [this] { RequestNativeAd(); });
}

void NativeAdsManager::DestroyHeldAd() {
    if (!nativeAd) return;
    try {
        // The handler is taken off first, so the ad reports no revenue here while it is being
        // destroyed. An exception from the network is only logged, and the ad is let go in either
        // case.
        nativeAd->OnPaidEvent = nullptr;
        nativeAd->Destroy();
    } catch (const std::exception& error) {
        spdlog::info("native ad: destroying the old ad failed: {}", error.what());
    }
    nativeAd.reset();
}

void NativeAdsManager::Update() {
    auto* view = NativeInterstitialAdController::nativeInterstitialAdController;
    // Repeated each frame because the view may have been built after the manager, or built again.
    if (view) view->adEvents = this;
    // A view built again (the main scene reloaded) is empty: the held ad goes into it anew.
    if (unifiedNativeAdFullyLoaded && view != filledView_) {
        unifiedNativeAdFullyLoaded = false;
        unifiedNativeAdLoaded = nativeAd != nullptr;
    }
    if (!unifiedNativeAdLoaded || !view || !nativeAd) return;
    // Cleared before the attempt, so a refused ad is not tried again on the next frame.
    unifiedNativeAdLoaded = false;
    if (!PutAdIntoView(*view)) {
        // An ad the view cannot hold is never shown, so nothing would close the view and bring
        // the next one: load another instead.
        spdlog::warn("native ad: the network refused the view; loading another in {} s", retrySeconds);
        DestroyHeldAd();
        RetryAfter(retrySeconds);
        return;
    }
    filledView_ = view;
    unifiedNativeAdFullyLoaded = true;
    TellHostLoaded(true);
}

// Fills in the texts and pictures, then registers the view's objects with the ad. A missing object
// or a refused registration makes the whole ad unusable, except for the large image: it may be
// absent, and its result is not looked at.
bool NativeAdsManager::PutAdIntoView(NativeInterstitialAdController& view) {
    view.SetNativeAdTitle(nativeAd->GetHeadlineText());
    view.SetNativeSocialContext(nativeAd->GetBodyText());
    view.SetNativeCallToActionText(nativeAd->GetCallToActionText());
    icon = nativeAd->GetIconTexture();
    view.SetImageIcon(icon);
    const auto images = nativeAd->GetImageTextures();
    // Only the first picture is used; an ad without pictures clears the view's image.
    view.SetNativeImage(images.empty() ? nullptr : images.front());

    engine::NativeAd& ad = *nativeAd;
    if (!view.nativeAdCallToActionBtn || !ad.RegisterCallToActionGameObject(*view.nativeAdCallToActionBtn))
        return false;
    if (!view.nativeAdIcon || !ad.RegisterIconImageGameObject(view.nativeAdIcon->object())) return false;
    if (!view.adChoicesPlace || !ad.RegisterAdChoicesLogoGameObject(*view.adChoicesPlace)) return false;
    if (view.nativeAdImage) ad.RegisterImageGameObjects({&view.nativeAdImage->object()});
    if (!view.nativeAdSocialContext || !ad.RegisterBodyTextGameObject(view.nativeAdSocialContext->object()))
        return false;
    return view.nativeAdTitle && ad.RegisterHeadlineTextGameObject(view.nativeAdTitle->object());
}

void NativeAdsManager::LoadNextNative() {
    TellHostLoaded(false);
    // The shown ad is used up; the view shows nothing more until the next one is in.
    unifiedNativeAdFullyLoaded = false;
    // The used ad stays held until the delayed request destroys it, so a click reported in the
    // meantime still reaches it.
    RetryAfter(nextAdSeconds);
}

void NativeAdsManager::ShowNativeInterstitial() {
    auto* view = NativeInterstitialAdController::nativeInterstitialAdController;
    // A rebuilt view may be there before Update has filled it, so having a view is not enough: it
    // must be the one that holds the ad.
    if (!unifiedNativeAdFullyLoaded || !view || view != filledView_) {
        spdlog::info("native ad: asked to show with no complete ad held; nothing shown");
        TellHostLoaded(false);
        return;
    }
    // Set before the view is activated, so that its shown event arrives here and the impression is
    // recorded.
    view->adEvents = this;
    view->ActiveNativeAd(true);
}

// This and the two setters below change only the view's text; the next ad placed overwrites it.
void NativeAdsManager::SetNativeAdTitle(const std::string& text) {
    if (auto* view = NativeInterstitialAdController::nativeInterstitialAdController)
        view->SetNativeAdTitle(text);
}

void NativeAdsManager::SetNativeAdSocialContext(const std::string& text) {
    if (auto* view = NativeInterstitialAdController::nativeInterstitialAdController)
        view->SetNativeSocialContext(text);
}

void NativeAdsManager::SetNativeAdCallToActionTitle(const std::string& text) {
    if (auto* view = NativeInterstitialAdController::nativeInterstitialAdController)
        view->SetNativeCallToActionText(text);
}

void NativeAdsManager::NativeAdShown() {
    if (nativeAd) nativeAd->RecordImpression();
}

void NativeAdsManager::NativeAdClicked() {
    if (nativeAd) nativeAd->PerformClick();
}

void NativeAdsManager::ForgetView(const NativeInterstitialAdController& view) {
    // Views are compared by address, and a new view could be built at the old one's address.
    // Forgetting it here keeps such a view from passing as already filled.
    if (filledView_ == &view) filledView_ = nullptr;
}
