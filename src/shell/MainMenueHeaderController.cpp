/*
 * Connects the main menu's header buttons to the settings slide, the shop and the bonus. Targets
 * are found through static pointers, and a missing one is skipped after the click sound has
 * played.
 */
#include "shell/MainMenueHeaderController.h"

#include "foundation/OtherUtils.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Animator.h"
#include "shell/EscapeController.h"
#include "shell/MainMenueScreenController.h"
#include "shell/MainMenueSettingsSlideBlocker.h"
#include "shell/ScreenController.h"
#include "ui/SoundsController.h"

MainMenueHeaderController* MainMenueHeaderController::mainMenueHeaderController = nullptr;

void MainMenueHeaderController::Awake() {
    mainMenueHeaderController = this;
}

void MainMenueHeaderController::OnDestroy() {
    if (mainMenueHeaderController == this) mainMenueHeaderController = nullptr;
}

void MainMenueHeaderController::LeftHeaderBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    auto* menu = MainMenueScreenController::mainMenueScreenController;
    // Value 1 opens the slide, and MainMenueSettingsSlideBlocker::CloseSettings writes 0 to close
    // it. The blocker is raised along with it, since clicking the blocker is what leads to
    // CloseSettings.
    if (menu && menu->settingsSlideAnimator) menu->settingsSlideAnimator->SetInteger("open_slider", 1);
    if (auto* blocker = MainMenueSettingsSlideBlocker::mainMenueSettingsSlideBlocker)
        blocker->ActivateScreen(true);
}

void MainMenueHeaderController::RightHeaderBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    // Recorded before the shop opens, so the entry point is already current when the screen is
    // activated.
    EscapeController::lastShopEntryPoint = EscapeController::ShopEntryPoints::fromMainScreen;
    if (auto* screens = ScreenController::screenController) screens->ActivateShopScreen();
}

// Adds the funnel step and leaves the collecting itself to the base class.
void MainMenueHeaderController::CollectBonus() {
    OtherUtils::LogFunnelStep(PlayerPrefsKeys::FTU1_STEP4_BONUS_BTN_CLICK);
    BonusHeaderController::CollectBonus();
}
