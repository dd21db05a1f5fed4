/*
 * Fills two tables of callbacks, CommunicationController::links and ShellLinks::links, then names
 * the builders of three scenes and loads the first. Most callbacks read a controller's static
 * instance pointer at the moment they are called, so they can be set before that controller is
 * built and go on working when the pointer changes. Links that touch only static members work
 * without an instance. The tables are filled before the start scene is loaded, so code that runs
 * while a scene is being built already finds its links.
 */
#include "scenes/GameAssembly.h"

#include <string>
#include <type_traits>

#include "ads/InterstitialController.h"
#include "ads/NativeAdsManager.h"
#include "ads/NativeInterstitialAdController.h"
#include "ads/VideoController.h"
#include "economy/ChurnGiftController.h"
#include "economy/ShopScreenController.h"
#include "foundation/CommunicationController.h"
#include "foundation/SceneNames.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/AudioService.h"
#include "questions/Language.h"
#include "questions/ProjectSetup.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "questions/languagesEnum.h"
#include "quiz/QuestionScreenController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/QuestionsHeaderController.h"
#include "scenes/LoaderScene.h"
#include "scenes/MainScene.h"
#include "scenes/StartScene.h"
#include "shell/DialogsController.h"
#include "shell/DownloadProgressDialog.h"
#include "shell/EscapeController.h"
#include "shell/HeaderController.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueHeaderController.h"
#include "shell/MainMenueScreenController.h"
#include "shell/ScreenController.h"
#include "shell/SettingsScreenController.h"
#include "ui/AccessibilitySettings.h"
#include "ui/Hint_Life_Skip_Controller.h"
#include "ui/SoundsController.h"

