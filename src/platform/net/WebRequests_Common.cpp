// What the desktop's and the browser's web requests share: the service and how a request starts.
#include <spdlog/spdlog.h>

#include <stdexcept>
#include <utility>

#include "platform/net/WebRequests.h"

namespace engine {

WebRequests* WebRequests::current_ = nullptr;

WebRequests& WebRequests::Current() {
    if (!current_) throw std::logic_error("no web requests service");
    return *current_;
}

std::shared_ptr<WebRequest> WebRequests::Get(const std::string& url, WebRequestOptions options) {
    auto request = std::make_shared<WebRequest>(url, options);
    if (!IsWebAddress(url)) {
        spdlog::warn("web request refused: {} is not an http or https address", url);
        // Start is never reached, so the request stays out of active_; done_ is how the call-back
        // overload below recognises a refusal.
        request->done_ = true;
        request->Fail("not an http or https address");
        return request;
    }
    Start(request);
    return request;
}

void WebRequests::Get(const std::string& url, std::function<void(const WebResponse&)> done,
                      WebRequestOptions options) {
    auto request = Get(url, options);
    request->onDone_ = std::move(done);
    // A started request is found in active_ by a later poll, but a refused one is not there, so it
    // is queued here. Its call-back thus also runs from a poll and not inside this call, before
    // the caller has finished its own set-up.
    if (request->done()) endedEarly_.push_back(std::move(request));
}

}  // namespace engine
