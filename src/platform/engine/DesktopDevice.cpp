/*
 * Answers the engine's questions about a Linux desktop with locale variables, network interfaces
 * and a TCP connection test. Nothing here runs on a timer: each internetReachability call moves
 * the test on by one non-blocking step, so the answer is only as fresh as the calls are frequent.
 * SetContentServer resolves the address once and drops the old test and its answer, and Probe then
 * reuses the stored socket address. The test's state is mutable because the const query drives it.
 */
#include "platform/engine/DesktopDevice.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>

extern char** environ;

namespace engine {

std::unique_ptr<Device> Device::ThisPlatform() {
    return std::make_unique<DesktopDevice>();
}

DesktopDevice::~DesktopDevice() {
    CloseProbe();
}

NetworkReachability DesktopDevice::internetReachability() const {
    if (forced_) return *forced_;
    // A content server on this machine needs no network beyond the loopback.
    if (!(hasServer_ && serverOnLoopback_) && !NetworkInterfaceUp()) return NetworkReachability::NotReachable;
    if (!hasServer_) return NetworkReachability::ReachableViaLocalAreaNetwork;
    Probe();
    // Until the first test ends, the interfaces alone decide.
    return serverAnswers_.value_or(true) ? NetworkReachability::ReachableViaLocalAreaNetwork
                                         : NetworkReachability::NotReachable;
}

// Entries without an address are skipped before the family is read, since getifaddrs may report a
// null ifa_addr. One IPv4 or IPv6 address on an interface that is up is enough.
bool DesktopDevice::NetworkInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
        if (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6) up = true;
    }
    freeifaddrs(list);
    return up;
}

// hasServer_ stays false until the name has resolved, so every early return leaves the interfaces
// to decide. Resolving blocks the caller, which is why it is done here and not in Probe.
void DesktopDevice::SetContentServer(const std::string& url) {
    CloseProbe();
    serverAnswers_.reset();
    hasServer_ = false;
    // libcurl reads the address as its transfers will: scheme, host (an IPv6 one without its
    // brackets) and port, the scheme's own when none is given.
    std::string host;
    std::string port;
    CURLU* parsed = curl_url();
    char* part = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
        const std::string scheme = part;
        curl_free(part);
        if ((scheme == "http" || scheme == "https") &&
            curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
            host = part;
            curl_free(part);
            if (curl_url_get(parsed, CURLUPART_PORT, &part, CURLU_DEFAULT_PORT) == CURLUE_OK) {
                port = part;
                curl_free(part);
            }
        }
    }
    curl_url_cleanup(parsed);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host.empty() || port.empty()) {
        spdlog::warn("reachability: {} is not an http or https address; the interfaces decide", url);
        return;
    }

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (int error = getaddrinfo(host.c_str(), port.c_str(), &hints, &found); error != 0 || !found) {
        spdlog::warn("reachability: {} does not resolve ({}); the interfaces decide", host,
                     gai_strerror(error));
        return;
    }
    // Only the first address found is kept and tested. It must be copied before freeaddrinfo
    // releases the list; sockaddr_storage is large enough for either family.
    std::memcpy(&server_, found->ai_addr, found->ai_addrlen);
    serverLength_ = found->ai_addrlen;
    freeaddrinfo(found);
    hasServer_ = true;
    if (server_.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&server_);
        serverOnLoopback_ = (ntohl(v4->sin_addr.s_addr) >> 24) == 127;
    } else {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&server_);
        serverOnLoopback_ = IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
    }
}

// probeSocket_ is the state: below 0 no test is under way, otherwise one is connecting. While a
// new test runs, serverAnswers_ keeps the previous result, so the reading does not flicker between
// tests.
void DesktopDevice::Probe() const {
    const Clock::time_point now = Clock::now();
    auto finish = [&](bool answers) {
        serverAnswers_ = answers;
        CloseProbe();
        lastProbeEnded_ = now;
    };
    if (probeSocket_ < 0) {
        // The pause applies only once there is an answer, so the first call after SetContentServer
        // starts a test at once.
        if (serverAnswers_ && now - lastProbeEnded_ < std::chrono::duration<double>(probeSeconds)) return;
        probeSocket_ = socket(server_.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (probeSocket_ < 0) return finish(false);
        probeStarted_ = now;
        if (connect(probeSocket_, reinterpret_cast<const sockaddr*>(&server_), serverLength_) == 0)
            return finish(true);
        // A non-blocking connect normally reports EINPROGRESS and ends later; any other error is
        // already the answer.
        if (errno != EINPROGRESS) return finish(false);
    }
    // The zero timeout makes poll return at once. A refused connection wakes it too, so SO_ERROR
    // has to tell success (0) from failure.
    pollfd waiting{probeSocket_, POLLOUT, 0};
    if (poll(&waiting, 1, 0) > 0) {
        int error = 0;
        socklen_t length = sizeof error;
        if (getsockopt(probeSocket_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
        return finish(error == 0);
    }
    // With a 1 s pause and a 3 s limit, a server that falls silent reads as unreachable roughly 4
    // s after the last good test, given frequent calls.
    if (now - probeStarted_ > std::chrono::duration<double>(probeTimeoutSeconds)) finish(false);
}

void DesktopDevice::CloseProbe() const {
    if (probeSocket_ >= 0) close(probeSocket_);
    probeSocket_ = -1;
}

std::string DesktopDevice::systemLanguage() const {
    static const std::map<std::string, std::string> names = {
        {"en", "English"}, {"fr", "French"},   {"es", "Spanish"}, {"ru", "Russian"},   {"pt", "Portuguese"},
        {"de", "German"},  {"ar", "Arabic"},   {"it", "Italian"}, {"th", "Thai"},      {"pl", "Polish"},
        {"sr", "Serbian"}, {"hr", "Croatian"}, {"zh", "Chinese"}, {"bg", "Bulgarian"}, {"tr", "Turkish"},
        {"ko", "Korean"},  {"ja", "Japanese"},
    };
    // The first variable that names a language decides, even if the table lacks it: "pt_BR.UTF-8"
    // is cut to "pt" and gives "Portuguese", "nl_NL" gives "Unknown". With LC_ALL=C and LANG=de_DE
    // the search passes on to "German".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string code(value, std::strcspn(value, "_.@"));
        // The C locale in any of its forms (C.UTF-8, POSIX) names no language.
        if (code == "C" || code == "POSIX") continue;
        auto it = names.find(code);
        return it == names.end() ? "Unknown" : it->second;
    }
    return "English";
}

void DesktopDevice::OpenURL(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        spdlog::warn("not opening an address that is not http or https: {}", url);
        return;
    }
    // The address travels as one argument with no shell between, so characters such as & or ; in
    // it are not interpreted.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        spdlog::warn("could not start the desktop's opener for {}", url);
        return;
    }
    // Reaped when it ends, however long it stays, so that it leaves no zombie.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    if (onPageOpened) onPageOpened();
}

}  // namespace engine