namespace {

// Turns a controller pointer into a pointer to its scene object and passes null on as null. The
// tree links at the end of LinkShell use it, so their callers must expect null until the
// controller exists.
template <class T>
engine::SceneObject* ObjectOf(T* instance) {
    return instance ? &instance->object() : nullptr;
}

// The ad and video notices of the host, each to its controller's single instance.
void LinkAds() {
    // A reference, not a copy: the assignments below have to land in the shared table itself.
    auto& links = CommunicationController::links;
    using I = InterstitialController;
    // Makes a link from a pointer to a member function. The outer lambda keeps the member pointer,
    // the inner one reads interstitialController at each call and drops the call when it is null.
    // Arguments are taken by value and results are discarded, so this suits only notices that
    // answer nothing.
    auto interstitials = [](auto call) {
        return [call](auto... args) {
            if (auto* c = I::interstitialController) (c->*call)(args...);
        };
    };
    links.setTimeBetweenAdsBeforeBreakQuestion = interstitials(&I::SetTimeBetweenAdsBeforeBreakQuestion);
    links.setQuestionNumberBeforeBreakQuestion = interstitials(&I::SetQuestionNumberBeforeBreakQuestion);
    links.setTimeBetweenAdsAfterBreakQuestion = interstitials(&I::SetTimeBetweenAdsAfterBreakQuestion);
    links.setQuestionNumberAfterBreakQuestion = interstitials(&I::SetQuestionNumberAfterBreakQuestion);
    links.interstitialOpened = interstitials(&I::InterstitialOpened);
    links.interstitialClosed = interstitials(&I::InterstitialClosed);
    links.interstitialNoFill = interstitials(&I::InterstitialNoFill);
    links.setTimeWhenLastAdIsClosed = interstitials(&I::SetTimeWhenLastAdIsClosed);

    using V = VideoController;
    // The null test comes first and short-circuits, so without a controller the answer is false
    // rather than a call through null.
    links.areVideoAdsReady = [] { return V::videoController && V::videoController->AreVideoAdsReady(); };
    // A static flag, so a readiness notice that comes before the video controller exists is kept,
    // not lost.
    links.setVideoAdsAreReady = [](bool ready) { V::VideoAdsAreReady = ready; };
    links.lastVideoIsHintVideo = [] {
        return V::lastVideoLocationInvokeType == V::VideoLocationType::HINT_VIDEO;
    };
    links.videoAdFinished = [](bool watched) {
        if (auto* c = V::videoController) c->VideoAdFinished(watched);
    };

    using N = NativeAdsManager;
    // The same pattern as the interstitial helper, bound to the native ads manager's instance
    // pointer.
    auto natives = [](auto call) {
        return [call](auto... args) {
            if (auto* c = N::nativeAdsManager) (c->*call)(args...);
        };
    };
    links.showNativeInterstitial = natives(&N::ShowNativeInterstitial);
    links.setNativeAdTitle = natives(&N::SetNativeAdTitle);
    links.setNativeAdCallToActionTitle = natives(&N::SetNativeAdCallToActionTitle);
    links.setNativeAdSocialContext = natives(&N::SetNativeAdSocialContext);
    // This notice goes to the native ad's own view controller and not to the manager, so the
    // helper above does not fit it.
    links.activeNativeAd = [](bool activate) {
        using View = NativeInterstitialAdController;
        if (auto* view = View::nativeInterstitialAdController) view->ActiveNativeAd(activate);
    };
}

// Sets the table of the host bridge: language and texts, starting numbers, ads, the active
// question, gifts, the shop and sound. Questions that need an instance have a fallback answer;
// notices that need one are dropped without it.
void LinkBridge() {
    auto& links = CommunicationController::links;
    links.setInitialLanguage = Language::SetInitialLanguage;
    // Answers false until the project setup exists, the same as for a game with one language.
    links.twoLanguageModel = [] {
        return ProjectSetup::projectSetup && ProjectSetup::projectSetup->twoLanguageModel;
    };
    // Gives the language's enum name as a string of its own. Before the project setup exists the
    // answer is the name of ENGLISH, so the caller gets a usable language at any time.
    links.defaultLanguage = [] {
        return std::string(languagesEnumName(ProjectSetup::projectSetup
                                                 ? ProjectSetup::projectSetup->defaultLanguage
                                                 : languagesEnum::ENGLISH));
    };
    links.returnLocalizedText = XmlParserController::ReturnLocalizedText;
    // Switches the text controller on as a component; no text is set directly from here.
    links.activateInterfaceTexts = [] {
        if (auto* texts = XmlParserController::xmlParserController) texts->SetEnabled(true);
    };
    // The starting lives and hints are static fields, so they can be set before a controller that
    // uses them is built.
    links.setInitialNumberOfLives = [](int32_t n) { Hint_Life_Skip_Controller::initialNumberOfLives = n; };
    links.setInitialNumberOfHints = [](int32_t n) { Hint_Life_Skip_Controller::initialNumberOfHints = n; };
    LinkAds();
    // The screen is searched for at each call instead of being read from an instance pointer,
    // because the active question changes during play. Null means there is no question to pause.
    links.pauseActiveQuestion = [] {
        if (auto* screen = QuestionScreenController::FindActiveQuestionScreenController())
            screen->PauseQuestion();
    };
    links.grantChurnGift = [] {
        if (auto* gift = ChurnGiftController::churnGiftController) gift->GrantChurnGift();
    };
    links.checkIfChurnRewardShouldBeAdded = [] {
        if (auto* gift = ChurnGiftController::churnGiftController) gift->CheckIfChurnRewardShouldBeAdded();
    };
    using Shop = ShopScreenController;
    // Here the parameter type is spelled out, so only shop notices without arguments or result can
    // be linked through it.
    auto shop = [](void (Shop::*notice)()) {
        return [notice] {
            if (auto* c = Shop::shopScreenController) (c->*notice)();
        };
    };
    links.friendOnGoogleInvited = shop(&Shop::FriendOnGoogleInvited);
    links.shareOnFacebookFinished = shop(&Shop::ShareOnFacebookFinished);
    links.shareOnTwitterFinished = shop(&Shop::ShareOnTwitterFinished);
    links.shareDefaultFinished = shop(&Shop::ShareDefaultFinished);
    links.isSoundEnabled = [] { return SoundsController::isSoundEnabled; };
    links.setMasterVolume = [](float volume) {
        // Exists is asked before Current, so a volume set while there is no audio service is
        // dropped and not stored for later.
        if (engine::AudioService::Exists()) engine::AudioService::Current().SetMasterVolume(volume);
    };
}

// Each link calls the coordinator's single instance, and does nothing while it does not exist.
template <class T, class Call>
auto OnInstance(T*& instance, Call call) {
    // The lambda holds a reference to the pointer variable, not its present value. A copy would
    // freeze the null that is usually there while the links are being set. The variable must
    // therefore outlive the link, which the static instance pointers do.
    return [&instance, call](auto&&... args) {
        using Result = decltype(call(*instance, args...));
        // The arguments are passed on as named values, not forwarded, so the call cannot move out
        // of them.
        if (instance) return call(*instance, args...);
        // Without an instance a link that answers something gives the empty value of its type, for
        // example false for bool or null for a pointer. The test is made at compile time because
        // Result{} cannot be returned from a link without a result.
        if constexpr (!std::is_void_v<Result>) return Result{};
    };
}

// Sets the table through which lower parts reach screens, dialogs, headers, the loader and the
// scene trees. Nearly all of its links go through OnInstance; the exceptions use static members or
// ObjectOf.
void LinkShell() {
    auto& links = ShellLinks::links;
    // The & matters here and for dialogs and loader below: a plain copy would be a local variable,
    // and the links would keep a reference to it after this function returns.
    auto& screens = ScreenController::screenController;
    links.activateMainScreen = OnInstance(screens, [](ScreenController& c) { c.ActivateMainScreen(); });
    links.activateQuestionScreen =
        OnInstance(screens, [](ScreenController& c, QuestionScreenMode mode, bool animated) {
            c.ActivateQuestionScreen(mode, animated);
        });
    links.activateShopScreen = OnInstance(screens, [](ScreenController& c) { c.ActivateShopScreen(); });
    links.activateCertificateScreen =
        OnInstance(screens, [](ScreenController& c) { c.ActivateCertificateScreen(); });
    links.userExitedFunFactScreen =
        OnInstance(screens, [](ScreenController& c) { c.UserExitedFunFactScreen(); });

    auto& dialogs = DialogsController::dialogsController;
    links.activateDialog =
        OnInstance(dialogs, [](DialogsController& c, DialogMode mode) { c.ActivateDialog(mode); });
    links.deactivateAllDialogs = OnInstance(dialogs, [](DialogsController& c) { c.DeactivateAllDialogs(); });
    links.dialogContainerShown = OnInstance(dialogs, [](DialogsController& c) { return c.containerShown(); });

    links.activateHeaderMode =
        OnInstance(HeaderController::headerController,
                   [](HeaderController& c, HeaderMode mode) { c.ActivateHeaderMode(mode); });
    links.onBackPressed =
        OnInstance(EscapeController::escapeController, [](EscapeController& c) { c.OnBackPressed(); });
    // The entry point is a static field, so it is remembered even while there is no escape
    // controller.
    links.setLastShopEntryPoint = [](ShopEntryPoints from) { EscapeController::lastShopEntryPoint = from; };

    auto& loader = LoaderController::loaderController;
    links.activateScene =
        OnInstance(loader, [](LoaderController& c, const std::string& path) { c.ActivateScene(path); });
    links.deactivateLoaderScreen =
        OnInstance(loader, [](LoaderController& c) { c.DaectivateLoaderScreen(); });
    links.loadingScreenShown = LoaderController::LoadingScreenShown;

    links.setInitialTimerValue = OnInstance(QuestionsHeaderController::questionsHeaderController,
                                            [](QuestionsHeaderController& c) { c.SetInitialTimerValue(); });
    // Existing is not enough for this dialog: progress that arrives while it is hidden leaves the
    // bar untouched.
    links.downloadProgressChanged =
        OnInstance(DownloadProgressDialog::downloadProgressDialog, [](DownloadProgressDialog& c) {
            if (c.shown()) c.SetProgressBar();
        });

    links.collectMainMenuBonus = OnInstance(MainMenueHeaderController::mainMenueHeaderController,
                                            [](MainMenueHeaderController& c) { c.CollectBonus(); });
    links.setupFacebookPart = OnInstance(SettingsScreenController::settingsScreenController,
                                         [](SettingsScreenController& c) { c.SetupFacebookPart(); });

    // These three hand out whole object trees. The pointer is looked up at each call, so a caller
    // should ask again rather than keep an old answer.
    links.headerTree = [] { return ObjectOf(HeaderController::headerController); };
    links.mainMenuTree = [] { return ObjectOf(MainMenueScreenController::mainMenueScreenController); };
    links.questionScreensTree = [] { return ObjectOf(QuestionScreens::questionScreens); };
}

}  // namespace

void LinkGame() {
    // Neither function reads the table the other fills, so these two calls may stand in either
    // order.
    LinkBridge();
    LinkShell();
}

void AssembleGame(engine::Engine& engine) {
    LinkGame();
    // Loaded before any scene is built, so whatever reads these settings while it is being built
    // finds the stored values.
    AccessibilitySettings::Load(engine.store());
    auto& scenes = engine.scenes();
    // Each entry ties a build index and a scene name to the function that fills the scene's root.
    // Nothing is built by these three lines, but the entries must be in place before LoadScene is
    // given an index.
    scenes.SetBuildScene(SceneNames::startSceneIndex, SceneNames::startScene, BuildStartScene);
    scenes.SetBuildScene(SceneNames::loaderSceneIndex, SceneNames::loaderScene, BuildLoaderScene);
    scenes.SetBuildScene(SceneNames::mainSceneIndex, SceneNames::mainScene, BuildMainScene);
    scenes.LoadScene(SceneNames::startSceneIndex);
}
