/*
 * Runs GET requests on one libcurl multi handle, driven by the engine's frames. Start adds a
 * transfer, SendStarted sends it at the end of the frame, and Poll collects ended transfers before
 * the update, finishes their requests and runs the call-backs. Transfers that end between frames
 * are finished there, but their call-backs wait in endedEarly_ for the next Poll. With simulated
 * latency, a request ends when the game's clock reaches the time drawn for it. active_ holds a
 * reference to each request in flight, which keeps the raw pointers given to libcurl valid.
 */
#include "platform/net/WebRequests.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/engine/Engine.h"

namespace engine {

bool WebRequests::IsWebAddress(const std::string& url) {
    CURLU* parsed = curl_url();
    bool web = false;
    // Without flags the parser refuses an address that has no scheme, so a bare host name is not a
    // web address.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK) {
            web = std::string_view(scheme) == "http" || std::string_view(scheme) == "https";
            // The scheme is a copy allocated by libcurl and has to be freed with its own function.
            curl_free(scheme);
        }
    }
    curl_url_cleanup(parsed);
    return web;
}

WebRequests::WebRequests(Engine& engine) : engine_(engine) {
    assert(!current_ && "one web requests service at a time");
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Ended transfers leave their connections open in the multi handle's pool for the next ones.
    curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, static_cast<long>(keptConnections));
    hook_ = engine_.AddFrameHook(
        FrameHook::BeforeUpdate, [this] { Poll(); }, [this] { return SecondsToNextEnd(); });
    // Requests started during the frame are sent before it ends, not a frame later.
    sendHook_ = engine_.AddFrameHook(
        FrameHook::AfterFrame, [this] { SendStarted(); },
        [this] { return startedSincePoll_ ? 0.0 : std::numeric_limits<double>::infinity(); });
    gapWork_ = engine_.gap().AddWork([this] { return EndTransfersBetweenFrames(); });
    // The second function cuts a running sleep short: curl_multi_wakeup makes the curl_multi_poll
    // in SleepBetweenFrames return, and may be called from another thread.
    engine_.gap().SetSleeper([this](auto longest) { SleepBetweenFrames(longest); },
                             [this] { curl_multi_wakeup(multi_); });
    current_ = this;
}

WebRequests::~WebRequests() {
    // The hooks, the gap work and the sleeper capture `this`, so they go before anything they use
    // is torn down.
    engine_.RemoveFrameHook(hook_);
    engine_.RemoveFrameHook(sendHook_);
    engine_.gap().RemoveWork(gapWork_);
    engine_.gap().ClearSleeper();
    // Whoever still holds a request sees it end; no call-back runs any more.
    for (const auto& request : std::vector(active_)) {
        request->onDone_ = nullptr;
        // Erases the request from active_, which is why the loop runs over a copy. It also takes
        // the transfer off the multi handle, which has to happen before that handle is cleaned up.
        Finish(*request);
        request->Fail("web requests shut down");
    }
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
    if (current_ == this) current_ = nullptr;
}

void WebRequests::Start(const std::shared_ptr<WebRequest>& request) {
    // libcurl may write up to CURL_ERROR_SIZE bytes into the buffer.
    static_assert(CURL_ERROR_SIZE <= sizeof(request->errorDetail_));
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
    // Transfer reads this pointer back to find the request a finished handle belongs to.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequests::WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorDetail_.data());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");  // the loopback content server
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "TriviaTrail/1");
    // Refuses an answer by the size it announces. WriteBody applies the same limit to the bytes
    // that arrive, for answers that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request->options_.maxBytes));
    // Converted to whole milliseconds, 2.5 s to 2500. At 0 the option is left alone, and libcurl
    // sets no limit by default.
    if (request->options_.timeoutSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(request->options_.timeoutSeconds * 1000));
    if (request->options_.connectTimeoutSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(request->options_.connectTimeoutSeconds * 1000));
    if (request->options_.lowSpeedBytesPerSecond > 0 && request->options_.lowSpeedSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, request->options_.lowSpeedBytesPerSecond);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, request->options_.lowSpeedSeconds);
    }

    // The deleter frees the easy handle; Release takes it off the multi handle first.
    request->transfer_ = std::shared_ptr<void>(easy, curl_easy_cleanup);
    request->service_ = this;
    // With a limit of 5 s, a draw of 8 s marks the request as timing out 5 s from now, and a draw
    // of 2 s makes it due in 2 s. The std::max keeps the range valid when the maximum is below the
    // minimum.
    if (latency_) {
        std::uniform_real_distribution<double> draw(latency_->minSeconds,
                                                    std::max(latency_->minSeconds, latency_->maxSeconds));
        const double latency = draw(latencyRandom_);
        const double limit = request->options_.timeoutSeconds;
        request->timesOut_ = limit > 0 && latency > limit;
        request->dueAt_ = engine_.clock().SecondsSinceEpoch() + (request->timesOut_ ? limit : latency);
    }
    // Only hands the transfer over; the flag below has SendStarted drive it at the end of this
    // frame.
    curl_multi_add_handle(multi_, easy);
    active_.push_back(request);
    startedSincePoll_ = true;
}

