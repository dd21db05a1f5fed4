#include "scenes/GameAssembly.h"

#include "economy/Hint_Life_Skip_Controller.h"
#include "foundation/CommunicationController.h"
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
#include "quiz/QuestionsController.h"
#include "quiz/QuizEvents.h"
#include "scenes/LoaderScene.h"
#include "scenes/MainScene.h"
#include "scenes/SceneNames.h"
#include "scenes/StartScene.h"
#include "shell/DialogsController.h"
#include "shell/HeaderController.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueScreenController.h"
#include "shell/ScreenController.h"
#include "shell/SoundsController.h"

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
    links.activateScene = [](const std::string& path) {
        if (auto* loader = LoaderController::loaderController) loader->ActivateScene(path);
    };
    links.setInitialNumberOfLives = [](int32_t n) { Hint_Life_Skip_Controller::initialNumberOfLives = n; };
    links.setInitialNumberOfHints = [](int32_t n) { Hint_Life_Skip_Controller::initialNumberOfHints = n; };
    links.questionScreens = [] { return ObjectOf(QuestionScreens::questionScreens); };
    links.pauseActiveQuestion = [] {
        if (auto* screen = QuestionScreenController::FindActiveQuestionScreenController()) screen->PauseQuestion();
    };
    links.showRateDialog = [] {
        if (auto* dialogs = DialogsController::dialogsController)
            dialogs->ActivateDialog(DialogsController::DialogMode::RateDialog);
    };
    links.isSoundEnabled = [] { return SoundsController::isSoundEnabled; };
    links.setMasterVolume = [](float volume) {
        if (engine::AudioService::Exists()) engine::AudioService::Current().SetMasterVolume(volume);
    };
}

void LinkLanguage() {
    Language::links.activateMainScene = [] {
        if (auto* loader = LoaderController::loaderController) loader->ActivateScene(SceneNames::mainScene);
    };
}

void LinkQuiz() {
    QuizEvents::activateMainScreen = [] {
        if (auto* screens = ScreenController::screenController) screens->ActivateMainScreen();
    };
    QuizEvents::activateCertificateScreen = [] {
        if (auto* screens = ScreenController::screenController) screens->ActivateCertificateScreen();
    };
    QuizEvents::activateQuestionScreen = [](int32_t mode, bool withCardAnimation) {
        if (auto* screens = ScreenController::screenController)
            screens->ActivateQuestionScreen(static_cast<QuestionScreens::QuestionScreenMode>(mode), withCardAnimation);
    };
    QuizEvents::activateDialog = [](QuizEvents::Dialog dialog) {
        if (auto* dialogs = DialogsController::dialogsController)
            dialogs->ActivateDialog(dialog == QuizEvents::Dialog::NoInternetConnection
                                        ? DialogsController::DialogMode::NoInternetConnection
                                        : DialogsController::DialogMode::Permission3G);
    };
    QuizEvents::setInitialTimerValue = [] {
        if (auto* header = QuestionsHeaderController::questionsHeaderController) header->SetInitialTimerValue();
    };
    QuizEvents::headerTree = [] { return ObjectOf(HeaderController::headerController); };
    QuizEvents::mainMenuTree = [] { return ObjectOf(MainMenueScreenController::mainMenueScreenController); };
    QuizEvents::questionScreensTree = [] { return ObjectOf(QuestionScreens::questionScreens); };
    QuizEvents::playSound = [](int32_t soundId) { SoundsController::Play(static_cast<SOUND_IDS>(soundId)); };
}

}  // namespace

void AssembleGame(engine::Engine& engine) {
    LinkBridge();
    LinkLanguage();
    LinkQuiz();
    auto& scenes = engine.scenes();
    scenes.SetBuildScene(SceneNames::startSceneIndex, SceneNames::startScene, BuildStartScene);
    scenes.SetBuildScene(SceneNames::loaderSceneIndex, SceneNames::loaderScene, BuildLoaderScene);
    scenes.SetBuildScene(SceneNames::mainSceneIndex, SceneNames::mainScene, BuildMainScene);
    scenes.LoadScene(SceneNames::startSceneIndex);
}
