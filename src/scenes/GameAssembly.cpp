#include "scenes/GameAssembly.h"

#include <string>
#include <type_traits>

#include "ui/Hint_Life_Skip_Controller.h"
#include "foundation/CommunicationController.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/AudioService.h"
#include "questions/Language.h"
#include "questions/ProjectSetup.h"
#include "questions/XmlParserController.h"
#include "questions/languagesEnum.h"
#include "quiz/QuestionScreenController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/QuestionsHeaderController.h"
#include "questions/QuestionsController.h"
#include "scenes/LoaderScene.h"
#include "scenes/MainScene.h"
#include "foundation/SceneNames.h"
#include "scenes/StartScene.h"
#include "shell/DialogsController.h"
#include "shell/DownloadProgressDialog.h"
#include "shell/EscapeController.h"
#include "shell/HeaderController.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueScreenController.h"
#include "shell/ScreenController.h"
#include "ui/SoundsController.h"

namespace {

template <class T>
engine::SceneObject* ObjectOf(T* instance) {
    return instance ? &instance->object() : nullptr;
}

void LinkBridge() {
    auto& links = CommunicationController::links;
    links.setInitialLanguage = Language::SetInitialLanguage;
    links.twoLanguageModel = [] { return ProjectSetup::projectSetup && ProjectSetup::projectSetup->twoLanguageModel; };
    links.defaultLanguage = [] {
        return std::string(languagesEnumName(ProjectSetup::projectSetup ? ProjectSetup::projectSetup->defaultLanguage
                                                                        : languagesEnum::ENGLISH));
    };
    links.returnLocalizedText = XmlParserController::ReturnLocalizedText;
    links.activateInterfaceTexts = [] {
        if (auto* texts = XmlParserController::xmlParserController) texts->SetEnabled(true);
    };
    links.setInitialNumberOfLives = [](int32_t n) { Hint_Life_Skip_Controller::initialNumberOfLives = n; };
    links.setInitialNumberOfHints = [](int32_t n) { Hint_Life_Skip_Controller::initialNumberOfHints = n; };
    links.pauseActiveQuestion = [] {
        if (auto* screen = QuestionScreenController::FindActiveQuestionScreenController()) screen->PauseQuestion();
    };
    links.isSoundEnabled = [] { return SoundsController::isSoundEnabled; };
    links.setMasterVolume = [](float volume) {
        if (engine::AudioService::Exists()) engine::AudioService::Current().SetMasterVolume(volume);
    };
}

// Each link calls the coordinator's single instance, and does nothing while it does not exist.
template <class T, class Call>
auto OnInstance(T*& instance, Call call) {
    return [&instance, call](auto&&... args) {
        using Result = decltype(call(*instance, args...));
        if (instance) return call(*instance, args...);
        if constexpr (!std::is_void_v<Result>) return Result{};
    };
}

void LinkShell() {
    auto& links = ShellLinks::links;
    auto& screens = ScreenController::screenController;
    links.activateMainScreen = OnInstance(screens, [](ScreenController& c) { c.ActivateMainScreen(); });
    links.activateQuestionScreen = OnInstance(screens, [](ScreenController& c, QuestionScreenMode mode, bool animated) {
        c.ActivateQuestionScreen(mode, animated);
    });
    links.activateShopScreen = OnInstance(screens, [](ScreenController& c) { c.ActivateShopScreen(); });
    links.activateCertificateScreen = OnInstance(screens, [](ScreenController& c) { c.ActivateCertificateScreen(); });
    links.userExitedFunFactScreen = OnInstance(screens, [](ScreenController& c) { c.UserExitedFunFactScreen(); });

    auto& dialogs = DialogsController::dialogsController;
    links.activateDialog = OnInstance(dialogs, [](DialogsController& c, DialogMode mode) { c.ActivateDialog(mode); });
    links.deactivateAllDialogs = OnInstance(dialogs, [](DialogsController& c) { c.DeactivateAllDialogs(); });
    links.dialogContainerShown = OnInstance(dialogs, [](DialogsController& c) { return c.containerShown(); });

    links.activateHeaderMode = OnInstance(HeaderController::headerController,
                                          [](HeaderController& c, HeaderMode mode) { c.ActivateHeaderMode(mode); });
    links.onBackPressed = OnInstance(EscapeController::escapeController, [](EscapeController& c) { c.OnBackPressed(); });
    links.setLastShopEntryPoint = [](ShopEntryPoints from) { EscapeController::lastShopEntryPoint = from; };

    auto& loader = LoaderController::loaderController;
    links.activateScene = OnInstance(loader, [](LoaderController& c, const std::string& path) { c.ActivateScene(path); });
    links.deactivateLoaderScreen = OnInstance(loader, [](LoaderController& c) { c.DaectivateLoaderScreen(); });

    links.setInitialTimerValue = OnInstance(QuestionsHeaderController::questionsHeaderController,
                                            [](QuestionsHeaderController& c) { c.SetInitialTimerValue(); });
    links.downloadProgressChanged = OnInstance(DownloadProgressDialog::downloadProgressDialog,
                                               [](DownloadProgressDialog& c) {
                                                   if (c.shown()) c.SetProgressBar();
                                               });

    links.headerTree = [] { return ObjectOf(HeaderController::headerController); };
    links.mainMenuTree = [] { return ObjectOf(MainMenueScreenController::mainMenueScreenController); };
    links.questionScreensTree = [] { return ObjectOf(QuestionScreens::questionScreens); };
}

}  // namespace

void LinkGame() {
    LinkBridge();
    LinkShell();
}

void AssembleGame(engine::Engine& engine) {
    LinkGame();
    auto& scenes = engine.scenes();
    scenes.SetBuildScene(SceneNames::startSceneIndex, SceneNames::startScene, BuildStartScene);
    scenes.SetBuildScene(SceneNames::loaderSceneIndex, SceneNames::loaderScene, BuildLoaderScene);
    scenes.SetBuildScene(SceneNames::mainSceneIndex, SceneNames::mainScene, BuildMainScene);
    scenes.LoadScene(SceneNames::startSceneIndex);
}
