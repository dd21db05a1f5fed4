/*
 * Builds the loading screen under a canvas of its own and wires its parts to the LoaderController,
 * which is returned. The parts are added from back to front: blocker and picture, two invisible
 * tap areas, the name, the progress bar, then the spinner and the continue button in the same
 * place. Both animations are made in code; the spinner's runs from the start, the button's waits
 * until it is enabled.
 */
#include "scenes/LoadingScreen.h"

#include <memory>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"
#include "shell/ContinueBtnStateScript.h"
#include "shell/LoaderController.h"
#include "shell/LoaderWrapper.h"

using engine::RectTransform;

namespace {

constexpr int loaderSortingOrder = 100;  // above every screen, dialog and overlay

// The indicator turns in twelve steps a turn, as a phone's does, so that the loading screen is
// drawn again ten times a second rather than at every frame.
std::shared_ptr<const engine::AnimatorController> SpinAnimation() {
    // Twelve steps in 1.2 seconds give 0.1 seconds for each.
    constexpr int steps = 12;
    constexpr float turnSeconds = 1.2f;
    std::vector<engine::Keyframe<float>> keys;
    for (int i = 0; i < steps; ++i) {
        const float angle = 360.f * i / steps;
        // Two keys with the same angle hold it for a whole step: for i = 3 it is 90 degrees from
        // 0.3 to 0.4 seconds. The next step's first key has the same time as this one's last, so
        // the angle jumps instead of gliding.
        keys.push_back({turnSeconds * i / steps, angle});
        keys.push_back({turnSeconds * (i + 1) / steps, angle});  // held to the next step
    }
    auto controller = std::make_shared<engine::AnimatorController>();
    // The state loops; after 330 degrees the turn begins again at 0. The empty path means the
    // animator's own object.
    controller->AddState("Spin", turnSeconds, true).Track(engine::AnimationTrack::ForRotation("", keys));
    return controller;
}

// The button swells to 1.08 of its size by 0.12 seconds and then shrinks to nothing by 0.35.
// ContinueBtnStateScript is attached to the state, so it follows the state's progress.
std::shared_ptr<const engine::AnimatorController> ContinueExitAnimation() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Exit", 0.35f)
        .Track(engine::AnimationTrack::ForScale("", {{0, {1, 1}}, {0.12f, {1.08f, 1.08f}}, {0.35f, {0, 0}}}))
        .Behaviour<ContinueBtnStateScript>();
    return controller;
}

}  // namespace

LoaderController& BuildLoadingScreen(engine::SceneObject& root) {
    engine::SceneObject& loader = SceneKit::Child(root, "Loader", RectTransform::Fill());
    loader.AddComponent<engine::Canvas>().sortingOrder = loaderSortingOrder;
    auto& controller = loader.AddComponent<LoaderController>();
    // The wrapper sits on the same object as the controller and points to it.
    loader.AddComponent<LoaderWrapper>().loaderController = &controller;

    controller.userClickBlockerBtn = &SceneKit::Blocker(loader, "UserClickBlocker", Theme::background);
    SceneKit::Picture(loader, "Background", RectTransform::Fill(), "ui/background.png").preserveAspect =
        false;

    // The anchors run from 0 at the top to 1 at the bottom, so this area ends at mid-height, where
    // the lower one begins; together they cover the screen.
    RectTransform upper = RectTransform::Fill();
    upper.anchorMax = {1, 0.5f};
    // Alpha 0 makes the button invisible, yet it can still be tapped.
    controller.backgroundUpperForClick =
        &SceneKit::PlainButton(loader, "BackgroundUpper", upper, {1, 1, 1, 0}, 0);
    RectTransform lower = RectTransform::Fill();
    lower.anchorMin = {0, 0.5f};
    controller.bacgrounLowerForClick =
        &SceneKit::PlainButton(loader, "BackgroundLower", lower, {1, 1, 1, 0}, 0);

    // The game's name once, in the player's language; this screen has no logo.
    controller.QuizNameTextForLocalization =
        &SceneKit::Label(loader, "QuizName", RectTransform::At({0.5f, 0.3f}, {0, 0}, {960, 240}), "",
                         Theme::textTitle, Theme::textLight);
    controller.QuizNameTextForLocalization->bold = true;

    RectTransform bar = RectTransform::At({0.5f, 0.62f}, {0, 0}, {760, Theme::progressBarHeight});
    // A radius of half the height gives the bar round ends.
    engine::Image& track =
        SceneKit::Panel(loader, "ProgressTrack", bar, Theme::progressTrack, Theme::progressBarHeight / 2);
    track.raycastTarget = false;
    engine::Image& fill = SceneKit::Panel(track.object(), "ProgressFill", RectTransform::Fill(),
                                          Theme::progressFill, Theme::progressBarHeight / 2);
    // The fill is as large as the track and is uncovered from the side by fillAmount, so 0 is an
    // empty bar and progress never changes its size.
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    controller.totalLoadingProgress = &fill;

    // Placed at 0.75 of the height, just where the continue button stands, so the two are meant to
    // take turns.
    engine::Image& spinner = SceneKit::Picture(
        loader, "Preloader", RectTransform::At({0.5f, 0.75f}, {0, 0}, {150, 150}), "ui/disc.png");
    spinner.object().AddComponent<engine::Animator>(SpinAnimation());
    controller.preloader = &spinner.object();

    engine::Button& continueBtn = SceneKit::LabelButton(
        loader, "ContinueBtn", RectTransform::At({0.5f, 0.75f}, {0, 0}, {640, Theme::buttonHeight}),
        Theme::go, "", Theme::textLight);
    controller.continueBtn = &continueBtn;
    // Relies on LabelButton calling its text child "Label"; the lookup result is used without a
    // test, so that name must stay.
    controller.ContinueTextForLocalization = continueBtn.object().Find("Label")->GetComponent<engine::Text>();
    auto& exit = continueBtn.object().AddComponent<engine::Animator>(ContinueExitAnimation());
    // An enabled animator would start shrinking the button at once, so it stays off until the exit
    // is wanted.
    exit.SetEnabled(false);
    controller.continueBtnAnimator = &exit;
    return controller;
}
