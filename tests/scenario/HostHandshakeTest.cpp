/*
 * Drives a start from scene 0 through the loader to scene 2 against a scripted host, and checks
 * which calls reach the host and which values land in the store. The constructor registers bare
 * scenes and fills the static links with closures over the fixture. StartGame then loads the start
 * scene, plays a frame to deliver the host's answers and steps the scenes on by hand. A test that
 * needs another store, flag or script sets it before the start scene loads, because the handshake
 * begins with that load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/CommunicationController.h"
#include "foundation/EventLogger.h"
#include "foundation/PlayerPrefsKeys.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/Store.h"
#include "support/GameHarness.h"
#include "support/ScriptedHost.h"

namespace {

using C = CommunicationController;
using K = PlayerPrefsKeys;

// A start from the start scene to the main scene, the host scripted as the phone's activity:
// it answers "FrontHasStarted" with the remote values and then the language.
class HostHandshakeTest : public ::testing::Test {
protected:
    HostHandshakeTest() {
        auto& scenes = game.engine().scenes();
        scenes.SetBuildScene(0, "StartScene", [](engine::SceneObject& root) {
            auto& bridge = root.AddChild("CommunicationController");
            bridge.AddComponent<C>();
            bridge.AddComponent<EventLogger>();
        });
        scenes.SetBuildScene(1, "LoaderScene", [](engine::SceneObject& root) { root.AddChild("Loader"); });
        scenes.SetBuildScene(2, "MainScene", [](engine::SceneObject& root) { root.AddChild("MainMenu"); });

        // Stand-ins for the language, the interface texts, the loader and the video check.
        C::links.setInitialLanguage = [this](const std::string& language) {
            // Writes only when no language is stored yet. AStoredLanguageWinsOverTheHosts rests on
            // this check: with "ENGLISH" in the store, the host's "FRENCH" changes nothing.
            if (!store().HasKey(K::CURRENT_LANGUAGE_KEY)) {
                store().SetString(K::CURRENT_LANGUAGE_KEY, language);
                store().Save();
            }
        };
        C::links.twoLanguageModel = [this] { return twoLanguageModel; };
        C::links.defaultLanguage = [] { return std::string("SERBIAN"); };
        C::links.activateInterfaceTexts = [this] { interfaceTextsOn = true; };
        // Notes the requested path and goes to the loader scene, index 1. That scene holds just an
        // empty "Loader" object, so StartGame has to load scene 2 itself.
        ShellLinks::links.activateScene = [this](const std::string& path) {
            scenePaths.push_back(path);
            game.engine().scenes().LoadSceneAsync(1);
        };
        C::links.setInitialNumberOfLives = [this](int32_t n) { initialLives = n; };
        C::links.areVideoAdsReady = [] {
            C::communicationController->CheckVideoAds();
            return false;
        };

        // The language goes last because its arrival is what moves the game off the start scene;
        // the lives and the break number are sent ahead of it.
        host.OnCall("FrontHasStarted", [](ScriptedHost& h, const engine::HostArgs&) {
            h.Send("SetInitialNumOfLives", "5");
            h.Send("SetBreakQuestionNumber", "25");
            h.Send("SetInitalLanguage", "FRENCH");
            return std::optional<engine::HostValue>{};
        });
    }
    // The closures in C::links capture this, so they are dropped before the members they read are
    // destroyed.
    ~HostHandshakeTest() override { C::links = {}; }

    // Loads the start scene and plays frames until the main scene is there.
    void StartGame() {
        game.engine().scenes().LoadScene(0);
        // Checked before a frame is played: loading the scene is enough to make this one call,
        // while the host's answers wait for the next frame.
        ASSERT_EQ(host.MethodsCalled(), std::vector<std::string>{"FrontHasStarted"});
        game.Frame();  // the host's answers arrive
        ASSERT_EQ(scenePaths, std::vector<std::string>{"MainScene"});
        game.Advance(0.2);  // through the loader scene
        game.engine().scenes().LoadSceneAsync(2);
        game.Advance(0.2);
        ASSERT_EQ(game.engine().scenes().activeSceneIndex(), 2);
    }
    engine::Store& store() { return game.engine().store(); }

    // Declared before the host, so the game is built first and destroyed last.
    GameHarness game;
    ScriptedHost host;
    bool twoLanguageModel = false;
    bool interfaceTextsOn = false;
    std::vector<std::string> scenePaths;
    // Starts at a value other than the 5 the host sends, so the check for 5 passes only if
    // setInitialNumberOfLives was called.
    int32_t initialLives = 10;
};

TEST_F(HostHandshakeTest, TheFirstStartRunsFromFrontHasStartedToTheMainScene) {
    StartGame();
    EXPECT_EQ(store().GetString(K::CURRENT_LANGUAGE_KEY), "FRENCH");
    EXPECT_TRUE(interfaceTextsOn);
    EXPECT_EQ(initialLives, 5);
    EXPECT_EQ(C::breakNumber, 25);
    EXPECT_TRUE(C::isFristentryInapp);
    EXPECT_EQ(store().GetInt(K::FIRST_ENTRY_IN_APP), 1);
    // The whole list is compared, so an extra, missing or reordered host call fails the test.
    EXPECT_EQ(host.MethodsCalled(),
              (std::vector<std::string>{"FrontHasStarted", "LogEventUsingFlurry", "StopFakeFlash",
                                        "CheckVideoAds", "SoundEnabled"}));
    // The event name ends in the number of lives the host sent, here 5.
    EXPECT_EQ(host.CallsTo("LogEventUsingFlurry")[0].args,
              engine::HostArgs{std::string("pocetni_balans_brojzivota_5")});
    EXPECT_EQ(host.CallsTo("SoundEnabled")[0].args, engine::HostArgs{std::string()});
}

TEST_F(HostHandshakeTest, NothingLeavesTheStartSceneUntilTheLanguageArrives) {
    // Takes the place of the fixture's script for this call: the host still answers, but without a
    // language, so a reply alone must not start the move.
    host.OnCall("FrontHasStarted", [](ScriptedHost& h, const engine::HostArgs&) {
        h.Send("SetTimeBetweenAds", "60");
        return std::optional<engine::HostValue>{};
    });
    game.engine().scenes().LoadScene(0);
    game.Advance(1);
    EXPECT_TRUE(scenePaths.empty());
    EXPECT_EQ(game.engine().scenes().activeSceneIndex(), 0);

    host.Send("SetInitalLanguage", "GERMAN");  // late, but it moves the game on
    game.Frame();
    EXPECT_EQ(scenePaths, std::vector<std::string>{"MainScene"});
    EXPECT_EQ(store().GetString(K::CURRENT_LANGUAGE_KEY), "GERMAN");
}

TEST_F(HostHandshakeTest, AStoredLanguageWinsOverTheHosts) {
    store().SetString(K::CURRENT_LANGUAGE_KEY, "ENGLISH");
    // With 4 earlier entries in the store this start is not the first one, which is why
    // isFristentryInapp is expected to be false below.
    store().SetInt(K::NUMBER_OF_ENTRIES_IN_APP, 4);
    StartGame();
    EXPECT_EQ(store().GetString(K::CURRENT_LANGUAGE_KEY), "ENGLISH");
    EXPECT_FALSE(C::isFristentryInapp);
}

TEST_F(HostHandshakeTest, ATwoLanguageBuildStartsInItsOwnLanguage) {
    // The link reads this member when it is called, so setting it after the constructor still
    // works. The host sends "FRENCH" as before; "SERBIAN" comes from the defaultLanguage link.
    twoLanguageModel = true;
    StartGame();
    EXPECT_EQ(store().GetString(K::CURRENT_LANGUAGE_KEY), "SERBIAN");
}

TEST_F(HostHandshakeTest, ALaterLoadOfTheMainSceneDoesNotStopTheFakeFlashAgain) {
    StartGame();
    // Drops the calls of the first pass, so the list below holds only what the second load of the
    // main scene causes: no StopFakeFlash and no second report of the lives.
    host.ClearCalls();
    game.engine().scenes().LoadSceneAsync(1);
    game.Advance(0.2);
    game.engine().scenes().LoadSceneAsync(2);
    game.Advance(0.2);
    EXPECT_EQ(host.MethodsCalled(), (std::vector<std::string>{"CheckVideoAds", "SoundEnabled"}));
}

}  // namespace
