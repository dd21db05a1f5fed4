#include "scenes/StartScene.h"

#include "ads/InterstitialController.h"
#include "foundation/CommunicationController.h"
#include "foundation/EventLogger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "questions/DownloadImagesController.h"
#include "questions/ProjectSetup.h"
#include "scenes/GameSounds.h"
#include "scenes/LoadingScreen.h"
#include "scenes/SceneKit.h"
#include "shell/LoaderController.h"
#include "ui/SoundsController.h"

using engine::RectTransform;

void BuildStartScene(engine::SceneObject& root) {
    auto& scenes = engine::Engine::Get().scenes();

    engine::SceneObject& bridge = root.AddChild("CommunicationController");
    bridge.AddComponent<CommunicationController>();
    bridge.AddComponent<EventLogger>();

    engine::SceneObject& setup = root.AddChild("ProjectSetup");
    setup.AddComponent<ProjectSetup>();
    scenes.KeepAlive(setup);

    engine::SceneObject& services = root.AddChild("Services");
    FillGameSounds(services.AddComponent<SoundsController>());
    services.AddComponent<InterstitialController>();
    services.AddComponent<DownloadImagesController>();
    scenes.KeepAlive(services);

    LoaderController& loader = BuildLoadingScreen(root);
    loader.object().SetActive(false);
}
