/*
 * Lays out the full-screen ad as a hidden tree of objects and stores a pointer to each part in the
 * controller on its root. The texts and pictures are left empty here; this code settles places,
 * sizes, colours and which parts take touches. Inside the card, picture, icon with title, and body
 * are stacked downwards by a running `top`, while the call to action hangs from the card's bottom
 * edge.
 */
#include "scenes/NativeAdView.h"

#include "ads/NativeInterstitialAdController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"

using engine::RectTransform;

namespace {

constexpr float cardWidth = 980;
constexpr float cardHeight = 1440;
constexpr float inner = 900;          // the card's content width
constexpr float pictureHeight = 506;  // 16:9
constexpr float iconSide = 180;
constexpr float bodyHeight = 380;
constexpr float topBar = 110;  // the middle of the marker and the close button, from the top

// Top-anchored placement inside the card: `left` and `top` from the card's top-left corner.
RectTransform FromTopLeft(float left, float top, float width, float height) {
    // `At` places a rectangle by its centre, so half the size is added to the corner. The picture
    // at left 40, top 40, sized 900 by 506, gets its centre at (490, 293).
    return RectTransform::At({0, 0}, {left + width / 2, top + height / 2}, {width, height});
}

}  // namespace

void BuildNativeAdView(engine::SceneObject& canvas) {
    engine::SceneObject& root = SceneKit::Child(canvas, "NativeAd", RectTransform::Fill());
    // Starts hidden, and nothing in this function shows it.
    root.SetActive(false);
    auto& view = root.AddComponent<NativeInterstitialAdController>();
    // Made before the card so that it lies behind it and takes the touches that miss the other
    // parts.
    view.bgColiderBtn = &SceneKit::Blocker(root, "Background", Theme::backgroundDeep);

    // An empty 140 by 70 spot for the ad marker. Its centre is 70 past the margin, which puts its
    // left edge exactly on the margin; the close button mirrors this on the right with half of its
    // 260.
    view.adChoicesPlace = &SceneKit::Child(
        root, "AdChoices", RectTransform::At({0, 0}, {Theme::margin + 70, topBar}, {140, 70}));
    view.xCloseButton = &SceneKit::LabelButton(
        root, "CloseBtn", RectTransform::At({1, 0}, {-Theme::margin - 130, topBar}, {260, 100}),
        Theme::headerBar, "", Theme::textLight);
    // Found by name, so this depends on `LabelButton` calling its text child "Label".
    view.xCloseButtonText = view.xCloseButton->object().Find("Label")->GetComponent<engine::Text>();

    engine::SceneObject& card =
        SceneKit::Panel(root, "Card", RectTransform::At({0.5f, 0.5f}, {0, 60}, {cardWidth, cardHeight}),
                        Theme::card, Theme::cornerCard)
            .object();
    // (980 - 900) / 2 = 40 at either side; `top` starts from the same value, so the picture has
    // equal space above it.
    const float left = (cardWidth - inner) / 2;
    float top = left;

    view.nativeAdImage =
        &SceneKit::Panel(card, "NativeAdImage", FromTopLeft(left, top, inner, pictureHeight), Theme::card);
    top += pictureHeight + Theme::margin;

    view.nativeAdIcon =
        &SceneKit::Panel(card, "NativeAdIcon", FromTopLeft(left, top, iconSide, iconSide), Theme::card);
    const float titleLeft = left + iconSide + Theme::spacing;
    // Takes the width left beside the icon, so its right edge meets the picture's. Best fit
    // shrinks a long headline, with `textMin` as the lower limit.
    view.nativeAdTitle = &SceneKit::Label(
        card, "NativeAdTitle", FromTopLeft(titleLeft, top, inner - iconSide - Theme::spacing, iconSide), "",
        Theme::textHeading, Theme::textDark, engine::TextAlign::Left);
    view.nativeAdTitle->bold = true;
    view.nativeAdTitle->bestFit = true;
    view.nativeAdTitle->minFontSize = Theme::textMin;
    // Lets the text itself take a press, so that a touch on the headline is told apart from one on
    // the card behind it.
    view.nativeAdTitle->raycastTarget = true;
    top += iconSide + Theme::spacing;

    // The body ends at 1106 plus the margin and the spacing, and the button starts at 1390 less
    // `buttonHeight`. The button doesn't follow `top`, so making a part above it taller eats into
    // the gap between them.
    view.nativeAdSocialContext =
        &SceneKit::Label(card, "NativeAdSocialContext", FromTopLeft(left, top, inner, bodyHeight), "",
                         Theme::textBody, Theme::textMuted, engine::TextAlign::Left);
    view.nativeAdSocialContext->verticalAlign = engine::TextVerticalAlign::Top;
    view.nativeAdSocialContext->bestFit = true;
    view.nativeAdSocialContext->minFontSize = Theme::textMin;
    view.nativeAdSocialContext->raycastTarget = true;

    // A plain panel, not a button: the view tells a press on it from one on the other parts.
    engine::SceneObject& cta =
        SceneKit::Panel(card, "NativeAdCallToActionBtn",
                        RectTransform::At({0.5f, 1}, {0, -left - Theme::buttonHeight / 2},
                                          {inner, Theme::buttonHeight + 20}),
                        Theme::go, Theme::cornerPill)
            .object();
    // The controller keeps the panel's object rather than a button component.
    view.nativeAdCallToActionBtn = &cta;
    view.nativeAdCallToActionTxt = &SceneKit::Label(
        cta, "NativeAdCallToActionTxt", RectTransform::At({0.5f, 0.5f}, {0, 0}, {inner - 80, 130}), "",
        Theme::textButton, Theme::textLight);
    view.nativeAdCallToActionTxt->bold = true;
    view.nativeAdCallToActionTxt->bestFit = true;
}
