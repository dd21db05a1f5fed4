#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Routine.h"
#include "platform/net/WebResponse.h"

namespace engine {

class WebRequests;

// Limits of one request.
struct WebRequestOptions {
    double timeoutSeconds = 0;         // the whole request, on the wall clock; 0: no limit
    size_t maxBytes = 1u << 20;        // a longer body ends the request as a network error
    double connectTimeoutSeconds = 0;  // until the connection stands; 0: libcurl's own limit
    // Slower than lowSpeedBytesPerSecond for lowSpeedSeconds (whole seconds) ends the request,
    // a host that never answers included; 0: no limit.
    long lowSpeedBytesPerSecond = 0;
    long lowSpeedSeconds = 0;
};

// One GET in flight or ended, shared by the service and whoever waits for it.
// It ends exactly once: answered, failed or aborted; after that it never changes.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    // Suspends a routine until the request ends (co_await request->Done()). A routine stopped
    // while it waits aborts the request, so a late answer never reaches it.
    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<WebRequest> request);
        Awaiter(Awaiter&&) = default;
        Awaiter& operator=(Awaiter&&) = delete;
        ~Awaiter();

        bool await_ready() const noexcept { return request_->done(); }
        void await_suspend(Routine::Handle h) { wait_.await_suspend(h); }
        void await_resume() const noexcept {}

    protected:
        std::shared_ptr<WebRequest> request_;

    private:
        WaitAwaiter wait_;
    };

    // The same wait on a request handed over whole (co_await web.Get(...)): yields the response,
    // moved out of the request.
    class ResponseAwaiter : public Awaiter {
    public:
        using Awaiter::Awaiter;
        WebResponse await_resume() { return std::move(request_->response_); }
    };

    WebRequest(std::string url, WebRequestOptions options);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    const WebRequestOptions& options() const { return options_; }
    bool done() const { return done_; }
    // Read these once done.
    const WebResponse& response() const { return response_; }
    long status() const { return response_.status; }
    bool networkError() const { return response_.networkError; }
    const std::string& error() const { return response_.error; }
    const std::string& body() const { return response_.body; }
    bool succeeded() const { return done_ && response_.succeeded(); }
    // The response moved out of an ended request, its body not copied; the request keeps an empty one.
    WebResponse TakeResponse() { return std::exchange(response_, {}); }

    // Ends a request still in flight as a network error "aborted"; its call-back is not called.
    void Abort();

    // co_await request->Done(): waits for the end; then read the response through the handle.
    Awaiter Done() { return Awaiter{shared_from_this()}; }

private:
    friend class WebRequests;

    // Replaces the response by a network error.
    void Fail(std::string error);

    std::string url_;
    WebRequestOptions options_;
    WebResponse response_;
    bool done_ = false;
    bool tooLarge_ = false;
    bool transferred_ = false;  // its transfer ended; on simulated time it may wait for dueAt_
    double dueAt_ = 0;          // simulated time: the clock's seconds at which it ends
    bool timesOut_ = false;     // simulated time: it ends at dueAt_ as timed out
    std::function<void(const WebResponse&)> onDone_;  // only for call-back requests
    WebRequests* service_ = nullptr;                  // while in flight
    std::shared_ptr<void> transfer_;                  // the platform's transfer while in flight
    std::array<char, 256> errorDetail_{};             // libcurl's message for a failed transfer
};

// auto response = co_await web.Get(url, options);
WebRequest::ResponseAwaiter operator co_await(std::shared_ptr<WebRequest>&& request);

}  // namespace engine
