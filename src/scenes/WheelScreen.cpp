#include "scenes/WheelScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "economy/AnimatedHeartController.h"
#include "economy/PodesavanjePoljaNaTocku.h"
#include "economy/SWheelButtonsWrapController.h"
#include "economy/SpeenRewardScreenController.h"
#include "economy/WheelOfFortuneScreenController.h"
#include "economy/wheeloffortune.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"
#include "shell/MainMenueHeaderController.h"
#include "shell/MainMenueScreenController.h"

using engine::AnimationTrack;
using engine::AnimatorController;
using engine::RectTransform;

namespace {

// The lives of the eight fields; where the wheel stops decides which one pays.
const int rewards[] = {1, 2, 1, 3, 1, 2, 1, 5};
constexpr int fieldCount = 8;

constexpr float wheelSize = 880;
constexpr float wheelCentreY = -215;  // from the panel's centre
constexpr float fieldLabelRadius = 300;
constexpr float fieldHeartRadius = 195;
constexpr int bulbCount = 16;
constexpr float bulbRadius = 462, bulbSize = 40;
constexpr float heartSize = 90;
constexpr float heartSpeed = 2600;  // design units per second

// One turn of the wheel at playback speed 1, and how fast it gathers speed and brakes: at these
// factors it reaches full speed in half a second and brakes for about two and a half.
constexpr float turnSeconds = 4;
constexpr float brzina = 1;
constexpr float ubrzanje = 20;

constexpr float titleY = 90, titleBottom = titleY + 55;                // from the panel's top
constexpr float barTimerY = 325, barButtonY = 465, playButtonY = 645;  // from the panel's centre
constexpr float buttonWidth = 760;

engine::Image& Drawn(engine::Image& image) {
    image.raycastTarget = false;
    return image;
}

RectTransform FromCentre(float x, float y, float width, float height) {
    return RectTransform::At({0.5f, 0.5f}, {x, y}, {width, height});
}

std::shared_ptr<const AnimatorController> TurningAnimation() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("pokreniTocak", AnimatorController::ParameterType::Bool);
    controller->AddState("Idle", 1, true);
    controller->AddState("Turn", turnSeconds, true)
        .Track(AnimationTrack::ForRotation("", {{0, 0}, {turnSeconds, 360}}));
    controller->AddTransition("Idle", "Turn", {AnimatorController::Condition::BoolIs("pokreniTocak", true)});
    controller->AddTransition("Turn", "Idle", {AnimatorController::Condition::BoolIs("pokreniTocak", false)});
    return controller;
}

// Where the wheel stands: at rest above the button bar; while it is asked for and turns, with the
// bar hidden, grown into the middle of the panel below the title as far as the panel allows.
struct WheelStage {
    engine::Vec2 position;
    float scale = 1;
};

WheelStage SpinningStage(const engine::SceneObject& panel) {
    const engine::Rect canvas = panel.engine().canvasRect();
    const float panelHeight = canvas.height - Theme::headerHeight;
    const float top = titleBottom + Theme::spacing, bottom = panelHeight - Theme::margin;
    const float outer = 2 * bulbRadius + bulbSize;
    const float scale = std::min((canvas.width - 2 * Theme::margin) / outer, (bottom - top) / outer);
    return {{0, (top + bottom - panelHeight) / 2}, std::max(1.f, scale)};
}

// The lights: all lit when a spin is asked for (id 0), chasing while it turns (1), blinking
// slowly at rest (2); the wheel takes its stage with them.
std::shared_ptr<const AnimatorController> LightsAnimation(const WheelStage& spinning) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("id", AnimatorController::ParameterType::Int);
    auto& rest = controller->AddState("Rest", 1.6f, true);
    auto& ready = controller->AddState("Ready", 0.3f, true);
    auto& chase = controller->AddState("Chase", 0.4f, true);
    rest.Track(AnimationTrack::ForPosition("", {{0, {0, wheelCentreY}}}))
        .Track(AnimationTrack::ForScale("", {{0, {1, 1}}}));
    for (auto* turning : {&ready, &chase})
        turning->Track(AnimationTrack::ForPosition("", {{0, spinning.position}}))
            .Track(AnimationTrack::ForScale("", {{0, {spinning.scale, spinning.scale}}}));
    for (int i = 0; i < bulbCount; ++i) {
        const std::string bulb = "Lights/Bulb" + std::to_string(i);
        const bool even = i % 2 == 0;
        const float lit = 1, dim = 0.3f;
        rest.Track(AnimationTrack::ForAlpha(
            bulb, {{0, even ? lit : dim}, {0.8f, even ? dim : lit}, {1.6f, even ? lit : dim}}));
        ready.Track(AnimationTrack::ForAlpha(bulb, {{0, lit}}));
        chase.Track(AnimationTrack::ForAlpha(bulb, {{0, even ? lit : dim},
                                                    {0.19f, even ? lit : dim},
                                                    {0.2f, even ? dim : lit},
                                                    {0.4f, even ? dim : lit}}));
    }
    controller->AddTransitionFromAnyState("Ready", {AnimatorController::Condition::IntEquals("id", 0)});
    controller->AddTransitionFromAnyState("Chase", {AnimatorController::Condition::IntEquals("id", 1)});
    controller->AddTransitionFromAnyState("Rest", {AnimatorController::Condition::IntEquals("id", 2)});
    return controller;
}

