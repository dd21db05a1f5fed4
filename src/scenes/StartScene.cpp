/*
 * Creates the long-lived objects of the game under the scene root. The host bridge and event
 * logger come first, then the project setup, then one "Services" object that carries the
 * controllers for sound, ads, questions, gifts, notifications and sharing, and last the loading
 * screen. The order counts, because some components do work as soon as they are created. Setup and
 * services are both handed to KeepAlive, so they outlast this scene.
 */
#include "scenes/StartScene.h"

#include "ads/InterstitialController.h"
#include "ads/NativeAdsManager.h"
#include "ads/VideoController.h"
#include "economy/ChurnGiftController.h"
#include "economy/LifeBonusController.h"
#include "foundation/CommunicationController.h"
#include "foundation/EventLogger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "questions/DownloadImagesController.h"
#include "questions/GeoLocationHelper.h"
#include "questions/ProjectSetup.h"
#include "questions/QuestionsController.h"
#include "scenes/GameSounds.h"
#include "scenes/InterstitialCover.h"
#include "scenes/LoadingScreen.h"
#include "scenes/SceneKit.h"
#include "shell/LoaderController.h"
#include "shell/NotificationsController.h"
#include "shell/StoreNoticeController.h"
#include "social/ShareController.h"
#include "ui/SoundsController.h"

using engine::RectTransform;

namespace {

// The apps the game shares through, with their Android packages, and each country group's choice.
void FillShareTargets(ShareController& share) {
    using Id = ShareController::ExternalShareAppIdentifier;
    // The setups below refer to these entries by identifier, so an app needs a row here before a
    // setup can name it. YouTube is the one row whose last flag is false, and no setup lists it.
    share.externalShareApps = {
        {Id::FACEBOOK, "Facebook", "ui/share.png", "com.facebook.katana", false, true},
        {Id::TWITTER, "Twitter", "ui/share.png", "com.twitter.android", false, true},
        {Id::INSTAGRAM, "Instagram", "ui/share.png", "com.instagram.android", false, true},
        {Id::LINE, "LINE", "ui/share.png", "jp.naver.line.android", false, true},
        {Id::KAKAO_TALK, "KakaoTalk", "ui/share.png", "com.kakao.talk", false, true},
        {Id::VK, "VK", "ui/share.png", "com.vkontakte.android", false, true},
        {Id::OK, "OK", "ui/share.png", "ru.ok.android", false, true},
        {Id::YOU_TUBE, "YouTube", "ui/share.png", "com.google.android.youtube", false, false},
        {Id::VIBER, "Viber", "ui/share.png", "com.viber.voip", false, true},
        {Id::TELEGRAM, "Telegram", "ui/share.png", "org.telegram.messenger", false, true},
    };
    // Each setup holds three apps. Facebook is in all but the Russian one, and Viber, though
    // described above, is in none.
    share.Russian_Setup = {Id::VK, Id::OK, Id::TELEGRAM};
    share.Japan_Setup = {Id::LINE, Id::TWITTER, Id::FACEBOOK};
    share.Korea_Setup = {Id::KAKAO_TALK, Id::FACEBOOK, Id::INSTAGRAM};
    share.Standard_Setup = {Id::FACEBOOK, Id::TWITTER, Id::INSTAGRAM};
}

}  // namespace

void BuildStartScene(engine::SceneObject& root) {
    auto& scenes = engine::Engine::Get().scenes();

    // Must stay ahead of the services: QuestionsController already reports through this bridge
    // while it is being created.
    engine::SceneObject& bridge = root.AddChild("CommunicationController");
    bridge.AddComponent<CommunicationController>();
    bridge.AddComponent<EventLogger>();

    engine::SceneObject& setup = root.AddChild("ProjectSetup");
    setup.AddComponent<ProjectSetup>();
    scenes.KeepAlive(setup);

    engine::SceneObject& services = root.AddChild("Services");
    FillGameSounds(services.AddComponent<SoundsController>());
    // The cover is built under services, so it is kept alive together with the controller that
    // points to it. In C++17 the right side of an assignment runs first, so the cover exists
    // before the controller is added.
    services.AddComponent<InterstitialController>().blackBackgroundForPreInterstitialState =
        &BuildInterstitialCover(services);
    services.AddComponent<VideoController>();
    services.AddComponent<NativeAdsManager>();
    services.AddComponent<DownloadImagesController>();
    // Counts play sessions when created, after the bridge it reports through.
    services.AddComponent<QuestionsController>();
    services.AddComponent<GeoLocationHelper>();
    services.AddComponent<LifeBonusController>();
    services.AddComponent<ChurnGiftController>();
    services.AddComponent<NotificationsController>();
    services.AddComponent<StoreNoticeController>();
    FillShareTargets(services.AddComponent<ShareController>());
    // Called on the parent object once, which covers every service component added above.
    scenes.KeepAlive(services);

    LoaderController& loader = BuildLoadingScreen(root);
    // The loader waits hidden until other code activates it.
    loader.object().SetActive(false);
}
