/*
 * Builds the pieces a header is put together from: the bar, a round icon button at either end, the
 * lives display and the bonus pill. Positions inside the bar are fixed units, while the bar and
 * the icon buttons are anchored to the parent's edges and so follow its width. The functions that
 * take a header store pointers to the new objects in its fields, so the header component must
 * exist before they are called.
 */
#include "scenes/HeaderParts.h"

#include "economy/BonusHeaderController.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/QuestionAreaParts.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"

using QuestionAreaParts::TopLeft;

// The anchors span the full width at the top edge, so a width delta of 0 means as wide as the
// parent. The pivot on the upper edge lets the height grow downwards.
engine::SceneObject& HeaderBar(engine::SceneObject& parent, const char* name) {
    engine::RectTransform barRect;
    barRect.anchorMin = {0, 0};
    barRect.anchorMax = {1, 0};
    barRect.pivot = {0.5f, 0};
    barRect.sizeDelta = {0, Theme::headerHeight};
    return SceneKit::Panel(parent, name, barRect, Theme::headerBar).object();
}

engine::Button& HeaderIconButton(engine::SceneObject& bar, const char* name, HeaderSide side,
                                 const char* icon) {
    // Used as a number below: 0 is the left end of the bar, 1 the right end.
    const float edge = side == HeaderSide::Start ? 0 : 1;
    engine::RectTransform place =
        TopLeft(0, (Theme::headerHeight - headerIconSize) / 2, headerIconSize, headerIconSize);
    // TopLeft has set the vertical place; here only the horizontal anchor and pivot move to the
    // chosen end. With the pivot on the same side, the button's outer edge is what the margin is
    // measured from.
    place.anchorMin.x = place.anchorMax.x = place.pivot.x = edge;
    // The factor is 1 at the start and -1 at the end, so the offset is +margin or -margin, inwards
    // in both cases.
    place.anchoredPosition.x = (1 - 2 * edge) * Theme::margin;
    // A corner radius of half the side, 60 of 120, makes the square a circle.
    engine::Button& button =
        SceneKit::PlainButton(bar, name, place, Theme::backgroundDeep, headerIconSize / 2);
    // 72 units centred in 120 leave a rim of 24 all round. The picture takes no touches, so they
    // go to the button.
    SceneKit::Picture(button.object(), "Icon", engine::RectTransform::At({0.5f, 0.5f}, {0, 0}, {72, 72}),
                      icon, Theme::textLight)
        .raycastTarget = false;
    return button;
}

// The block reaches from 190 to 410 in the bar, so a part placed after it has to start beyond 410.
// Inside it the heart takes the first 90 units and the count starts at 100.
engine::Image& HeaderLives(engine::SceneObject& bar, AbstractHeaderController& header) {
    engine::SceneObject& lives = SceneKit::Child(bar, "Lives", TopLeft(190, 35, 220, 100));
    engine::Image& heart =
        SceneKit::Picture(lives, "Heart", TopLeft(0, 5, 90, 90), "ui/heart.png", Theme::heart);
    engine::Text& livesText = SceneKit::Label(lives, "LivesNumber", TopLeft(100, 0, 120, 100), "",
                                              Theme::textHeading, Theme::textLight, engine::TextAlign::Left);
    livesText.bold = true;
    // The text is built empty; the number appears when the header writes it through this pointer.
    header.livesNumberTxt = &livesText;
    return heart;
}

// Places both bonus faces on one rectangle and wires them to the header. The header gets each face
// twice, as an object to show or hide and as a button to listen to.
void BuildHeaderBonusArea(engine::SceneObject& headerObject, BonusHeaderController& header, float left,
                          float width, InterfaceLabels& labels) {
    constexpr float height = 120;
    constexpr float iconSize = 80;
    constexpr float textLeft = 110;
    const engine::RectTransform area = TopLeft(left, (Theme::headerHeight - height) / 2, width, height);
    // The icon column of 110 and a right margin of 20 are taken off the width.
    const float textWidth = width - textLeft - 20;

    engine::Button& collect =
        SceneKit::PlainButton(headerObject, "CollectPart", area, Theme::go, Theme::cornerPill);
    SceneKit::Picture(collect.object(), "Icon", TopLeft(20, 20, iconSize, iconSize), "ui/heart.png",
                      Theme::textLight)
        .raycastTarget = false;
    engine::Text& collectLabel =
        SceneKit::Label(collect.object(), "Label", TopLeft(textLeft, 10, textWidth, 100), "",
                        Theme::textSmall, Theme::textLight);
    collectLabel.bold = true;
    // Lets a long translation shrink to fit, but not below textMin.
    collectLabel.bestFit = true;
    collectLabel.minFontSize = Theme::textMin;
    labels.Add(collectLabel, InterfaceText::CollectFreeLives);
    header.collectPart = &collect.object();
    header.collectBonusBtn = &collect;

    engine::Button& timer =
        SceneKit::PlainButton(headerObject, "TimerPart", area, Theme::backgroundDeep, Theme::cornerPill);
    SceneKit::Picture(timer.object(), "Icon", TopLeft(20, 20, iconSize, iconSize), "ui/timer_ring.png",
                      Theme::timerFill)
        .raycastTarget = false;
    engine::Text& countdown =
        SceneKit::Label(timer.object(), "BonusTimer", TopLeft(textLeft, 10, textWidth, 100), "00:00:00",
                        Theme::textHeading, Theme::textLight);
    countdown.bold = true;
    header.bonusTimer = &countdown;
    header.timerPart = &timer.object();
    header.timerBtn = &timer;
    // The collect face is the one shown at first; the countdown lies in the same place and would
    // cover it.
    timer.object().SetActive(false);
}
