/*
 * Builds the two faces of a header's bonus, a collect button and a countdown button, in one and
 * the same rectangle, and stores pointers to them in the header. The collect face is left visible
 * and the countdown hidden; from then on the header's controller can swap them.
 */
#include "scenes/HeaderBonusArea.h"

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

void BuildHeaderBonusArea(engine::SceneObject& headerObject, BonusHeaderController& header, float left,
                          float width, InterfaceLabels& labels) {
    constexpr float height = 120;
    constexpr float iconSize = 80;
    constexpr float textLeft = 110;
    // Centred in the bar's height: half of what the 120 units leave free goes above the pill.
    const engine::RectTransform area = TopLeft(left, (Theme::headerHeight - height) / 2, width, height);
    // What is left after the icon column of 110 and a right margin of 20; a width of 470 gives
    // 340.
    const float textWidth = width - textLeft - 20;

    // The icon inside takes no touches, so a tap on it still reaches the button.
    engine::Button& collect =
        SceneKit::PlainButton(headerObject, "CollectPart", area, Theme::go, Theme::cornerPill);
    SceneKit::Picture(collect.object(), "Icon", TopLeft(20, 20, iconSize, iconSize), "ui/heart.png",
                      Theme::textLight)
        .raycastTarget = false;
    engine::Text& collectLabel =
        SceneKit::Label(collect.object(), "Label", TopLeft(textLeft, 10, textWidth, 100), "",
                        Theme::textSmall, Theme::textLight);
    collectLabel.bold = true;
    // Translations differ in length, so the text may shrink to fit, down to textMin.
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
    // Digits only, so it is not given to the interface labels.
    engine::Text& countdown =
        SceneKit::Label(timer.object(), "BonusTimer", TopLeft(textLeft, 10, textWidth, 100), "00:00:00",
                        Theme::textHeading, Theme::textLight);
    countdown.bold = true;
    header.bonusTimer = &countdown;
    header.timerPart = &timer.object();
    header.timerBtn = &timer;
    // Both faces share one area, so just one of them may be active at a time.
    timer.object().SetActive(false);
}
