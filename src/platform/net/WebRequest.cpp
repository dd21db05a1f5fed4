/*
 * Lets routines wait for a request, and ends it early when its owner aborts it or the waiting
 * routine is destroyed.
 */
#include "platform/net/WebRequest.h"

#include "platform/net/WebRequests.h"

namespace engine {

// The wait's raw pointer stays valid because request_ holds a reference; request_ is declared
// first and so is set before wait_ reads it.
WebRequest::Awaiter::Awaiter(std::shared_ptr<WebRequest> request)
    : request_(std::move(request)), wait_(Wait::Until([r = request_.get()] { return r->done(); })) {}

// Null after a move. For a request already ended, Abort returns at once.
WebRequest::Awaiter::~Awaiter() {
    if (request_) request_->Abort();
}

WebRequest::WebRequest(std::string url, WebRequestOptions options)
    : url_(std::move(url)), options_(options) {}

void WebRequest::Abort() {
    if (done_) return;
    auto keep = shared_from_this();  // the service may hold the last reference
    if (service_) service_->Finish(*this);
    done_ = true;
    onDone_ = nullptr;
    Fail("aborted");
}

void WebRequest::Fail(std::string error) {
    response_ = WebResponse{};
    response_.networkError = true;
    response_.error = std::move(error);
}

WebRequest::ResponseAwaiter operator co_await(std::shared_ptr<WebRequest>&& request) {
    return WebRequest::ResponseAwaiter{std::move(request)};
}

}  // namespace engine
