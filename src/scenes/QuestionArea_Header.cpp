/*
 * Builds the bar above the questions: a button at either end, the lives, a round timer and, in
 * developer mode, a jump button. The controller component is added first, and its pointer fields
 * are then filled with the parts as they are made. The timer's look is split in two: the animator
 * fades the ring, while the ring's fill and the digits are left to whoever holds the controller.
 * The bar is returned inactive, so it has to be activated before it shows.
 */
#include <memory>

#include "foundation/DeveloperMode.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "quiz/JumpToLastQuestion.h"
#include "quiz/QuestionsHeaderController.h"
#include "scenes/HeaderParts.h"
#include "scenes/QuestionArea.h"
#include "scenes/QuestionAreaParts.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"

using QuestionAreaParts::TopLeft;

namespace {

constexpr float timerSize = 150;

// "scale_switcher": 2 dims the ring while paused, 1 brings it back.
std::shared_ptr<const engine::AnimatorController> TimerAnimation() {
    using engine::AnimationTrack;
    using Condition = engine::AnimatorController::Condition;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("scale_switcher", engine::AnimatorController::ParameterType::Int);
    // Idle has no track, so it leaves the ring's alpha alone. Neither transition below leads back
    // to it.
    controller->AddState("Idle", 0.1f, true);
    // "Ring" has to match the name of the child made in BuildQuestionsHeader, or the fade has no
    // target.
    controller->AddState("Running", 0.2f).Track(AnimationTrack::ForAlpha("Ring", {{0, 0.45f}, {0.2f, 1}}));
    controller->AddState("Paused", 0.2f).Track(AnimationTrack::ForAlpha("Ring", {{0, 1}, {0.2f, 0.45f}}));
    controller->AddTransitionFromAnyState("Running", {Condition::IntEquals("scale_switcher", 1)});
    controller->AddTransitionFromAnyState("Paused", {Condition::IntEquals("scale_switcher", 2)});
    return controller;
}

}  // namespace

QuestionsHeaderController& BuildQuestionsHeader(engine::SceneObject& parent) {
    engine::SceneObject& object = HeaderBar(parent, "QuestionsHeader");
    auto& header = object.AddComponent<QuestionsHeaderController>();
    header.leftHeaderBtn = &HeaderIconButton(object, "BackBtn", HeaderSide::Start, "ui/back.png");
    header.rightHeaderBtn = &HeaderIconButton(object, "ShopBtn", HeaderSide::End, "ui/coin.png");
    HeaderLives(object, header);

    engine::SceneObject& timer = SceneKit::Child(
        object, "Timer",
        engine::RectTransform::At({0.5f, 0}, {0, Theme::headerHeight / 2 + 8}, {timerSize, timerSize}));
    header.timerAnimator = &timer.AddComponent<engine::Animator>(TimerAnimation());
    // Half the size as corner radius, 150 / 2 = 75, turns the square panel into a circle.
    SceneKit::Panel(timer, "Disc", engine::RectTransform::Fill(), Theme::backgroundDeep, timerSize / 2)
        .raycastTarget = false;
    SceneKit::Picture(timer, "Track", engine::RectTransform::Fill(), "ui/timer_ring.png", Theme::timerTrack);
    engine::Image& ring = SceneKit::Picture(timer, "Ring", engine::RectTransform::Fill(), "ui/timer_ring.png",
                                            Theme::timerFill);
    // The track uses the same picture in another colour, so whatever part of the ring the radial
    // fill leaves out shows as track.
    ring.fillMethod = engine::Image::FillMethod::Radial360;
    engine::Text& seconds = SceneKit::Label(timer, "RemainingTime", engine::RectTransform::Fill(), "",
                                            Theme::textHeading, Theme::textLight);
    seconds.bold = true;
    header.TimerWrapper = &timer;
    header.RadialImage = &ring;
    header.RemainingTime = &seconds;

    if (DeveloperMode::enabled) {
        engine::Button& jump = SceneKit::LabelButton(object, "JumpToLastQuestion", TopLeft(700, 45, 170, 80),
                                                     Theme::secondary, "210", Theme::textLight);
        jump.object().AddComponent<JumpToLastQuestion>();
    }
    object.SetActive(false);
    return header;
}
