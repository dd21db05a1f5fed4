#include "scenes/MainMenuScreen.h"

#include <memory>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "scenes/Theme.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/SceneKit.h"
#include "shell/EntryAnimStateScript.h"
#include "shell/MainMenueEntryAnimController.h"
#include "shell/MainMenueScreenController.h"

using engine::RectTransform;
using engine::Theme;

namespace {

// The menu rises into place and its buttons grow in, once, when the loading screen leaves.
std::shared_ptr<const engine::AnimatorController> EntryAnimation() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Entry", 0.6f)
        .Track(engine::AnimationTrack::ForPosition("Buttons", {{0, {0, 400}}, {0.45f, {0, -20}}, {0.6f, {0, 0}}}))
        .Track(engine::AnimationTrack::ForScale("Logo", {{0, {0.6f, 0.6f}}, {0.4f, {1.05f, 1.05f}}, {0.6f, {1, 1}}}))
        .Behaviour<EntryAnimStateScript>();
    return controller;
}

engine::Button& MenuButton(engine::SceneObject& parent, const char* name, float y, engine::Color color, int textIndex,
                           InterfaceLabels& labels) {
    engine::Button& button = SceneKit::LabelButton(parent, name, RectTransform::At({0.5f, 0}, {0, y}, {760, Theme::buttonHeight}),
                                                   color, "", Theme::textDark);
    labels.Add(*button.object().Find("Label")->GetComponent<engine::Text>(), textIndex);
    return button;
}

}  // namespace

MainMenueScreenController& BuildMainMenuScreen(engine::SceneObject& canvas, InterfaceLabels& labels) {
    engine::SceneObject& menu = SceneKit::Child(canvas, "MainMenu", RectTransform::Fill());
    auto& controller = menu.AddComponent<MainMenueScreenController>();

    SceneKit::Picture(menu, "Logo", RectTransform::At({0.5f, 0.22f}, {0, 0}, {900, 360}), "ui/logo.png");

    engine::SceneObject& buttons = SceneKit::Child(menu, "Buttons", RectTransform::Fill());
    controller.PlayBtn = &MenuButton(buttons, "PlayBtn", 900, Theme::go, InterfaceLabels::play, labels);
    controller.PlayBtn->object().Find("Label")->GetComponent<engine::Text>()->color = Theme::textLight;
    controller.ShopBtn = &MenuButton(buttons, "ShopBtn", 1080, Theme::primary, InterfaceLabels::shop, labels);
    controller.MoreAppsBtn = &MenuButton(buttons, "MoreAppsBtn", 1260, Theme::neutral, InterfaceLabels::moreGames, labels);

    engine::Button& language = SceneKit::PlainButton(buttons, "LanguageBtn", RectTransform::At({0.5f, 0}, {0, 1440}, {760, Theme::buttonHeight}),
                                                     Theme::card, Theme::cornerButton);
    auto& flag = SceneKit::Child(language.object(), "flag", RectTransform::At({0, 0.5f}, {110, 0}, {110, 80}))
                     .AddComponent<engine::Image>();
    flag.preserveAspect = true;
    flag.raycastTarget = false;
    SceneKit::Label(language.object(), "button_name_label", RectTransform::At({0.5f, 0.5f}, {50, 0}, {520, 110}), "English",
                    Theme::textButton, Theme::textDark);
    controller.LanguageBtn = &language;

    auto& entry = menu.AddComponent<MainMenueEntryAnimController>();
    entry.entryAnimator = &menu.AddComponent<engine::Animator>(EntryAnimation());
    entry.entryAnimator->SetEnabled(false);
    return controller;
}
