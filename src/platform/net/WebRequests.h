#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/WebRequest.h"
#include "platform/net/WebResponse.h"

typedef void CURLM;

namespace engine {

class Engine;

// Web GET requests on libcurl's multi interface, moved on once a frame before Update, so that no
// request ever blocks a frame. Only http and https addresses are fetched; TLS is verified.
// One service exists at a time, created after the engine and destroyed before it.
class WebRequests {
public:
    explicit WebRequests(Engine& engine);
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    static WebRequests& Current();
    static bool Exists() { return current_ != nullptr; }

    // Starts a GET. An address that is not http or https ends the request at once.
    std::shared_ptr<WebRequest> Get(const std::string& url, WebRequestOptions options = {});
    // Starts a GET; `done` is called exactly once, on the main thread in a later frame,
    // unless the service is destroyed first.
    void Get(const std::string& url, std::function<void(const WebResponse&)> done,
             WebRequestOptions options = {});

    // Requests still in flight.
    size_t inFlight() const { return active_.size(); }
    // Connections opened by the requests that ended; a request over a kept-alive one opens none.
    uint64_t connectionsMade() const { return connectionsMade_; }

    // Idle connections kept open for later requests.
    static constexpr int keptConnections = 8;

private:
    friend class WebRequest;

    // Moves every transfer on and ends the finished ones; run before Update in every frame.
    void Poll();
    // Moves the transfers on when requests were started since the last poll, so that they go out
    // in the frame that started them; ends none. Run at the end of every frame.
    void SendStarted();
    static size_t WriteBody(char* data, size_t size, size_t count, void* request);

    void Start(const std::shared_ptr<WebRequest>& request);
    // Takes a request out of the transfers and marks it done.
    void Finish(WebRequest& request);

    static WebRequests* current_;

    Engine& engine_;
    CURLM* multi_ = nullptr;
    int hook_ = 0;
    int sendHook_ = 0;
    bool startedSincePoll_ = false;
    uint64_t connectionsMade_ = 0;
    std::vector<std::shared_ptr<WebRequest>> active_;
    std::vector<std::shared_ptr<WebRequest>> endedEarly_;  // refused at once; told in the next poll
};

}  // namespace engine
