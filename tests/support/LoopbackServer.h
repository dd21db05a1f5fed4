#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

// An HTTP server on 127.0.0.1 at a port the system chooses, answering in its own threads, so
// that tests reach the game's web requests over a real connection. Routes answer GET requests
// by path; other paths get 404.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        std::map<std::string, std::string> headers{};
        double delaySeconds = 0;                // before the answer starts; cut short by Stop
        bool chunked = false;                   // no Content-Length; the body goes in chunks
        std::optional<size_t> cutAfterBytes{};  // the connection closes after this much of the body
    };

    // Certificate and key files in PEM form: the server then speaks https.
    struct Tls {
        std::filesystem::path certificate;
        std::filesystem::path privateKey;
    };

    // Connections kept open for several requests; Stop may then wait up to a second for idle ones.
    struct KeepAlive {
        size_t requestsPerConnection = 1;
    };

    LoopbackServer();
    explicit LoopbackServer(const Tls& tls);
    explicit LoopbackServer(KeepAlive keepAlive);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Route(const std::string& path, Reply reply);
    // "http://127.0.0.1:<port>" + path ("https://" when serving TLS).
    std::string Url(const std::string& path) const;
    int port() const { return port_; }
    // GET requests that reached a route's path, answered or not.
    int Hits(const std::string& path) const;

    // Stops listening and ends waiting answers; later requests are refused.
    void Stop();

private:
    void Start();
    // Waits out a reply's delay; false when the server stopped meanwhile.
    bool Delay(double seconds);

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    KeepAlive keepAlive_{};
    int port_ = 0;
    std::thread listener_;
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::map<std::string, Reply> routes_;
    std::map<std::string, int> hits_;
};
