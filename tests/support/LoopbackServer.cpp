/*
 * Answers requests on the server's own threads while the test adds routes and reads hits from its
 * thread. mutex_ guards routes_, hits_ and stopped_, and stopping_ wakes answers that wait out a
 * delay. Each constructor picks the kind of server, then Start binds, launches the listener and
 * returns once it is running. Stop reverses this and is also the destructor's work.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()), scheme_("http") {
    Start();
}

LoopbackServer::LoopbackServer(KeepAlive keepAlive)
    : server_(std::make_unique<httplib::Server>()), scheme_("http"), keepAlive_(keepAlive) {
    Start();
}

LoopbackServer::LoopbackServer(const Tls& tls)
    : server_(std::make_unique<httplib::SSLServer>(tls.certificate.c_str(), tls.privateKey.c_str())),
      scheme_("https") {
    // Checked before Start, while there is no listener thread: a constructor that throws does not
    // run the destructor, so nobody would join it.
    if (!server_->is_valid()) throw std::runtime_error("loopback server: unusable certificate or key");
    Start();
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Start() {
    // One request per connection unless asked, so that stopping never waits for an idle client.
    server_->set_keep_alive_max_count(keepAlive_.requestsPerConnection);
    server_->set_keep_alive_timeout(1);
    // A kept-alive answer written in parts would otherwise wait for the client's delayed ACK.
    if (keepAlive_.requestsPerConnection > 1) server_->set_tcp_nodelay(true);
    // One handler takes every path and looks the route up per request, so routes can be added or
    // replaced while the server runs.
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Reply reply;
        {
            std::lock_guard lock(mutex_);
            // Counted before the lookup and the delay, so requests that end in 404 or are still
            // waiting count too.
            ++hits_[request.path];
            auto route = routes_.find(request.path);
            if (route == routes_.end()) {
                response.status = 404;
                response.set_content("no route " + request.path, "text/plain");
                return;
            }
            // Copied so that the lock is released before the delay: Delay takes the same mutex,
            // and Route may replace the entry meanwhile.
            reply = route->second;
        }
        if (reply.delaySeconds > 0 && !Delay(reply.delaySeconds)) return;

        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        // The content providers run after this handler has returned, so they share ownership of
        // the body.
        auto body = std::make_shared<std::string>(std::move(reply.body));
        // For a body of 100 bytes, cutAfterBytes 10 gives sent 10 and a cut; 200 gives sent 100
        // and no cut.
        const size_t sent = std::min(body->size(), reply.cutAfterBytes.value_or(body->size()));
        const bool cut = sent < body->size();
        if (reply.chunked) {
            response.set_chunked_content_provider(
                reply.contentType, [body, sent, cut](size_t offset, httplib::DataSink& sink) {
                    // A body of 100000 bytes goes out as 65536 and then 34464.
                    const size_t length = std::min<size_t>(64 * 1024, sent - offset);
                    if (length > 0 && !sink.write(body->data() + offset, length)) return false;
                    if (offset + length < sent) return true;
                    // Failing without done() drops the connection before the closing chunk, so the
                    // client can tell the body is incomplete.
                    if (cut) return false;
                    sink.done();
                    return true;
                });
        } else if (cut) {
            // The declared length is the full body's, so the client still expects more when the
            // provider gives up at `sent`.
            response.set_content_provider(
                body->size(), reply.contentType,
                [body, sent](size_t offset, size_t length, httplib::DataSink& sink) {
                    if (offset >= sent) return false;
                    return sink.write(body->data() + offset, std::min(length, sent - offset));
                });
        } else {
            response.set_content(*body, reply.contentType);
        }
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("loopback server: no port");
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    for (int waited = 0; !server_->is_running(); ++waited) {
        if (waited > 5000) {
            // Stop comes before the throw because destroying a joinable std::thread ends the
            // program.
            Stop();
            throw std::runtime_error("loopback server: not listening");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool LoopbackServer::Delay(double seconds) {
    std::unique_lock lock(mutex_);
    // wait_for returns the predicate's value, hence the negation. The predicate also catches a
    // Stop that came before the wait began.
    return !stopping_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopped_; });
}

void LoopbackServer::Route(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(reply);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
}

int LoopbackServer::Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto found = hits_.find(path);
    return found == hits_.end() ? 0 : found->second;
}

void LoopbackServer::Stop() {
    {
        // The flag is set under the mutex so that a Delay about to sleep cannot miss the wake-up.
        // The lock must be gone before the join, since waking answers need it to finish.
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopped_ = true;
    }
    stopping_.notify_all();
    server_->stop();
    if (listener_.joinable()) listener_.join();
}
