/*
 * Pins down the order in which the engine calls components as scenes load, objects switch on and
 * off, and objects are destroyed. Journal components append their calls to one log, which each
 * test compares after a load, a frame or a direct call. Most tests clear the log after the setup,
 * so that only the calls under test remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "support/GameHarness.h"

namespace {

// Writes each lifecycle call it gets into a shared journal.
class Journal : public engine::Component {
public:
    Journal(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Awake() override { log_.push_back(name_ + ".Awake"); }
    void OnEnable() override { log_.push_back(name_ + ".OnEnable"); }
    void Start() override { log_.push_back(name_ + ".Start"); }
    void Update() override { log_.push_back(name_ + ".Update"); }
    void OnDisable() override { log_.push_back(name_ + ".OnDisable"); }
    void OnDestroy() override { log_.push_back(name_ + ".OnDestroy"); }

private:
    // Shared by reference, so calls of different components interleave in one list and their order
    // can be compared.
    std::vector<std::string>& log_;
    std::string name_;
};

using Log = std::vector<std::string>;

TEST(Lifecycle, SceneBuildAwakesEveryComponentBeforeAnyIsEnabled) {
    Log log;  // outlives the game, whose teardown still writes to it
    GameHarness game;
    game.engine().scenes().SetBuildScene(0, "Start", [&](engine::SceneObject& root) {
        root.AddChild("A").AddComponent<Journal>(log, "a");
        auto& hidden = root.AddChild("B");
        // Switched off before its component is added: b is still awakened with the others, but
        // gets no OnEnable, Start or Update.
        hidden.SetActive(false);
        hidden.AddComponent<Journal>(log, "b");
        root.AddChild("C").AddComponent<Journal>(log, "c");
    });
    game.engine().scenes().LoadScene(0);
    EXPECT_EQ(log, (Log{"a.Awake", "b.Awake", "c.Awake", "a.OnEnable", "c.OnEnable"}));

    log.clear();
    game.Frame();
    // Start waits for the first frame after the load, and both Starts come before the first
    // Update.
    EXPECT_EQ(log, (Log{"a.Start", "c.Start", "a.Update", "c.Update"}));
}

TEST(Lifecycle, ActivationFollowsTheHierarchy) {
    Log log;  // outlives the game, whose teardown still writes to it
    GameHarness game;
    // Filled in by the build function, so it can be used only after LoadScene has run.
    engine::SceneObject* parent = nullptr;
    game.engine().scenes().SetBuildScene(0, "Start", [&](engine::SceneObject& root) {
        parent = &root.AddChild("Parent");
        parent->AddChild("Child").AddComponent<Journal>(log, "child");
    });
    game.engine().scenes().LoadScene(0);
    game.Frame();
    log.clear();

    parent->SetActive(false);
    // The call arrives inside SetActive, with no frame in between, and reaches the child through
    // its parent.
    EXPECT_EQ(log, (Log{"child.OnDisable"}));
    game.Frame();
    EXPECT_EQ(log, (Log{"child.OnDisable"})) << "no Update while inactive";

    log.clear();
    // The child is already off through its parent, so clearing its own flag logs nothing. That
    // flag then keeps it off when the parent returns.
    parent->Find("Child")->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(log.empty()) << "a child inactive by itself stays off";

    parent->Find("Child")->SetActive(true);
    EXPECT_EQ(log, (Log{"child.OnEnable"}));
}

TEST(Lifecycle, DestroyDisablesAndDestroysAtOnceAndFreesAtTheEndOfTheFrame) {
    Log log;  // outlives the game, whose teardown still writes to it
    GameHarness game;
    engine::SceneObject* doomed = nullptr;
    game.engine().scenes().SetBuildScene(0, "Start", [&](engine::SceneObject& root) {
        doomed = &root.AddChild("Doomed");
        doomed->AddComponent<Journal>(log, "d");
    });
    game.engine().scenes().LoadScene(0);
    game.Frame();
    log.clear();
    doomed->Destroy();
    EXPECT_EQ(log, (Log{"d.OnDisable", "d.OnDestroy"}));
    // Lookups stop finding the object at once, although it is freed later.
    EXPECT_EQ(game.Find("Doomed"), nullptr);
    // The object is freed in this frame, so the doomed pointer must not be used from here on.
    game.Frame();
    EXPECT_TRUE(game.engine().scenes().activeRoot()->children().empty());
}

TEST(Lifecycle, SceneLoadKeepsKeptAliveObjectsAndCallsTheHook) {
    Log log;  // outlives the game, whose teardown still writes to it
    GameHarness game;
    std::vector<int> loaded;
    auto& scenes = game.engine().scenes();
    scenes.SetBuildScene(0, "Start", [&](engine::SceneObject& root) {
        root.AddChild("Keeper").AddComponent<Journal>(log, "keeper");
        root.AddChild("Local").AddComponent<Journal>(log, "local");
        scenes.KeepAlive(*root.Find("Keeper"));
    });
    scenes.SetBuildScene(1, "Loader", [&](engine::SceneObject& root) { root.AddChild("Next"); });
    scenes.AddSceneLoadedHook([&](int index) { loaded.push_back(index); });
    scenes.LoadScene(0);
    game.Frame();
    log.clear();

    // The load goes on over the frames run below, and the loop ends only when the scene manager
    // reports it finished.
    scenes.LoadSceneAsync(1);
    EXPECT_TRUE(scenes.loading());
    // Starts below zero so that a first progress of 0 passes. Progress may stand still between
    // frames but must not fall.
    float lastProgress = -1;
    while (scenes.loading()) {
        EXPECT_GE(scenes.progress(), lastProgress);
        lastProgress = scenes.progress();
        game.Frame();
    }
    EXPECT_EQ(scenes.activeSceneIndex(), 1);
    // The hook is called for the direct load as well as for the one spread over frames.
    EXPECT_EQ(loaded, (std::vector<int>{0, 1}));
    EXPECT_NE(game.Find("Keeper"), nullptr);
    EXPECT_EQ(game.Find("Local"), nullptr);
    EXPECT_NE(game.Find("Next"), nullptr);
    // The log was cleared after the first scene's frame, so this one call belongs to the change of
    // scene.
    EXPECT_EQ(std::count(log.begin(), log.end(), "local.OnDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "keeper.OnDestroy"), 0);
}

}  // namespace
