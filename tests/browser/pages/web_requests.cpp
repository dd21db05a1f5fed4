// The browser's web requests against the test's own server: each case's outcome goes to the page
// as one JSON text (Module.results), for game.test.mjs to judge.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/net/WebRequests.h"

namespace {

struct Case {
    std::string name;
    std::string path;  // on the page's origin
    engine::WebRequestOptions options;
    double abortAfter = 0;  // seconds; 0: never
};

// endedAt stays 0 while the request is open. Frame adds to elapsed before it looks, so a finished
// request can't get 0.
struct Outcome {
    std::shared_ptr<engine::WebRequest> request;
    double endedAt = 0;
};

// The two byte cases stand on either side of the limit, 1000 and 1001 against 1000. The silent
// address serves three cases, which differ in what ends the wait: the whole timeout, the connect
// timeout or an abort.
const std::vector<Case> cases = {
    {"answered", "/test/ok", {}},
    {"status", "/test/status/404", {}},
    {"at the limit", "/test/bytes/1000", {.maxBytes = 1000}},
    {"over the limit", "/test/bytes/1001", {.maxBytes = 1000}},
    {"timed out", "/test/silent", {.timeoutSeconds = 1}},
    {"no answer", "/test/silent", {.connectTimeoutSeconds = 1}},
    {"too slow", "/test/trickle", {.lowSpeedBytesPerSecond = 1000, .lowSpeedSeconds = 1}},
    {"aborted", "/test/silent", {}, 0.5},
    {"not a web address", "file:///etc/passwd", {}},
};

// Escapes quotes and backslashes and drops control characters, which JSON does not allow bare in a
// string. The cast keeps the bytes of non-ASCII UTF-8 text from counting as negative and being
// dropped.
std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) quoted += c;
    }
    return quoted + "\"";
}

// The text is allocated on the C heap, and the caller has to free it.
EM_JS(char*, PageOrigin, (), { return stringToNewUTF8(location.origin); });
EM_JS(void, PageResults, (const char* json, double connections), {
    Module.results = JSON.parse(UTF8ToString(json));
    Module.connectionsMade = connections;
});

// web is declared after engine, which it was built on, so it would be destroyed first.
struct Run {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::WebRequests> web;
    std::vector<Outcome> outcomes;
    double elapsed = 0;
    bool reported = false;
};

void Frame(void* data) {
    auto& run = *static_cast<Run*>(data);
    // Time is counted in fixed steps of a thirtieth of a second, so the reported seconds follow
    // the frames run, not the wall clock.
    constexpr double frame = 1.0 / 30;
    run.engine->Step(frame);
    run.elapsed += frame;
    bool allDone = true;
    for (size_t i = 0; i < cases.size(); ++i) {
        Outcome& outcome = run.outcomes[i];
        // Holds for every frame from abortAfter on, so Abort is called repeatedly, also once the
        // request is done.
        if (cases[i].abortAfter > 0 && run.elapsed >= cases[i].abortAfter) outcome.request->Abort();
        if (outcome.request->done() && outcome.endedAt == 0) outcome.endedAt = run.elapsed;
        allDone = allDone && outcome.request->done();
    }
    // Reports once, when all requests are done or after 15 counted seconds. A request still open
    // then goes out with done false and 0 seconds.
    if (run.reported || (!allDone && run.elapsed < 15)) return;
    run.reported = true;
    std::string json = "[";
    for (size_t i = 0; i < cases.size(); ++i) {
        const Outcome& o = run.outcomes[i];
        const engine::WebResponse& r = o.request->response();
        json += (i ? "," : "") + std::string("{\"name\":") + Quote(cases[i].name) +
                ",\"done\":" + (o.request->done() ? "true" : "false") +
                ",\"networkError\":" + (r.networkError ? "true" : "false") +
                ",\"status\":" + std::to_string(r.status) + ",\"bytes\":" + std::to_string(r.body.size()) +
                ",\"error\":" + Quote(r.error) + ",\"seconds\":" + std::to_string(o.endedAt) + "}";
    }
    PageResults((json + "]").c_str(), static_cast<double>(run.web->connectionsMade()));
}

}  // namespace

int main() {
    // Static because main returns while the browser goes on calling Frame with this address.
    static Run run;
    run.engine = std::make_unique<engine::Engine>(engine::EngineConfig{.dataFolder = "/data"});
    run.web = std::make_unique<engine::WebRequests>(*run.engine);
    char* raw = PageOrigin();
    const std::string origin(raw);
    std::free(raw);
    run.outcomes.resize(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // A path that starts with a slash is put on the page's origin; the file address is passed
        // as it stands.
        const std::string url = c.path.rfind("/", 0) == 0 ? origin + c.path : c.path;
        run.outcomes[i].request = run.web->Get(url, c.options);
    }
    emscripten_set_main_loop_arg(Frame, &run, 30, false);
    return 0;
}
