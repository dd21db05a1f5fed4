/*
 * Keeps one script per method name and a log of the calls in order. Answer, Fail and OnCall all
 * store into the same map, so the latest of them for a method replaces the earlier ones. Call
 * looks the script up and runs it.
 */
#include "support/ScriptedHost.h"

#include "platform/host/HostCallError.h"

std::optional<engine::HostValue> ScriptedHost::Call(const std::string& method, const engine::HostArgs& args) {
    // Logged before the script runs, so a call that throws is recorded too, and a script can find
    // its own call in the log.
    calls_.push_back({method, args});
    auto it = scripts_.find(method);
    if (it == scripts_.end()) return std::nullopt;
    Script script = it->second;  // a script may replace itself
    return script(*this, args);
}

void ScriptedHost::Answer(const std::string& method, engine::HostValue result) {
    scripts_[method] = [result](ScriptedHost&, const engine::HostArgs&) { return std::optional{result}; };
}

void ScriptedHost::Fail(const std::string& method, std::string reason) {
    scripts_[method] = [reason, method](ScriptedHost&,
                                        const engine::HostArgs&) -> std::optional<engine::HostValue> {
        throw engine::HostCallError(method + ": " + reason);
    };
}

void ScriptedHost::OnCall(const std::string& method, Script script) {
    scripts_[method] = std::move(script);
}

// The word `struct` is needed because the member function Call hides the type of the same name.
std::vector<struct ScriptedHost::Call> ScriptedHost::CallsTo(const std::string& method) const {
    std::vector<struct Call> matching;
    for (const auto& call : calls_)
        if (call.method == method) matching.push_back(call);
    return matching;
}

std::vector<std::string> ScriptedHost::MethodsCalled() const {
    std::vector<std::string> methods;
    for (const auto& call : calls_) methods.push_back(call.method);
    return methods;
}
