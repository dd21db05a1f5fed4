#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class SceneObject;

// Builds the objects of one scene under its root and wires their components.
using SceneBuilder = std::function<void(SceneObject& root)>;

// The build list of scenes and their loading. Loading replaces every loaded scene over a few
// frames, reporting progress; objects kept alive survive it.
class SceneManager {
public:
    static constexpr int framesPerLoad = 3;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Registers the scene of build index `index`.
    void SetBuildScene(int index, std::string name, SceneBuilder builder);
    int sceneCount() const { return static_cast<int>(buildList_.size()); }

    // Starts replacing the loaded scenes by scene `index`; it is built a few frames later.
    void LoadSceneAsync(int index);
    // Replaces the loaded scenes at once (tests and the first scene).
    void LoadScene(int index);
    bool loading() const { return pending_ >= 0; }
    // 0 to 1 while loading; 1 when idle.
    float progress() const;

    // Index and root of the current scene; -1 and nullptr before the first load.
    int activeSceneIndex() const { return activeIndex_; }
    SceneObject* activeRoot() const { return activeRoot_; }

    // Moves an object (with its subtree) out of its scene so that it survives scene loads.
    void KeepAlive(SceneObject& object);
    SceneObject& keepAliveRoot() const { return *keepAliveRoot_; }

    // Called after each scene is built and awake, with its build index.
    void AddSceneLoadedHook(std::function<void(int index)> hook);

    // Roots drawn and updated every frame: the kept-alive objects, then the active scene.
    const std::vector<SceneObject*>& Roots() const { return roots_; }

    // Advances a pending load by one frame; called by the engine.
    void Advance();

private:
    struct BuildEntry {
        std::string name;
        SceneBuilder builder;
    };
    void Replace(int index);

    Engine& engine_;
    std::vector<BuildEntry> buildList_;
    std::vector<std::function<void(int)>> loadedHooks_;
    std::unique_ptr<SceneObject> keepAliveRoot_;
    std::unique_ptr<SceneObject> activeScene_;
    std::vector<SceneObject*> roots_;  // kept as scenes change, so a frame asks for it for free
    SceneObject* activeRoot_ = nullptr;
    int activeIndex_ = -1;
    int pending_ = -1;
    int framesLeft_ = 0;
};

}  // namespace engine
