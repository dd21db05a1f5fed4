/*
 * Makes the shared pieces of a dialog: the card with its opening animation, the heading and the
 * round close button. Panel comes first, since the other two are placed inside the object of the
 * card it returns. The heading is returned empty for the caller to fill.
 */
#include "scenes/DialogCard.h"

#include <memory>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"

using engine::RectTransform;

namespace {

// The button's centre lies 70 from the edge and half its width is 55, so 70 + 55 = 125. Moving or
// resizing the button changes this.
constexpr float closeButtonInset = 125;  // from the card's edge to the far side of its close button

std::shared_ptr<const engine::AnimatorController> OpeningAnimation() {
    static const auto opening = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Open", 0.3f)
            .Track(
                engine::AnimationTrack::ForScale("", {{0, {0, 0}}, {0.2f, {1.06f, 1.06f}}, {0.3f, {1, 1}}}));
        return controller;
    }();
    return opening;
}

}  // namespace

namespace DialogCard {

engine::Image& Panel(engine::SceneObject& dialogObject, float height) {
    engine::Image& card =
        SceneKit::Panel(dialogObject, "DialogWrap", RectTransform::At({0.5f, 0.5f}, {0, 0}, {width, height}),
                        Theme::card, Theme::cornerCard);
    card.object().AddComponent<engine::Animator>(OpeningAnimation());
    return card;
}

engine::Text& Title(engine::SceneObject& card) {
    // The inset is taken off both sides, though the button is on one, to keep the heading centred.
    return SceneKit::Label(
        card, "Title",
        RectTransform::At({0.5f, 0}, {0, 110}, {width - 2 * (closeButtonInset + Theme::spacing), 120}), "",
        Theme::textHeading, Theme::textDark);
}

engine::Button& CloseButton(engine::SceneObject& card) {
    engine::Button& close = SceneKit::PlainButton(
        card, "ExitBtn", RectTransform::At({1, 0}, {-70, 70}, {110, 110}), Theme::neutral, 55);
    SceneKit::Picture(close.object(), "Icon", RectTransform::At({0.5f, 0.5f}, {0, 0}, {64, 64}),
                      "ui/cross.png", Theme::textDark);
    return close;
}

}  // namespace DialogCard
