#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/net/WebRequest.h"
#include "platform/net/WebResponse.h"

typedef void CURLM;

namespace engine {

class Engine;

// Web GET requests on libcurl's multi interface, moved on before Update in every frame and, on the
// wall clock, between frames as their connections bring data, so that no request ever blocks a
// frame and none waits for one to end. Only http and https addresses are fetched; TLS is verified.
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
    // In the browser, as the page's timing of its requests shows them, a frame or so after they end.
    uint64_t connectionsMade() const { return connectionsMade_; }

    // Idle connections kept open for later requests.
    static constexpr int keptConnections = 8;

    // On simulated time a request ends when the game's clock has moved a latency past its start,
    // however long its transfer took on the wall clock: a transfer done early is held, one still
    // running then is waited for without a frame. The same run thus ends its requests in the same
    // frames on any machine. A latency over the request's time limit ends it at the limit, timed out.
    struct SimulatedLatency {
        double minSeconds = 0.1;
        double maxSeconds = 0.1;  // above minSeconds: each request's latency drawn between the two
        uint32_t seed = 1;
    };
    void SimulateLatency(SimulatedLatency latency);

private:
    friend class WebRequest;

    // Moves every transfer on and ends the finished ones; run before Update in every frame.
    void Poll();
    // Ends the transfers that are through, between frames; their call-backs wait for the next
    // poll. Whether any ended.
    bool EndTransfersBetweenFrames();
    // The gap's sleep: until a connection brings data, the gap is woken or `longest` passed.
    void SleepBetweenFrames(std::chrono::steady_clock::duration longest);
    // Moves the transfers on; the ones that ended keep their answers and leave libcurl.
    std::vector<std::shared_ptr<WebRequest>> Transfer();
    // Ends a request whose simulated latency has passed, waiting for its transfer if need be.
    void Land(WebRequest& request);
    // Moves the transfers on when requests were started since the last poll, so that they go out
    // in the frame that started them; ends none. Run at the end of every frame.
    void SendStarted();
    // Seconds until the next request ends: on simulated time the soonest latency, else 0 while
    // any is in flight.
    double SecondsToNextEnd() const;
    static size_t WriteBody(char* data, size_t size, size_t count, void* request);

    void Start(const std::shared_ptr<WebRequest>& request);
    // Whether the platform's transfers read the address as an http or https one.
    static bool IsWebAddress(const std::string& url);
    // Hands a transfer's easy handle back to libcurl.
    void Release(WebRequest& request);
    // Takes a request out of the transfers and marks it done.
    void Finish(WebRequest& request);

    static WebRequests* current_;

    Engine& engine_;
    CURLM* multi_ = nullptr;
    int hook_ = 0;
    int sendHook_ = 0;
    int gapWork_ = 0;
    bool startedSincePoll_ = false;
    uint64_t connectionsMade_ = 0;
    std::vector<std::shared_ptr<WebRequest>> active_;
    // Refused at once or ended between frames; told in the next poll.
    std::vector<std::shared_ptr<WebRequest>> endedEarly_;
    std::optional<SimulatedLatency> latency_;
    std::mt19937 latencyRandom_;
};

}  // namespace engine
