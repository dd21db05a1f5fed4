/*
 * Builds an engine around a test device and moves its clock by hand. Advance and Click both step
 * the engine through Frame. Shown, Click and TextOf all resolve their paths through Find, and the
 * queries read the scene without stepping it.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/files/DataFiles.h"
#include "questions/JsonController.h"

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) {
    // A process may run several games one after another: each starts from a fresh state.
    engine::ProcessState::ResetAll();
    // The raw pointer must be taken before the move into the config, which leaves `device` null.
    auto device = std::make_unique<TestDevice>();
    device_ = device.get();
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{
        .dataFolder = options.dataFolder.empty() ? folder_.path() / "data" : options.dataFolder,
        .packedRoot = options.packedRoot,
        .device = std::move(device),
        .randomSeed = options.randomSeed,
        .screenWidth = options.screenWidth,
        .screenHeight = options.screenHeight});
}

GameHarness::~GameHarness() = default;

void GameHarness::Advance(double seconds) {
    double end = engine_->time().time() + seconds;
    // Sixty steps of 1/60 s can sum to just under 1, so without the tolerance Advance(1) could run
    // a 61st frame. Advance(0) still runs one.
    do {
        Frame();
    } while (engine_->time().time() + 1e-9 < end);
}

engine::SceneObject* GameHarness::Find(std::string_view path) const {
    // When several roots hold the same path, the first in the order of Roots wins.
    for (engine::SceneObject* root : engine_->scenes().Roots())
        if (auto* found = root->Find(path)) return found;
    return nullptr;
}

bool GameHarness::Shown(std::string_view path) const {
    auto* object = Find(path);
    return object && object->activeInHierarchy();
}

void GameHarness::Click(std::string_view path) {
    engine::SceneObject* object = Find(path);
    ASSERT_NE(object, nullptr) << "no object " << path;
    ASSERT_TRUE(object->activeInHierarchy()) << path << " is not shown";
    engine::Rect r = object->WorldRect();
    engine_->input().Tap({r.x + r.width / 2, r.y + r.height / 2});
    Frame();
}

std::string GameHarness::CachedQuestionFile(const std::string& language) {
    return engine_->dataFiles()
        .ReadAll(JsonController::CachedFileName(language), JsonController::maxQuestionFileBytes)
        .value_or(std::string{});
}

std::string GameHarness::TextOf(std::string_view path) const {
    engine::SceneObject* object = Find(path);
    // A missing object, an object without a text and an empty text all come back as an empty
    // string.
    if (!object) return {};
    auto* text = object->GetComponentInChildren<engine::Text>(true);
    return text ? text->text : std::string{};
}
