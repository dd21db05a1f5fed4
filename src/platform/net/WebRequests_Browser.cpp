#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>
#include <spdlog/spdlog.h>

#include <cassert>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/net/WebRequests.h"

// Web requests in the browser: the page's fetch, with the desktop's limits kept on the wall clock
// here, since the browser has no connection or speed limits of its own.
namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// The address the page fetches for the game's: the content server the packed settings and the
// question files name is served by the page's own origin.
EM_JS(char*, PageAddress, (const char* url),
      { return stringToNewUTF8(Module.page.address(UTF8ToString(url))); });

std::string PageAddressOf(const std::string& url) {
    char* raw = PageAddress(url.c_str());
    std::string address(raw);
    std::free(raw);
    return address;
}

// Stops a fetch's request and detaches its handlers: closing a fetch in flight does not stop it in
// this Emscripten, and its late answer would write into memory already freed.
EM_JS(void, PageStopFetch, (unsigned int id), {
    const xhr = Fetch.xhrs[id - 1];
    if (!xhr) return;
    xhr.onload = xhr.onerror = xhr.onprogress = xhr.onreadystatechange = xhr.ontimeout = null;
    xhr.abort();
});

// One fetch in flight; the browser's call-backs only note what happened, the poll acts on it.
struct FetchTransfer {
    emscripten_fetch_t* fetch = nullptr;
    Clock::time_point started = Clock::now();
    Clock::time_point speedWindow = started;  // start of the window the low-speed limit measures
    uint64_t windowBytes = 0;                 // bytes loaded when the window started
    uint64_t loaded = 0;
    bool headers = false;  // the server has answered
    bool ended = false;
    long status = 0;
    std::string body;

    ~FetchTransfer() {
        if (!fetch) return;
        if (!ended) PageStopFetch(fetch->id);
        emscripten_fetch_close(fetch);
    }
};

// Counts the connections the page's requests open, from their timing as the browser reports it: a
// request over a kept-alive connection starts it at once and has no connect time of its own.
// Requests to another origin are seen only when it allows their timing to be.
EM_JS(void, PageWatchConnections, (), {
    if (Module.connectionsOpened != null) return;
    Module.connectionsOpened = 0;
    new PerformanceObserver(function(list) {
        list.getEntries().forEach(function(entry) {
            if (entry.initiatorType == "xmlhttprequest" &&
                (entry.connectEnd > entry.connectStart || entry.connectStart > entry.fetchStart))
                Module.connectionsOpened += 1;
        });
        performance.clearResourceTimings();  // seen here: the page's buffer of them stays empty
    }).observe({type : "resource"});
});
EM_JS(double, PageConnectionsOpened, (), { return Module.connectionsOpened; });

FetchTransfer& TransferOf(emscripten_fetch_t* fetch) {
    return *static_cast<FetchTransfer*>(fetch->userData);
}

void Ended(emscripten_fetch_t* fetch) {
    FetchTransfer& transfer = TransferOf(fetch);
    transfer.ended = true;
    transfer.status = fetch->status;
    if (fetch->data && fetch->numBytes > 0) transfer.body.assign(fetch->data, fetch->numBytes);
}

void Progress(emscripten_fetch_t* fetch) {
    FetchTransfer& transfer = TransferOf(fetch);
    if (fetch->readyState >= 2) {
        transfer.headers = true;
        transfer.status = fetch->status;  // kept when a limit ends the request, as libcurl keeps it
    }
    transfer.loaded = fetch->dataOffset + fetch->numBytes;
}

}  // namespace

bool WebRequests::IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

WebRequests::WebRequests(Engine& engine) : engine_(engine) {
    assert(!current_ && "one web requests service at a time");
    hook_ = engine_.AddFrameHook(FrameHook::BeforeUpdate, [this] { Poll(); });
    PageWatchConnections();
    current_ = this;
}

WebRequests::~WebRequests() {
    engine_.RemoveFrameHook(hook_);
    for (const auto& request : std::vector(active_)) {
        request->onDone_ = nullptr;
        Finish(*request);
        request->Fail("web requests shut down");
    }
    if (current_ == this) current_ = nullptr;
}

void WebRequests::Start(const std::shared_ptr<WebRequest>& request) {
    auto transfer = std::make_shared<FetchTransfer>();
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.userData = transfer.get();
    attributes.onsuccess = Ended;
    attributes.onerror = Ended;
    attributes.onprogress = Progress;
    attributes.onreadystatechange = Progress;
    transfer->fetch = emscripten_fetch(&attributes, PageAddressOf(request->url_).c_str());
    request->transfer_ = transfer;
    request->service_ = this;
    active_.push_back(request);
}

void WebRequests::Poll() {
    std::vector<std::shared_ptr<WebRequest>> ended;
    ended.swap(endedEarly_);
    const Clock::time_point now = Clock::now();
    for (const auto& request : std::vector(active_)) {
        auto& transfer = *static_cast<FetchTransfer*>(request->transfer_.get());
        const WebRequestOptions& limits = request->options_;
        const double seconds = std::chrono::duration<double>(now - transfer.started).count();
        std::string failure;
        if (transfer.loaded > limits.maxBytes || transfer.body.size() > limits.maxBytes) {
            failure = "answer larger than " + std::to_string(limits.maxBytes) + " bytes";
        } else if (transfer.ended) {
            if (transfer.status == 0) failure = "the request failed";
        } else if (limits.timeoutSeconds > 0 && seconds > limits.timeoutSeconds) {
            failure = "timed out after " + std::to_string(seconds) + " seconds";
        } else if (limits.connectTimeoutSeconds > 0 && !transfer.headers &&
                   seconds > limits.connectTimeoutSeconds) {
            failure = "no answer within " + std::to_string(limits.connectTimeoutSeconds) + " seconds";
        } else if (limits.lowSpeedBytesPerSecond > 0 && limits.lowSpeedSeconds > 0) {
            const double window = std::chrono::duration<double>(now - transfer.speedWindow).count();
            if (window >= static_cast<double>(limits.lowSpeedSeconds)) {
                if (static_cast<double>(transfer.loaded - transfer.windowBytes) / window <
                    static_cast<double>(limits.lowSpeedBytesPerSecond))
                    failure =
                        "slower than " + std::to_string(limits.lowSpeedBytesPerSecond) + " bytes a second";
                transfer.speedWindow = now;
                transfer.windowBytes = transfer.loaded;
            }
        }
        if (failure.empty() && !transfer.ended) continue;

        WebResponse& response = request->response_;
        response.status = transfer.status;
        if (failure.empty()) {
            response.body = std::move(transfer.body);
        } else {
            response.networkError = true;
            response.error = failure;
            spdlog::info("web request {} failed: {}", request->url_, failure);
        }
        ended.push_back(request);
        Finish(*request);
    }
    // The browser reports a request's timing a moment after it ends.
    connectionsMade_ = static_cast<uint64_t>(PageConnectionsOpened());
    for (const auto& request : ended)
        if (auto call = std::exchange(request->onDone_, nullptr))
            Engine::Guarded("web request call-back", [&] { call(request->response_); });
}

void WebRequests::Finish(WebRequest& request) {
    request.transfer_.reset();
    request.service_ = nullptr;
    request.done_ = true;
    std::erase_if(active_, [&request](const auto& r) { return r.get() == &request; });
}

}  // namespace engine
