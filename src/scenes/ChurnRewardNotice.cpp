/*
 * Builds the notice that slides down from above the screen to tell of waiting lives, with a heart
 * showing their number. ChurnRewardAppNotif gets the two animators and the number label; the
 * animators answer to two numbers: up_down moves the notice in and out, pulse_int beats the heart.
 * The notice starts off screen and switched off, and the slide controller switches it on only
 * while it is moving or shown.
 */
#include "scenes/ChurnRewardNotice.h"

#include <memory>

#include "economy/ChurnRewardAppNotif.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"

using engine::AnimationTrack;
using engine::RectTransform;
using Condition = engine::AnimatorController::Condition;

namespace {

constexpr float noticeWidth = 960;
constexpr float noticeHeight = 260;
constexpr float heartSize = 190;
constexpr float slideSeconds = 0.4f;
// Shown just under the header; hidden above the top edge.
constexpr engine::Vec2 shownAt{0, Theme::headerHeight + Theme::spacing + noticeHeight / 2};
// Positions are of the notice's centre, measured down from the top edge: -130 less the margin
// leaves its lower edge one margin above the screen.
constexpr engine::Vec2 hiddenAt{0, -noticeHeight / 2 - Theme::margin};

// "up_down": 1 slides the notice in, 2 slides it out again.
std::shared_ptr<const engine::AnimatorController> SlideAnimation() {
    static const auto slide = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddParameter("up_down", engine::AnimatorController::ParameterType::Int);
        controller->AddState("Hidden", 0.1f, true)
            .Track(AnimationTrack::ForPosition("Notice", {{0, hiddenAt}}))
            .Track(AnimationTrack::ForActive("Notice", {{0, false}}));
        controller->AddState("SlideIn", slideSeconds)
            .Track(AnimationTrack::ForPosition("Notice", {{0, hiddenAt}, {slideSeconds, shownAt}}))
            .Track(AnimationTrack::ForActive("Notice", {{0, true}}));
        controller->AddState("Shown", 0.1f, true)
            .Track(AnimationTrack::ForPosition("Notice", {{0, shownAt}}))
            .Track(AnimationTrack::ForActive("Notice", {{0, true}}));
        controller->AddState("SlideOut", slideSeconds)
            .Track(AnimationTrack::ForPosition("Notice", {{0, shownAt}, {slideSeconds, hiddenAt}}))
            .Track(AnimationTrack::ForActive("Notice", {{0, true}}));
        controller->AddTransition("Hidden", "SlideIn", {Condition::IntEquals("up_down", 1)});
        // A 2 that arrives while the notice is still coming in is answered at once, without
        // waiting for Shown.
        controller->AddTransition("SlideIn", "SlideOut", {Condition::IntEquals("up_down", 2)});
        // No condition: the state just runs out. With up_down still at 1, Shown has no transition
        // to take, so the notice stays until a 2 arrives.
        controller->AddTransition("SlideIn", "Shown", {}, engine::AnimatorController::atEnd);
        controller->AddTransition("Shown", "SlideOut", {Condition::IntEquals("up_down", 2)});
        controller->AddTransition("SlideOut", "SlideIn", {Condition::IntEquals("up_down", 1)});
        // With up_down left at 2, Hidden keeps waiting for a 1, so the notice does not come back
        // by itself.
        controller->AddTransition("SlideOut", "Hidden", {}, engine::AnimatorController::atEnd);
        return controller;
    }();
    return slide;
}

// "pulse_int": each change between 1 and 2 beats the heart once.
std::shared_ptr<const engine::AnimatorController> PulseAnimation() {
    static const auto pulse = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddParameter("pulse_int", engine::AnimatorController::ParameterType::Int);
        auto beat = [] {
            return AnimationTrack::ForScale("", {{0, {1, 1}}, {0.08f, {1.2f, 1.2f}}, {0.18f, {1, 1}}});
        };
        controller->AddState("Still", 0.1f, true);
        controller->AddState("Beat1", 0.18f).Track(beat());
        controller->AddState("Beat2", 0.18f).Track(beat());
        // Beat1 and Beat2 look the same; there are two so that going from 1 to 2, or back, enters
        // a different state and starts a new beat, even if the last is still running.
        controller->AddTransitionFromAnyState("Beat1", {Condition::IntEquals("pulse_int", 1)});
        controller->AddTransitionFromAnyState("Beat2", {Condition::IntEquals("pulse_int", 2)});
        return controller;
    }();
    return pulse;
}

}  // namespace

ChurnRewardAppNotif& BuildChurnRewardAppNotif(engine::SceneObject& canvas, InterfaceLabels& labels) {
    engine::SceneObject& holder = SceneKit::Child(canvas, "ChurnRewardAppNotif", RectTransform::Fill());
    auto& notif = holder.AddComponent<ChurnRewardAppNotif>();

    engine::Image& notice =
        SceneKit::Panel(holder, "Notice", RectTransform::At({0.5f, 0}, hiddenAt, {noticeWidth, noticeHeight}),
                        Theme::card, Theme::cornerCard);
    notice.raycastTarget = false;
    notice.object().SetActive(false);
    // Sits on the holder because the slide switches Notice itself off; on that object the animator
    // would be switched off too.
    notif.notifAnimator = &holder.AddComponent<engine::Animator>(SlideAnimation());

    const float heartX = Theme::margin + heartSize / 2;
    engine::Image& heart = SceneKit::Picture(
        notice.object(), "Heart", RectTransform::At({0, 0.5f}, {heartX, 0}, {heartSize, heartSize}),
        "ui/heart.png", Theme::heart);
    heart.raycastTarget = false;
    // The number is a child of the heart, so it grows and shrinks with each beat.
    notif.heartAnimator = &heart.object().AddComponent<engine::Animator>(PulseAnimation());
    notif.numberOfLives =
        &SceneKit::Label(heart.object(), "NumberOfLives",
                         RectTransform::At({0.5f, 0.5f}, {0, -6}, {heartSize * 0.7f, heartSize * 0.5f}), "",
                         Theme::textHeading, Theme::textLight);
    notif.numberOfLives->raycastTarget = false;

    const float textLeft = heartX + heartSize / 2 + Theme::spacing;
    // The text takes what is left between the heart and a margin at the right; half the width is
    // added below since the position is of the box's centre.
    const float textWidth = noticeWidth - textLeft - Theme::margin;
    engine::Text& text = SceneKit::Label(notice.object(), "Text",
                                         RectTransform::At({0, 0.5f}, {textLeft + textWidth / 2, 0},
                                                           {textWidth, noticeHeight - 2 * Theme::spacing}),
                                         "", Theme::textBody, Theme::textDark);
    text.raycastTarget = false;
    labels.Add(text, InterfaceText::GiftOfLivesWaiting);
    return notif;
}
