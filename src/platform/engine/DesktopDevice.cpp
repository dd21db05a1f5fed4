#include "platform/engine/DesktopDevice.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <map>

extern char** environ;

namespace engine {

NetworkReachability DesktopDevice::internetReachability() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
        if (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6) up = true;
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::string DesktopDevice::systemLanguage() const {
    static const std::map<std::string, std::string> names = {
        {"en", "English"}, {"fr", "French"},   {"es", "Spanish"}, {"ru", "Russian"},   {"pt", "Portuguese"},
        {"de", "German"},  {"ar", "Arabic"},   {"it", "Italian"}, {"th", "Thai"},      {"pl", "Polish"},
        {"sr", "Serbian"}, {"hr", "Croatian"}, {"zh", "Chinese"}, {"bg", "Bulgarian"}, {"tr", "Turkish"},
        {"ko", "Korean"},  {"ja", "Japanese"},
    };
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value || std::strcmp(value, "C") == 0 || std::strcmp(value, "POSIX") == 0) continue;
        std::string code(value, std::strcspn(value, "_.@"));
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
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        spdlog::warn("could not start the desktop's opener for {}", url);
        return;
    }
    // The opener returns at once; reap it so that it leaves no zombie.
    waitpid(pid, nullptr, WNOHANG);
}

}  // namespace engine
