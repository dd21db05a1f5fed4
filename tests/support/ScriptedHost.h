#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/HostActivity.h"

// A host activity for tests: records every call with its arguments, answers from a script, and
// lets the test send any message at any time. A method without a script returns nothing.
class ScriptedHost : public engine::HostActivity {
public:
    struct Call {
        std::string method;
        engine::HostArgs args;
    };
    // What a scripted method does when called: its result, if any.
    using Script =
        std::function<std::optional<engine::HostValue>(ScriptedHost& host, const engine::HostArgs& args)>;

    std::optional<engine::HostValue> Call(const std::string& method, const engine::HostArgs& args) override;

    // Every later call of the method returns `result`.
    void Answer(const std::string& method, engine::HostValue result);
    // Every later call of the method throws engine::HostCallError with `reason`.
    void Fail(const std::string& method, std::string reason = "scripted failure");
    // Every later call of the method runs `script`.
    void OnCall(const std::string& method, Script script);
    // Queues a message for the game; it arrives between frames.
    void Send(std::string name, std::string text = {}) { SendMessage(std::move(name), std::move(text)); }

    const std::vector<struct Call>& calls() const { return calls_; }
    std::vector<struct Call> CallsTo(const std::string& method) const;
    std::vector<std::string> MethodsCalled() const;
    void ClearCalls() { calls_.clear(); }

private:
    std::vector<struct Call> calls_;
    std::map<std::string, Script> scripts_;
};
