#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/StateBehaviour.h"
#include "support/TempFolder.h"

namespace animator_test {

using Controller = engine::AnimatorController;
using Condition = engine::AnimatorController::Condition;
using Type = engine::AnimatorController::ParameterType;

// One call a state behaviour received.
struct Call {
    std::string what;  // "enter", "update" or "exit"
    std::string state;
    float normalizedTime = 0;
    float length = 0;
};

using Journal = std::shared_ptr<std::vector<Call>>;
using Reaction = std::function<void(engine::Animator&, const Call&)>;

// Writes every call into a journal and can react to it.
class Recorder : public engine::StateBehaviour {
public:
    explicit Recorder(Journal journal, Reaction reaction = {})
        : journal_(std::move(journal)), reaction_(std::move(reaction)) {}

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override {
        Note("enter", animator, state);
    }
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override {
        Note("update", animator, state);
    }
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override {
        Note("exit", animator, state);
    }

private:
    void Note(const char* what, engine::Animator& animator, const engine::StateInfo& state) {
        // A call that arrives while another one of this behaviour is running is a fault.
        Call call{busy_ ? std::string("nested ") + what : what, std::string(state.name), state.normalizedTime,
                  state.length};
        journal_->push_back(call);
        busy_ = true;
        if (reaction_) reaction_(animator, call);
        busy_ = false;
    }

    Journal journal_;
    Reaction reaction_;
    bool busy_ = false;
};

// A running engine with a fresh data folder and a root object to build under.
class AnimatorScene : public ::testing::Test {
protected:
    AnimatorScene() {
        engine::EngineConfig config;
        config.dataFolder = folder_.path();
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        root_ = &engine_->scenes().keepAliveRoot().AddChild("Root");
    }

    engine::Engine& engine() { return *engine_; }
    engine::SceneObject& root() { return *root_; }

    engine::Animator& AddAnimator(engine::SceneObject& object, std::shared_ptr<const Controller> controller) {
        return object.AddComponent<engine::Animator>(std::move(controller));
    }

    void Run(int frames, double deltaTime) {
        for (int i = 0; i < frames; ++i) engine_->Step(deltaTime);
    }

    int Count(const std::string& what, const std::string& state) const {
        int n = 0;
        for (const Call& call : *journal)
            if (call.what == what && call.state == state) ++n;
        return n;
    }

    // "enter A, update A, exit A" for checking the order of calls.
    std::string Sequence() const {
        std::string text;
        for (const Call& call : *journal) text += (text.empty() ? "" : ", ") + call.what + " " + call.state;
        return text;
    }

    Journal journal = std::make_shared<std::vector<Call>>();

private:
    TempFolder folder_;
    std::unique_ptr<engine::Engine> engine_;  // destroyed before its folder
    engine::SceneObject* root_ = nullptr;
};

}  // namespace animator_test