// With a limit of 100 bytes and 90 held, a piece of 20 is refused whole. The error return makes
// libcurl end the transfer, and tooLarge_ tells Transfer why.
size_t WebRequests::WriteBody(char* data, size_t size, size_t count, void* requestPointer) {
    auto& request = *static_cast<WebRequest*>(requestPointer);
    const size_t bytes = size * count;
    if (request.response_.body.size() + bytes > request.options_.maxBytes) {
        request.tooLarge_ = true;
        return CURL_WRITEFUNC_ERROR;
    }
    request.response_.body.append(data, bytes);
    return bytes;
}

// Start draws the latency, so this governs requests started afterwards. The seed makes the
// sequence of draws repeatable.
void WebRequests::SimulateLatency(SimulatedLatency latency) {
    latency_ = latency;
    latencyRandom_.seed(latency.seed);
}

// Zero while call-backs wait or, on real time, while anything is in flight, since the network may
// answer at any moment. On simulated time it is the nearest due time: at 100, requests due at
// 103.5 and 101 give 1. It is negative when one is overdue.
double WebRequests::SecondsToNextEnd() const {
    if (!endedEarly_.empty()) return 0;
    if (!latency_) return active_.empty() ? std::numeric_limits<double>::infinity() : 0.0;
    const double now = engine_.clock().SecondsSinceEpoch();
    double next = std::numeric_limits<double>::infinity();
    for (const auto& request : active_) next = std::min(next, request->dueAt_ - now);
    return next;
}

// Does nothing unless a request was started since the last Poll. Transfers that end during this
// call stay in libcurl's message queue until Transfer reads them.
void WebRequests::SendStarted() {
    if (!std::exchange(startedSincePoll_, false)) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
}

// Drives the transfers without waiting, then empties libcurl's queue of ended ones and fills in
// their responses. The requests returned are not done yet: the caller decides when Finish is
// called, which on simulated time may be much later.
std::vector<std::shared_ptr<WebRequest>> WebRequests::Transfer() {
    int running = 0;
    curl_multi_perform(multi_, &running);

    std::vector<std::shared_ptr<WebRequest>> transferred;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        WebRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        transferred.push_back(request->shared_from_this());

        WebResponse& response = request->response_;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &response.status);
        long connects = 0;
        if (curl_easy_getinfo(message->easy_handle, CURLINFO_NUM_CONNECTS, &connects) == CURLE_OK)
            connectionsMade_ += static_cast<uint64_t>(connects);
        const CURLcode result = message->data.result;
        // Tested before the general case, because a body refused by WriteBody also arrives as an
        // error result.
        if (request->tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
            response.networkError = true;
            response.tooLarge = true;
            response.error = "answer larger than " + std::to_string(request->options_.maxBytes) + " bytes";
        } else if (result != CURLE_OK) {
            response.networkError = true;
            response.error = curl_easy_strerror(result);
            if (request->errorDetail_[0]) response.error += std::string(": ") + request->errorDetail_.data();
        }
        if (response.networkError) {
            // Drops the part of the body that came before the failure.
            response.body.clear();
            spdlog::info("web request {} failed: {}", request->url_, response.error);
        }
        request->transferred_ = true;
        // Last, because removing the easy handle from the multi handle invalidates the message
        // read above.
        Release(*request);
    }
    return transferred;
}

