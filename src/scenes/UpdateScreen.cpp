/*
 * Builds the update screen, hidden at first: a full-screen blocker with a centred card on it
 * holding logo, title, text and update button. UpdateController gets pointers to both buttons, and
 * InterfaceLabels takes the logo and the texts to fill in.
 */
#include "scenes/UpdateScreen.h"

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"
#include "shell/UpdateController.h"

using engine::RectTransform;

namespace {
constexpr float cardWidth = 940;
constexpr float cardHeight = 1100;
// 940 - 120 = 820, which leaves 60 free on each side of the centred texts.
constexpr float textWidth = cardWidth - 120;
}  // namespace

void BuildUpdateScreen(engine::SceneObject& canvas, InterfaceLabels& labels) {
    namespace L = InterfaceText;
    engine::SceneObject& object = SceneKit::Child(canvas, "Update", RectTransform::Fill());
    object.SetActive(false);
    auto& screen = object.AddComponent<UpdateController>();
    // Created before the card, so the card lies over it and the update button stays reachable.
    screen.BackgroundButton = &SceneKit::Blocker(object, "BackgroundButton", Theme::background);

    engine::SceneObject& card =
        SceneKit::Panel(object, "Card", RectTransform::At({0.5f, 0.5f}, {0, 0}, {cardWidth, cardHeight}),
                        Theme::card, Theme::cornerCard)
            .object();
    labels.AddLogo(SceneKit::Picture(card, "Logo", RectTransform::At({0.5f, 0}, {0, 220}, {600, 240})));
    engine::Text& title =
        SceneKit::Label(card, "Title", RectTransform::At({0.5f, 0}, {0, 450}, {textWidth, 120}), "",
                        Theme::textHeading, Theme::textDark);
    title.bold = true;
    title.bestFit = true;
    title.minFontSize = Theme::textMin;
    labels.Add(title, L::NewVersionTitle);
    engine::Text& text =
        SceneKit::Label(card, "Text", RectTransform::At({0.5f, 0}, {0, 660}, {textWidth, 280}), "",
                        Theme::textBody, Theme::textMuted);
    text.bestFit = true;
    text.minFontSize = Theme::textMin;
    labels.Add(text, L::NewVersionText);

    // Anchored to the card's bottom edge: its centre is at 1100 - 150 = 950, clear of the text,
    // which ends at 800.
    screen.UpdateButton = &SceneKit::LabelButton(
        card, "UpdateButton", RectTransform::At({0.5f, 1}, {0, -150}, {640, Theme::buttonHeight}), Theme::go,
        "", Theme::textLight);
    // LabelButton returns only the button, so its text is fetched by the child name given there.
    // The result is used unchecked, so that name must stay "Label".
    engine::Text& label = *screen.UpdateButton->object().Find("Label")->GetComponent<engine::Text>();
    label.bold = true;
    label.bestFit = true;
    label.minFontSize = Theme::textMin;
    labels.Add(label, L::UpdateApp);
}
