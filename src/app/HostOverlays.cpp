/*
 * Builds an ad panel and a notice panel once, both hidden, and from then on copies the host's
 * state into them every frame. The host is polled and never calls back here, so showing, updating
 * and hiding all happen in LateUpdate. Build has to create the component, because it fills in the
 * pointers that LateUpdate uses without a check.
 */
#include "app/HostOverlays.h"

#include <cmath>
#include <string>

#include "app/DesktopHost.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"

using engine::RectTransform;

namespace {
constexpr int overlaysOrder = 1000;  // above the game's loading screen too
}

HostOverlays& HostOverlays::Build(engine::SceneObject& keepAliveRoot, engine::DesktopHost& host) {
    engine::SceneObject& root = SceneKit::Child(keepAliveRoot, "HostOverlays", RectTransform::Fill());
    root.AddComponent<engine::Canvas>().sortingOrder = overlaysOrder;
    auto& overlays = root.AddComponent<HostOverlays>(host);

    engine::Image& ad = SceneKit::Panel(root, "FullScreenAd", RectTransform::Fill(), Theme::backgroundDeep);
    overlays.fullScreen_ = &ad.object();
    // The card and the hint hang under the ad's object, so that one SetActive shows or hides them
    // together.
    engine::Image& card =
        SceneKit::Panel(ad.object(), "Card", RectTransform::At({0.5f, 0.45f}, {0, 0}, {900, 600}),
                        Theme::card, Theme::cornerCard);
    overlays.adTitle_ =
        &SceneKit::Label(card.object(), "Title", RectTransform::At({0.5f, 0}, {0, 160}, {800, 140}), "",
                         Theme::textHeading, Theme::textDark);
    overlays.adCountdown_ =
        &SceneKit::Label(card.object(), "Countdown", RectTransform::At({0.5f, 0}, {0, 340}, {800, 120}), "",
                         Theme::textBody, Theme::textMuted);
    SceneKit::Label(ad.object(), "Hint", RectTransform::At({0.5f, 1}, {0, -160}, {900, 90}),
                    "Click to close the ad", Theme::textSmall, Theme::textLight);
    ad.object().SetActive(false);

    engine::Image& notice =
        SceneKit::Panel(root, "Notice", RectTransform::At({0.5f, 1}, {0, -260}, {920, 170}),
                        Theme::textDark.WithAlpha(0.9f), Theme::cornerPill);
    // Clicks on the notice go through to what lies beneath it.
    notice.raycastTarget = false;
    overlays.notice_ = &notice.object();
    overlays.noticeText_ =
        &SceneKit::Label(notice.object(), "Text", RectTransform::At({0.5f, 0.5f}, {0, 0}, {860, 140}), "",
                         Theme::textSmall, Theme::textLight);
    notice.object().SetActive(false);
    return overlays;
}

void HostOverlays::LateUpdate() {
    const auto& ad = host_.fullScreenAd();
    fullScreen_->SetActive(ad.has_value());
    if (ad) {
        // Any other kind of ad gets the general title.
        bool video = ad->kind == engine::DesktopHost::Overlay::Kind::RewardedVideo;
        adTitle_->text = video ? "Rewarded video" : "Advertisement";
        // Rounded up, so 4.2 seconds left reads "5 s" and "0 s" appears only when no time is left.
        adCountdown_->text =
            ad->text + " \u00b7 " + std::to_string(static_cast<int>(std::ceil(ad->secondsLeft))) + " s";
    }
    const auto& notices = host_.notices();
    notice_->SetActive(!notices.empty());
    // Only the last notice in the list is shown; the test for an empty list guards back().
    if (!notices.empty()) noticeText_->text = notices.back().text;
}
