#include "support/PlayedGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "foundation/CommunicationController.h"
#include "foundation/ContentAddresses.h"
#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/DataFileWriter.h"
#include "platform/media/AudioService.h"
#include "platform/net/WebRequests.h"
#include "scenes/GameAssembly.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueScreenController.h"

PlayedGame::PlayedGame() : PlayedGame(Options{}) {}

namespace {
std::unique_ptr<engine::AudioService> SilentAudio() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return std::make_unique<engine::AudioService>();
}
}  // namespace

PlayedGame::PlayedGame(Options options) : audio_(SilentAudio()), game(options.harness) {
    web_ = std::make_unique<engine::WebRequests>(game.engine());

    host.Answer("WasChartBoostActive", false);
    host.OnCall("FrontHasStarted",
                [language = options.hostLanguage](ScriptedHost& h, const engine::HostArgs&) {
                    h.Send("SetInitalLanguage", language);
                    return std::optional<engine::HostValue>{};
                });
}

PlayedGame::~PlayedGame() = default;

void PlayedGame::Start() {
    // Every content address, and the question files' picture links, on the test's own server;
    // set at the start, after anything the test has reset.
    auto& addresses = ContentAddresses::Current();
    addresses.ReplaceBase(server.Url(""));
    addresses.geolocation = server.Url("/geo");
    AssembleGame(game.engine());
}

bool PlayedGame::RunUntil(const std::function<bool()>& done, double seconds) {
    for (double waited = 0; waited < seconds; waited += GameHarness::frameSeconds) {
        if (done()) return true;
        // While a request is on the wire or a file on its way to the disk the game's clock keeps
        // to the wall clock, so that the loopback server and the disk answer within the game's
        // time limits as real ones would.
        if (web_->inFlight() > 0 || engine::DataFileWriter::WritesUnderWay() > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(GameHarness::frameSeconds));
        game.Frame();
    }
    return done();
}

bool PlayedGame::LoadingScreenShown() const {
    return LoaderController::LoadingScreenShown();
}

bool PlayedGame::ContinueShown() const {
    auto* loader = LoaderController::loaderController;
    return loader && loader->continueBtn && loader->continueBtn->object().activeInHierarchy();
}

void PlayedGame::PressContinue() {
    game.Click("Loader/ContinueBtn");
}

void PlayedGame::ReachMainMenu() {
    ASSERT_TRUE(RunUntil([this] { return ContinueShown(); })) << "the continue button never showed";
    PressContinue();
    ASSERT_TRUE(RunUntil([this] {
        return !LoadingScreenShown() && MainMenueScreenController::mainMenueScreenController &&
               MainMenueScreenController::mainMenueScreenController->shown();
    })) << "the main menu never showed";
}

std::vector<std::string> PlayedGame::FirebaseEvents() const {
    std::vector<std::string> events;
    for (const auto& call : host.CallsTo("LogEventUsingFirebase"))
        events.push_back(std::get<std::string>(call.args.at(0)));
    return events;
}
