#pragma once

#include "ui/ScreenPanel.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

// The main menu: play, the shop, the language screen and the maker's other apps.
class MainMenueScreenController : public ScreenPanel {
public:
    static MainMenueScreenController* mainMenueScreenController;

    engine::Button* ShopBtn = nullptr;
    engine::Button* MoreAppsBtn = nullptr;
    engine::Button* LanguageBtn = nullptr;
    engine::Button* PlayBtn = nullptr;
    // Moves the settings slide by its "open_slider" parameter.
    engine::Animator* settingsSlideAnimator = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayBtnClicked();
    void ShopBtnClicked();
    void MoreAppsBtnClicked();
    void LanguageBtnClicked();
};
