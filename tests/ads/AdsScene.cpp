/*
 * Builds a small start scene with the bridge, the event logger and the two ad services, and gives
 * tests short ways to play the host. The constructor sets the game's links first, then registers
 * and loads the scene, so the components find the links in place. Messages go in through the
 * scripted host, followed by a frame; the results are read back from the calls that host recorded.
 */
#include "AdsScene.h"

#include "foundation/CommunicationController.h"
#include "foundation/EventLogger.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/SceneObject.h"
#include "scenes/GameAssembly.h"
#include "scenes/InterstitialCover.h"

AdsScene::AdsScene() {
    LinkGame();
    // Set after LinkGame so that this counter is the link that stands; each new scene points it at
    // itself.
    ShellLinks::links.deactivateLoaderScreen = [this] { ++entryContinued; };
    game.engine().scenes().SetBuildScene(0, "StartScene", [](engine::SceneObject& root) {
        auto& bridge = root.AddChild("CommunicationController");
        bridge.AddComponent<CommunicationController>();
        bridge.AddComponent<EventLogger>();
        auto& services = root.AddChild("Services");
        services.AddComponent<InterstitialController>().blackBackgroundForPreInterstitialState =
            &BuildInterstitialCover(services);
        services.AddComponent<VideoController>();
        engine::Engine::Get().scenes().KeepAlive(services);
    });
    game.engine().scenes().LoadScene(0);
    game.Frame();
    // Forgets what loading the scene asked of the host, so that a test's counts start at zero.
    host.ClearCalls();
}

AdsScene::~AdsScene() = default;

namespace {
std::vector<std::string> FirstArgs(const ScriptedHost& host, const std::string& method) {
    std::vector<std::string> texts;
    for (const auto& call : host.CallsTo(method)) texts.push_back(std::get<std::string>(call.args.at(0)));
    return texts;
}
}  // namespace

std::vector<std::string> AdsScene::AdsAsked() const {
    return FirstArgs(host, "ShowInterstitial");
}
std::vector<std::string> AdsScene::FlurryEvents() const {
    return FirstArgs(host, "LogEventUsingFlurry");
}
std::vector<std::string> AdsScene::FirebaseEvents() const {
    return FirstArgs(host, "LogEventUsingFirebase");
}

void AdsScene::Deliver(const std::string& name, const std::string& text) {
    host.Send(name, text);
    game.Frame();
}

bool AdsScene::CoverShown() const {
    return game.Shown("Services/BlackBackgroundForPreInterstitialState");
}

// All four messages are sent before the one frame, so no frame runs between them with half of the
// values.
void AdsScene::HostValues(int before, int beforeNumber, int after, int afterNumber) {
    host.Send("SetTimeBetweenAds", std::to_string(before));
    host.Send("SetQuestionNumberForShowingAd", std::to_string(beforeNumber));
    host.Send("SetTimeBetweenAdsAfterBreakQuestion", std::to_string(after));
    host.Send("SetQuestionNumberForShowingAdAfterBreakQuestion", std::to_string(afterNumber));
    game.Frame();
}