// A heart of the reward, flying from the big heart to the lives of the main menu's header.
AnimatedHeartController& SpinHeart(engine::SceneObject& parent) {
    engine::Image& picture = Drawn(SceneKit::Picture(
        parent, "SpinHeart", FromCentre(0, 0, heartSize, heartSize), "ui/heart.png", Theme::heart));
    auto& heart = picture.object().AddComponent<AnimatedHeartController>();
    heart.typeOfHeart = AnimatedHeartController::TypeOfHeart::SpinTheWheel;
    heart.speed = heartSpeed;
    heart.heartImage = &picture;
    return heart;
}

engine::Text& Bold(engine::Text& text) {
    text.bold = true;
    return text;
}

engine::Button& BarButton(engine::SceneObject& parent, const char* name, float y, engine::Color color,
                          engine::Color labelColor, int textIndex, InterfaceLabels& labels) {
    engine::Button& button = SceneKit::LabelButton(
        parent, name, FromCentre(0, y, buttonWidth, Theme::buttonHeight), color, "", labelColor);
    labels.Add(Bold(*button.object().Find("Label")->GetComponent<engine::Text>()), textIndex);
    return button;
}

// The wheel: its face turning with the fields on it, the lights around it and the pointer on top.
void BuildWheel(engine::SceneObject& panel, WheelOfFortuneScreenController& screen) {
    engine::SceneObject& wheel =
        SceneKit::Child(panel, "Wheel", FromCentre(0, wheelCentreY, wheelSize, wheelSize));
    // A wheel is a thing, not a line of reading: it turns the same way on every screen.
    wheel.SetDirection(engine::SceneObject::Direction::LeftToRight);

    engine::SceneObject& lights = SceneKit::Child(wheel, "Lights", RectTransform::Fill());
    for (int i = 0; i < bulbCount; ++i) {
        const float angle = (360.f / bulbCount * i + 360.f / bulbCount / 2) * std::numbers::pi_v<float> / 180;
        Drawn(SceneKit::Picture(
            lights, "Bulb" + std::to_string(i),
            FromCentre(bulbRadius * std::sin(angle), -bulbRadius * std::cos(angle), bulbSize, bulbSize),
            "ui/disc.png", Theme::timerFill));
    }

    engine::SceneObject& pivot = SceneKit::Child(wheel, "PivotTocak", RectTransform::Fill());
    Drawn(SceneKit::Picture(pivot, "Face", RectTransform::Fill(), "ui/wheel.png"));
    for (int i = 0; i < fieldCount; ++i) {
        // Field i stands under the pointer while the wheel's rotation is in [45 i, 45 i + 45):
        // the wheel turns clockwise, so the fields follow one another anticlockwise.
        engine::SceneObject& field =
            SceneKit::Child(pivot, "Polje" + std::to_string(i), RectTransform::Fill());
        field.rect().rotation = -(WheelOfFortuneScreenController::sectorDegrees * (i + 0.5f));
        auto& setup = field.AddComponent<PodesavanjePoljaNaTocku>();
        Drawn(SceneKit::Picture(field, "Heart", FromCentre(0, -fieldHeartRadius, 80, 80), "ui/heart.png",
                                Theme::heart));
        setup.bonusHeartsLabel =
            &Bold(SceneKit::Label(field, "BonusHeartsLabel", FromCentre(0, -fieldLabelRadius, 190, 100), "x1",
                                  Theme::textHeading, Theme::textDark));
        screen.polja.push_back(&setup);
    }
    auto& turning = pivot.AddComponent<engine::Animator>(TurningAnimation());
    turning.SetEnabled(false);
    auto& motion = pivot.AddComponent<wheeloffortune>();
    motion.animTocka = &turning;
    motion.lampice = &wheel.AddComponent<engine::Animator>(LightsAnimation(SpinningStage(panel)));
    motion.lampice->SetInteger("id", 2);
    motion.brzina = brzina;
    motion.ubrzanje = ubrzanje;
    screen.pivotTocak = &pivot;
    screen.wheelOfFortune = &motion;

    Drawn(SceneKit::Picture(wheel, "Pointer", RectTransform::At({0.5f, 0}, {0, 10}, {110, 110}),
                            "ui/pointer.png", Theme::secondary));
}

