#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "support/TempFolder.h"
#include "support/TestDevice.h"

namespace engine {
class SceneObject;
}

// Runs the game headless for a test: a fresh data folder with the real store, a device the test
// steers, and a manual clock stepped in frames of 1/60 s.
class GameHarness {
public:
    struct Options {
        uint32_t randomSeed = 1234;
        int screenWidth = 1080;
        int screenHeight = 1920;
        std::string packedRoot = TT_ASSETS_DIR;
        std::filesystem::path dataFolder{};  // empty: a fresh one
    };

    GameHarness();
    explicit GameHarness(Options options);
    ~GameHarness();

    engine::Engine& engine() { return *engine_; }
    TestDevice& device() { return *device_; }
    // The test's own folder; the engine's data folder is dataFolder() / "data" unless Options names one.
    const std::filesystem::path& dataFolder() const { return folder_.path(); }

    // Steps frames of 1/60 s until `seconds` of game time have passed (at least one frame).
    void Advance(double seconds);
    void Frame() { engine_->Step(frameSeconds); }

    // Finds an object by its path from a scene root ("MainMenu/PlayBtn"), in the active scene
    // first, then among the kept-alive objects; nullptr when missing.
    engine::SceneObject* Find(std::string_view path) const;
    // Presses and releases the pointer over the middle of the object, then steps one frame.
    // Fails the test when the object is missing or not shown.
    void Click(std::string_view path);
    bool Shown(std::string_view path) const;
    std::string TextOf(std::string_view path) const;
    // The question file the game caches for a language; empty when there is none.
    std::string CachedQuestionFile(const std::string& language = "ENGLISH");

    static constexpr double frameSeconds = 1.0 / 60;

private:
    TempFolder folder_;
    TestDevice* device_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};
