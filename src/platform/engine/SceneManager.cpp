/*
 * Replaces the active scene while keeping the objects under a separate kept-alive root. A load
 * request is checked against the build list, then either waits in pending_ until Advance has
 * counted its frames down, or goes straight to Replace. Replace destroys the old scene, builds the
 * new one between BeginBuild and EndBuild, and then runs the loaded hooks.
 */
#include "platform/engine/SceneManager.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), keepAliveRoot_(std::make_unique<SceneObject>("KeepAlive", nullptr, &engine)) {
    keepAliveRoot_->rect() = RectTransform::Fill();
    roots_ = {keepAliveRoot_.get()};
}

SceneManager::~SceneManager() {
    // Destroy runs the components' closing calls while both trees still exist; only then is the
    // memory released.
    if (activeScene_) activeScene_->Destroy();
    keepAliveRoot_->Destroy();
    activeScene_.reset();
    keepAliveRoot_.reset();
    roots_.clear();
}

void SceneManager::SetBuildScene(int index, std::string name, SceneBuilder builder) {
    if (index < 0) throw std::out_of_range("scene index");
    // Indices skipped over get entries without a builder, which both load methods reject.
    if (static_cast<int>(buildList_.size()) <= index) buildList_.resize(index + 1);
    buildList_[index] = {std::move(name), std::move(builder)};
}

void SceneManager::LoadSceneAsync(int index) {
    if (index < 0 || index >= sceneCount() || !buildList_[index].builder) {
        spdlog::error("no scene with build index {}", index);
        return;
    }
    pending_ = index;
    framesLeft_ = framesPerLoad;
}

void SceneManager::LoadScene(int index) {
    if (engine_.stepping()) {
        // Objects of this frame may still be in use: replace at the start of the next frame.
        LoadSceneAsync(index);
        // With no frames left to count, the next Advance replaces the scene.
        framesLeft_ = 0;
        return;
    }
    if (index < 0 || index >= sceneCount() || !buildList_[index].builder) {
        spdlog::error("no scene with build index {}", index);
        return;
    }
    pending_ = -1;
    Replace(index);
}

float SceneManager::progress() const {
    if (pending_ < 0) return 1;
    // With framesPerLoad at 3, progress reads 0, 0.3, 0.6 and 0.9; it reaches 1 only once pending_
    // is cleared.
    return static_cast<float>(framesPerLoad - framesLeft_) / framesPerLoad * 0.9f;
}

void SceneManager::Advance() {
    if (pending_ < 0) return;
    if (framesLeft_ > 0) {
        --framesLeft_;
        return;
    }
    int index = pending_;
    // Cleared before Replace, so a load requested by the builder or a hook stays pending.
    pending_ = -1;
    Replace(index);
}

void SceneManager::Replace(int index) {
    if (activeScene_) {
        activeScene_->Destroy();
        activeScene_.reset();
        activeRoot_ = nullptr;
        roots_ = {keepAliveRoot_.get()};
    }
    activeScene_ = std::make_unique<SceneObject>(buildList_[index].name, nullptr, &engine_);
    activeScene_->rect() = RectTransform::Fill();  // a scene covers the whole canvas
    activeRoot_ = activeScene_.get();
    roots_ = {keepAliveRoot_.get(), activeRoot_};
    engine_.TreeChanged();
    activeIndex_ = index;
    engine_.BeginBuild();
    try {
        buildList_[index].builder(*activeScene_);
    } catch (...) {
        engine_.EndBuild(*activeScene_);
        throw;
    }
    engine_.EndBuild(*activeScene_);
    // A hook may add another and reallocate the vector, hence the index and the copy.
    for (size_t i = 0; i < loadedHooks_.size(); ++i) {
        auto hook = loadedHooks_[i];
        Engine::Guarded("scene-loaded hook", [&] { hook(index); });
    }
}

void SceneManager::KeepAlive(SceneObject& object) {
    if (object.parent() == keepAliveRoot_.get()) return;
    object.SetParent(*keepAliveRoot_);
}

void SceneManager::AddSceneLoadedHook(std::function<void(int)> hook) {
    loadedHooks_.push_back(std::move(hook));
}

}  // namespace engine