// Brings a due request to its end. One that times out loses its answer even if it has already
// arrived. For the others the simulated time is up, so this blocks until the real transfer has
// ended too.
void WebRequests::Land(WebRequest& request) {
    if (request.timesOut_) {
        Release(request);
        request.Fail(fmt::format("Timeout was reached: the simulated latency is over the request's {:g} s",
                                 request.options_.timeoutSeconds));
        spdlog::info("web request {} failed: {}", request.url_, request.response_.error);
        return;
    }
    while (!request.transferred_) {
        curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
        // The returned list can be dropped: each request that ended has transferred_ set, and Poll
        // finds it by its due time.
        Transfer();
    }
}

void WebRequests::Poll() {
    // Transfer below drives the new requests as well, so SendStarted has nothing left to do for
    // them.
    startedSincePoll_ = false;
    std::vector<std::shared_ptr<WebRequest>> ended;
    // Taken over in one step, so each waiting call-back is run by one Poll only.
    ended.swap(endedEarly_);
    std::vector<std::shared_ptr<WebRequest>> transferred = Transfer();
    if (latency_) {
        // In the order they were sent, whatever order their transfers ended in.
        const double now = engine_.clock().SecondsSinceEpoch();
        for (const auto& request : std::vector(active_))
            if (request->dueAt_ <= now) {
                Land(*request);
                ended.push_back(request);
            }
    } else {
        // On simulated time this list is not used, because a transfer that ended may still have to
        // wait for its due time.
        ended.insert(ended.end(), transferred.begin(), transferred.end());
    }
    // Those from endedEarly_ are done already. The rest are finished before the first call-back
    // runs, so a call-back sees the requests that ended with its own as done. `ended` keeps them
    // alive meanwhile.
    for (const auto& request : ended)
        if (!request->done()) Finish(*request);

    // Call-backs may start or abort requests.
    for (const auto& request : ended)
        if (auto call = std::exchange(request->onDone_, nullptr))
            Engine::Guarded("web request call-back", [&] { call(request->response_); });
}

bool WebRequests::EndTransfersBetweenFrames() {
    // Simulated time ends requests by the game's clock, in frames.
    if (latency_ || active_.empty()) return false;
    const std::vector<std::shared_ptr<WebRequest>> transferred = Transfer();
    for (const auto& request : transferred) {
        Finish(*request);
        // A request without a call-back needs nothing more, as whoever waits for it checks done().
        if (request->onDone_) endedEarly_.push_back(request);
    }
    return !transferred.empty();
}

void WebRequests::SleepBetweenFrames(std::chrono::steady_clock::duration longest) {
    // Cut to whole milliseconds, so the sleep does not outlast the time given. With 12 ms left and
    // a libcurl timer due in 5, it lasts at most 5; a timer of -1 means none is set.
    auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(longest).count();
    long curlTimeout = -1;
    // A transfer's own timer (a connect or low-speed limit) wakes it too.
    if (!active_.empty() && curl_multi_timeout(multi_, &curlTimeout) == CURLM_OK && curlTimeout >= 0)
        milliseconds = std::min<decltype(milliseconds)>(milliseconds, curlTimeout);
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(milliseconds), nullptr);
}

// May be called again for the same request, as Finish does after Transfer: without a transfer it
// returns at once. The handle has to leave the multi handle before reset frees it.
void WebRequests::Release(WebRequest& request) {
    if (!request.transfer_) return;
    curl_multi_remove_handle(multi_, request.transfer_.get());
    request.transfer_.reset();
}

// Ends a request without touching its response or running its call-back. Erasing comes last,
// because active_ may hold the last reference; callers that use the request afterwards hold one of
// their own.
void WebRequests::Finish(WebRequest& request) {
    Release(request);
    request.service_ = nullptr;
    request.done_ = true;
    std::erase_if(active_, [&request](const auto& r) { return r.get() == &request; });
}

}  // namespace engine
