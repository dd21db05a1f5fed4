/*
 * Builds the main menu's progress strip: a panel that is itself a button, with a line of text, a
 * progress bar and two gift buttons on the bar. StatisticsMainScreenController receives the text,
 * the button and the fill, while GiftsWrapperController receives the gifts. Nothing here computes
 * progress; the parts start empty and the controllers move and fill them.
 */
#include "scenes/StatisticsStrip.h"

#include "economy/GiftsWrapperController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "scenes/QuestionAreaParts.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"
#include "shell/StatisticsMainScreenController.h"

using engine::RectTransform;
using QuestionAreaParts::TopLeft;

namespace {
constexpr float stripWidth = 900;
constexpr float stripHeight = 250;
constexpr float barWidth = 767;
constexpr float barHeight = 56;
constexpr float giftSize = 96;

// A gift on the bar, centred on its milestone once placed.
engine::Button& Gift(engine::SceneObject& bar, const char* name) {
    // The corner radius of half the size, 48, makes the gift a circle. At 96 against the bar's 56
    // it stands out 20 above and below.
    engine::Button& gift = SceneKit::PlainButton(
        bar, name, RectTransform::At({0, 0.5f}, {0, 0}, {giftSize, giftSize}), Theme::primary, giftSize / 2);
    SceneKit::Picture(gift.object(), "Icon", RectTransform::At({0.5f, 0.5f}, {0, 0}, {64, 64}),
                      "ui/heart.png", Theme::heart)
        .raycastTarget = false;
    return gift;
}
}  // namespace

void BuildStatisticsStrip(engine::SceneObject& menu) {
    engine::Image& strip = SceneKit::Panel(menu, "StatisticsStrip",
                                           RectTransform::At({0.5f, 0}, {0, 1700}, {stripWidth, stripHeight}),
                                           Theme::backgroundDeep, Theme::cornerCard);
    auto& statistics = strip.object().AddComponent<StatisticsMainScreenController>();
    // The whole strip leads to the diploma, or to what it will be.
    auto& diplomaButton = strip.object().AddComponent<engine::Button>();
    diplomaButton.targetGraphic = &strip;
    diplomaButton.colors.pressedColor = Theme::pressedTint;
    statistics.BottomStatisticsButton = &diplomaButton;
    // The same width goes to the gifts' controller below. Both must match the bar's real width, or
    // the fill and the milestones would be measured on different scales.
    statistics.maxHatProgressWidth = barWidth;
    statistics.bottomStatisticsText =
        &SceneKit::Label(strip.object(), "BottomStatisticsText",
                         TopLeft(Theme::margin, 24, stripWidth - 2 * Theme::margin, 90), "", Theme::textBody,
                         Theme::textLight);

    engine::Image& bar = SceneKit::Panel(strip.object(), "ProgressBar",
                                         RectTransform::At({0.5f, 0}, {0, 170}, {barWidth, barHeight}),
                                         Theme::progressTrack, barHeight / 2);
    // Stretched over the bar from its left edge; the controller sets how far it stops short of the right.
    RectTransform fillRect;
    fillRect.anchorMin = {0, 0};
    fillRect.anchorMax = {1, 0};
    fillRect.pivot = {0, 0};
    // The width is the bar's width plus this delta: 767 - 767 = 0, an empty bar. A delta of -383.5
    // would fill half of it, and 0 all of it.
    fillRect.sizeDelta = {-barWidth, barHeight};
    engine::Image& fill =
        SceneKit::Panel(bar.object(), "TotalProgressFill", fillRect, Theme::progressFill, barHeight / 2);
    // Keeps the fill from catching touches meant for the strip's button.
    fill.raycastTarget = false;
    statistics.totalProgressFill = &fill;

    auto& gifts = bar.object().AddComponent<GiftsWrapperController>();
    gifts.maxHatProgressWidth = barWidth;
    // Both gifts start at the bar's left edge, one on top of the other, until they are placed.
    // They are added after the fill, so they come later among the bar's children.
    gifts.firstGift = &Gift(bar.object(), "FirstGift");
    gifts.secondGift = &Gift(bar.object(), "SecondGift");
}
