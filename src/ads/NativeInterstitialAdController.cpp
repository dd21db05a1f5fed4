#include "ads/NativeInterstitialAdController.h"

#include <spdlog/spdlog.h>

#include "ads/NativeAdViewEvents.h"
#include "foundation/CommunicationController.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/XmlParserController.h"

NativeInterstitialAdController* NativeInterstitialAdController::nativeInterstitialAdController = nullptr;

void NativeInterstitialAdController::Awake() {
    nativeInterstitialAdController = this;
    if (nativeAdImage) nativeAdImage->preserveAspect = true;
    if (nativeAdIcon) nativeAdIcon->preserveAspect = true;
    if (xCloseButton) xCloseButton->AddListener([this] { ActiveNativeAd(false); });
    if (bgColiderBtn) bgColiderBtn->AddListener([] {});
}

void NativeInterstitialAdController::OnDestroy() {
    if (nativeInterstitialAdController == this) nativeInterstitialAdController = nullptr;
    if (adEvents) adEvents->ForgetView(*this);
}

void NativeInterstitialAdController::OnEnable() {
    wasShown_ = true;
}

void NativeInterstitialAdController::OnDisable() {
    raycastHitObjectName.clear();
    clickDelay_ = {};
    if (!wasShown_) return;
    wasShown_ = false;
    if (auto* bridge = CommunicationController::communicationController)
        bridge->NativeInterstitialAdClosed("arg");
}

void NativeInterstitialAdController::ActiveNativeAd(bool activate) {
    if (activate) {
        if (shown()) return;
        clickReported_ = false;
        ActivateScreen(true);
        if (auto* bridge = CommunicationController::communicationController)
            bridge->LogFTUInterstitialImp("arg");
        if (xCloseButtonText)
            xCloseButtonText->text = XmlParserController::ReturnLocalizedText(InterfaceText::CloseAd, true);
        if (adEvents) adEvents->NativeAdShown();
        return;
    }
    if (adEvents) adEvents->LoadNextNative();
    ActivateScreen(false);
}

void NativeInterstitialAdController::SetImageIcon(engine::PictureHandle tex) {
    if (!nativeAdIcon) return;
    nativeAdIcon->picture = tex;
    nativeAdIcon->object().SetActive(tex != nullptr);
}

void NativeInterstitialAdController::SetNativeImage(engine::PictureHandle tex) {
    if (nativeAdImage) nativeAdImage->picture = std::move(tex);
}

void NativeInterstitialAdController::SetNativeAdTitle(const std::string& text) {
    if (nativeAdTitle) nativeAdTitle->text = text;
}

void NativeInterstitialAdController::SetNativeSocialContext(const std::string& text) {
    if (nativeAdSocialContext) nativeAdSocialContext->text = text;
}

void NativeInterstitialAdController::SetNativeCallToActionText(const std::string& text) {
    if (nativeAdCallToActionTxt) nativeAdCallToActionTxt->text = text;
}

bool NativeInterstitialAdController::IsAdPart(const std::string& name) const {
    if (name.empty()) return false;
    auto is = [&name](const engine::Component* part) { return part && part->object().name() == name; };
    return is(nativeAdImage) || is(nativeAdIcon) || is(nativeAdTitle) || is(nativeAdSocialContext) ||
           (nativeAdCallToActionBtn && nativeAdCallToActionBtn->name() == name);
}

std::string NativeInterstitialAdController::NameUnder(engine::Vec2 point) const {
    engine::Graphic* hit = engine::Engine::Get().input().HitTest(point);
    return hit ? hit->object().name() : std::string();
}

void NativeInterstitialAdController::OnPointerDown(engine::Vec2 point) {
    raycastHitObjectName = NameUnder(point);
}

void NativeInterstitialAdController::OnPointerUp(engine::Vec2 point, bool) {
    const std::string released = NameUnder(point);
    const bool clicked = !released.empty() && released == raycastHitObjectName;
    raycastHitObjectName.clear();
    if (clicked && IsAdPart(released)) AdClicked();
}

void NativeInterstitialAdController::AdClicked() {
    if (!clickReported_) {
        clickReported_ = true;
        if (adEvents) adEvents->NativeAdClicked();
    }
    if (clickDelay_) StopRoutine(clickDelay_);
    clickDelay_ = StartRoutine(CloseAfterClick());
}

engine::Routine NativeInterstitialAdController::CloseAfterClick() {
    co_await engine::Wait::Seconds(clickCloseSeconds);
    clickDelay_ = {};
    if (auto* bridge = CommunicationController::communicationController) {
        bridge->NativeInterstitialClicked();
        bridge->LogFTUinterstitalClick("arg");
    }
    ActiveNativeAd(false);
}
