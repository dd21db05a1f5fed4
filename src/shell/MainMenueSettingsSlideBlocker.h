#pragma once

#include "ui/ScreenPanel.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

// The blocker over the main menu while the settings slide is open.
class MainMenueSettingsSlideBlocker : public ScreenPanel {
public:
    static MainMenueSettingsSlideBlocker* mainMenueSettingsSlideBlocker;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Button* blockerButton = nullptr;
    // The main menu's animation controller, whose "open_slider" moves the slide.
    engine::Animator* mainMenuAnimator = nullptr;

    void CloseSettings();
};