void BuildButtonBar(engine::SceneObject& panel, WheelOfFortuneScreenController& screen, engine::Text& title,
                    InterfaceLabels& labels) {
    engine::SceneObject& barObject = SceneKit::Child(panel, "ButtonBar", RectTransform::Fill());
    auto& bar = barObject.AddComponent<SWheelButtonsWrapController>();
    bar.wheelTitle = &title;
    bar.bonusTimerText = &Bold(SceneKit::Label(barObject, "BonusTimerText", FromCentre(0, barTimerY, 900, 90),
                                               "", Theme::textBody, Theme::textLight));
    bar.CollectFreeLivesBtn = &BarButton(barObject, "CollectFreeLivesBtn", barButtonY, Theme::primary,
                                         Theme::textDark, InterfaceText::CollectFreeLives, labels);
    bar.FreeSpinWatchVideoBtn = &BarButton(barObject, "FreeSpinWatchVideoBtn", barButtonY, Theme::hint,
                                           Theme::textLight, InterfaceText::WatchVideo, labels);
    bar.FreeSpinWatchVideoBtn->object().SetActive(false);
    // Under the bar, so that it hides with it while the wheel spins.
    screen.PlayQuizBtn = &BarButton(barObject, "PlayQuizBtn", playButtonY, Theme::go, Theme::textLight,
                                    InterfaceText::Play, labels);
}

// Over the wheel: the reward won, paid as hearts when the player taps anywhere.
void BuildReward(engine::SceneObject& overlay, engine::SceneObject& heartTarget, InterfaceLabels& labels) {
    engine::SceneObject& object = SceneKit::Child(overlay, "SpeenReward", RectTransform::Fill());
    auto& reward = object.AddComponent<SpeenRewardScreenController>();
    engine::Button& dim = SceneKit::Blocker(object, "DimBackgroundBtn", Theme::dimmer);
    reward.dimBackgroundBtn = &dim;
    engine::SceneObject& middle =
        Drawn(SceneKit::Panel(object, "Middle", FromCentre(0, wheelCentreY + 85, 820, 880), Theme::headerBar,
                              Theme::cornerCard))
            .object();
    labels.Add(Bold(SceneKit::Label(middle, "YouWon", FromCentre(0, -330, 760, 120), "", Theme::textTitle,
                                    Theme::textLight)),
               InterfaceText::YouWon);
    reward.heartImage = &Drawn(SceneKit::Picture(middle, "HeartImage", FromCentre(0, -70, 360, 360),
                                                 "ui/heart.png", Theme::heart))
                             .object();
    reward.rewardLabel = &Bold(SceneKit::Label(middle, "RewardLabel", FromCentre(0, 210, 400, 140), "",
                                               Theme::textTitle, Theme::textLight));
    labels.Add(SceneKit::Label(middle, "TapToContinue", FromCentre(0, 350, 760, 80), "", Theme::textBody,
                               Theme::textLight),
               InterfaceText::TapToContinue);
    reward.heartEmitter.heartTemplate = SpinHeart;
    reward.heartEmitter.target = &heartTarget;
    object.SetActive(false);
}

}  // namespace

void BuildWheelScreen(engine::SceneObject& canvas, InterfaceLabels& labels, MainMenueScreenController& menu) {
    engine::SceneObject& overlay = SceneKit::Child(canvas, "WheelOfFortune", RectTransform::Fill());
    auto& screen = overlay.AddComponent<WheelOfFortuneScreenController>();
    screen.RewardsList.assign(std::begin(rewards), std::end(rewards));
    SceneKit::Blocker(overlay, "Dim", Theme::dimmer);

    // Below the header, which shows dimmed so that the hearts are seen landing in its lives.
    RectTransform panelRect = RectTransform::Fill();
    panelRect.pivot = {0.5f, 1};
    panelRect.sizeDelta = {0, -Theme::headerHeight};
    engine::SceneObject& panel =
        SceneKit::Panel(overlay, "Panel", panelRect, Theme::backgroundDeep, Theme::cornerCard).object();
    engine::Text& title =
        Bold(SceneKit::Label(panel, "Title", RectTransform::At({0.5f, 0}, {0, titleY}, {760, 110}), "",
                             Theme::textTitle, Theme::textLight));
    title.bestFit = true;
    title.minFontSize = Theme::textMin;
    engine::Button& close = SceneKit::PlainButton(
        panel, "CloseXBtn", RectTransform::At({1, 0}, {-80, 90}, {110, 110}), Theme::neutral, 55);
    Drawn(
        SceneKit::Picture(close.object(), "Icon", FromCentre(0, 0, 64, 64), "ui/cross.png", Theme::textDark));
    screen.CloseXBtn = &close;

    BuildWheel(panel, screen);
    BuildButtonBar(panel, screen, title, labels);
    auto* header = menu.object().Require("MainMenueHeader").GetComponent<MainMenueHeaderController>();
    BuildReward(overlay, *header->HeartImage, labels);
    overlay.SetActive(false);
}
