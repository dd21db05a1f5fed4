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
#include "scenes/QuestionArea.h"
#include "scenes/QuestionAreaParts.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"

using QuestionAreaParts::TopLeft;

namespace {

constexpr float timerSize = 150;
constexpr float iconButtonSize = 120;

// "scale_switcher": 2 dims the ring while paused, 1 brings it back.
std::shared_ptr<const engine::AnimatorController> TimerAnimation() {
    using engine::AnimationTrack;
    using Condition = engine::AnimatorController::Condition;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("scale_switcher", engine::AnimatorController::ParameterType::Int);
    controller->AddState("Idle", 0.1f, true);
    controller->AddState("Running", 0.2f).Track(AnimationTrack::ForAlpha("Ring", {{0, 0.45f}, {0.2f, 1}}));
    controller->AddState("Paused", 0.2f).Track(AnimationTrack::ForAlpha("Ring", {{0, 1}, {0.2f, 0.45f}}));
    controller->AddTransitionFromAnyState("Running", {Condition::IntEquals("scale_switcher", 1)});
    controller->AddTransitionFromAnyState("Paused", {Condition::IntEquals("scale_switcher", 2)});
    return controller;
}

engine::Button& IconButton(engine::SceneObject& parent, const char* name, float x, const char* icon) {
    engine::Button& button = SceneKit::PlainButton(
        parent, name, TopLeft(x, (Theme::headerHeight - iconButtonSize) / 2, iconButtonSize, iconButtonSize),
        Theme::backgroundDeep, iconButtonSize / 2);
    SceneKit::Picture(button.object(), "Icon", engine::RectTransform::At({0.5f, 0.5f}, {0, 0}, {72, 72}),
                      icon, Theme::textLight);
    return button;
}

}  // namespace

QuestionsHeaderController& BuildQuestionsHeader(engine::SceneObject& parent) {
    engine::RectTransform barRect;
    barRect.anchorMin = {0, 0};
    barRect.anchorMax = {1, 0};
    barRect.pivot = {0.5f, 0};
    barRect.sizeDelta = {0, Theme::headerHeight};
    engine::Image& bar = SceneKit::Panel(parent, "QuestionsHeader", barRect, Theme::headerBar);
    engine::SceneObject& object = bar.object();
    auto& header = object.AddComponent<QuestionsHeaderController>();

    header.leftHeaderBtn = &IconButton(object, "BackBtn", Theme::margin, "ui/back.png");
    header.rightHeaderBtn =
        &IconButton(object, "ShopBtn", 1080 - Theme::margin - iconButtonSize, "ui/coin.png");

    engine::SceneObject& lives = SceneKit::Child(object, "Lives", TopLeft(190, 35, 220, 100));
    SceneKit::Picture(lives, "Heart", TopLeft(0, 5, 90, 90), "ui/heart.png", Theme::heart);
    engine::Text& livesText = SceneKit::Label(lives, "LivesNumber", TopLeft(100, 0, 120, 100), "",
                                              Theme::textHeading, Theme::textLight, engine::TextAlign::Left);
    livesText.bold = true;
    header.livesNumberTxt = &livesText;

    engine::SceneObject& timer = SceneKit::Child(
        object, "Timer",
        engine::RectTransform::At({0.5f, 0}, {0, Theme::headerHeight / 2 + 8}, {timerSize, timerSize}));
    header.timerAnimator = &timer.AddComponent<engine::Animator>(TimerAnimation());
    SceneKit::Panel(timer, "Disc", engine::RectTransform::Fill(), Theme::backgroundDeep, timerSize / 2)
        .raycastTarget = false;
    SceneKit::Picture(timer, "Track", engine::RectTransform::Fill(), "ui/timer_ring.png", Theme::timerTrack);
    engine::Image& ring = SceneKit::Picture(timer, "Ring", engine::RectTransform::Fill(), "ui/timer_ring.png",
                                            Theme::timerFill);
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
