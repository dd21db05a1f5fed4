#pragma once

#include <functional>
#include <string>

#include "foundation/ShellModes.h"

namespace engine {
class SceneObject;
}

// What the floors below the shell (the question bank, the building blocks of the screens, the
// quiz, the economy, ads and sharing) reach in the shell's coordinators and in the screens above
// them. Set when the game is assembled; called through Reach, so an unset link is logged and its
// step skipped.
struct ShellLinks {
    // ScreenController.
    std::function<void()> activateMainScreen;
    std::function<void(QuestionScreenMode mode, bool withCardAnimation)> activateQuestionScreen;
    std::function<void()> activateShopScreen;
    std::function<void()> activateCertificateScreen;
    std::function<void()> userExitedFunFactScreen;

    // DialogsController.
    std::function<void(DialogMode mode)> activateDialog;
    std::function<void()> deactivateAllDialogs;
    std::function<bool()> dialogContainerShown;

    // HeaderController.
    std::function<void(HeaderMode mode)> activateHeaderMode;

    // EscapeController: the back key's action, and the shop opened from a place it returns to.
    std::function<void()> onBackPressed;
    std::function<void(ShopEntryPoints from)> setLastShopEntryPoint;

    // LoaderController.
    std::function<void(const std::string& scenePath)> activateScene;
    std::function<void()> deactivateLoaderScreen;
    std::function<bool()> loadingScreenShown;

    // The question header's countdown (QuestionsHeaderController.SetInitialTimerValue) and the
    // picture-download dialog's progress bar (DownloadProgressDialog.SetProgressBar, when shown).
    std::function<void()> setInitialTimerValue;
    std::function<void()> downloadProgressChanged;

    // The main-menu header's collect of the hourly bonus (MainMenueHeaderController.CollectBonus),
    // which follows the COLLECT_LIFE interstitial.
    std::function<void()> collectMainMenuBonus;

    // The settings' social-login part (SettingsScreenController.SetupFacebookPart), when the
    // settings exist.
    std::function<void()> setupFacebookPart;

    // The trees that hear the lives and hints notices: HeaderController.headerController's,
    // MainMenueScreenController.mainMenueScreenController's and QuestionScreens.questionScreens'
    // objects; nullptr while that controller does not exist.
    std::function<engine::SceneObject*()> headerTree;
    std::function<engine::SceneObject*()> mainMenuTree;
    std::function<engine::SceneObject*()> questionScreensTree;

    static ShellLinks links;
};
