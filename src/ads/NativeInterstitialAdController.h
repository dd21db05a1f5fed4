#pragma once

#include <string>
#include <vector>

#include "platform/engine/Graphic.h"
#include "platform/engine/Routine.h"
#include "platform/media/Picture.h"
#include "ui/ScreenPanel.h"

class NativeAdViewEvents;

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The full-screen native ad drawn by the game: the ad's picture, icon, headline, body and call to
// action, the ad marker and a close button. A press and release on the same part of the ad is a
// click; the view then closes.
class NativeInterstitialAdController : public ScreenPanel, public engine::PointerHandler {
public:
    static NativeInterstitialAdController* nativeInterstitialAdController;
    // Who fills the view, told of what happens to its ad; none until one reaches the view.
    NativeAdViewEvents* adEvents = nullptr;
    static constexpr double clickCloseSeconds = 1.5;  // from a click to the view closing

    // Wired by the scene.
    engine::Image* nativeAdImage = nullptr;
    engine::Image* nativeAdIcon = nullptr;
    engine::Button* xCloseButton = nullptr;
    engine::Text* xCloseButtonText = nullptr;
    engine::Text* nativeAdTitle = nullptr;
    engine::Text* nativeAdSocialContext = nullptr;
    engine::Text* nativeAdCallToActionTxt = nullptr;
    engine::SceneObject* nativeAdCallToActionBtn = nullptr;
    engine::SceneObject* adChoicesPlace = nullptr;
    engine::Button* bgColiderBtn = nullptr;

    // The name of the object under the last press; empty when none.
    std::string raycastHitObjectName;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(engine::Vec2 point) override;
    void OnPointerUp(engine::Vec2 point, bool over) override;

    void ActiveNativeAd(bool activate);
    void CloseNativeAd() { ActiveNativeAd(false); }
    // Nothing hides the picture's object; an icon of none hides the icon.
    void SetImageIcon(engine::PictureHandle tex);
    void SetNativeImage(engine::PictureHandle tex);
    void SetNativeAdTitle(const std::string& text);
    void SetNativeSocialContext(const std::string& text);
    void SetNativeCallToActionText(const std::string& text);

    // The names of the parts whose click counts as a click on the ad.
    bool IsAdPart(const std::string& name) const;

private:
    std::string NameUnder(engine::Vec2 point) const;
    void AdClicked();
    engine::Routine CloseAfterClick();

    engine::RoutineId clickDelay_{};
    bool clickReported_ = false;  // the shown ad's click went to the network
    bool wasShown_ = false;
};
