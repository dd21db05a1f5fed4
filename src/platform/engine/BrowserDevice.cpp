/*
 * Answers the engine's questions about the device by calling small JavaScript functions in the
 * page. Strings cross that boundary as UTF-8 in the module's memory, so each direction has its own
 * rule on who owns them.
 */
#include "platform/engine/BrowserDevice.h"

#include <emscripten/emscripten.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <map>

namespace engine {

namespace {

// 0: not reachable, 1: mobile data, 2: a local network; the page's own reading.
EM_JS(int, PageReachability, (), { return Module.page ? Module.page.reachability() : 2; });
// The page's language tag, "en-US"; the caller frees it.
EM_JS(char*, PageLanguage, (), { return stringToNewUTF8(navigator.language || "en"); });
// UTF8ToString makes a JavaScript string of its own, so the pointer need only be valid during the
// call.
EM_JS(void, PageOpen, (const char* url), { Module.page.open(UTF8ToString(url)); });

}  // namespace

std::unique_ptr<Device> Device::ThisPlatform() {
    return std::make_unique<BrowserDevice>();
}

NetworkReachability BrowserDevice::internetReachability() const {
    switch (PageReachability()) {
        case 0:
            return NetworkReachability::NotReachable;
        case 1:
            return NetworkReachability::ReachableViaCarrierDataNetwork;
        // Covers 2, which is also the answer when the page has no host object.
        default:
            return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
}

std::string BrowserDevice::systemLanguage() const {
    static const std::map<std::string, std::string> names = {
        {"en", "English"}, {"fr", "French"},   {"es", "Spanish"}, {"ru", "Russian"},   {"pt", "Portuguese"},
        {"de", "German"},  {"ar", "Arabic"},   {"it", "Italian"}, {"th", "Thai"},      {"pl", "Polish"},
        {"sr", "Serbian"}, {"hr", "Croatian"}, {"zh", "Chinese"}, {"bg", "Bulgarian"}, {"tr", "Turkish"},
        {"ko", "Korean"},  {"ja", "Japanese"},
    };
    char* tag = PageLanguage();
    // Copied first, because the tag was allocated for this call and is freed on the next line.
    std::string code(tag);
    std::free(tag);
    // "en-US" becomes "en"; a tag without a separator gives npos and is kept whole.
    code = code.substr(0, code.find_first_of("-_"));
    auto it = names.find(code);
    return it == names.end() ? "Unknown" : it->second;
}

void BrowserDevice::OpenURL(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        spdlog::warn("not opening an address that is not http or https: {}", url);
        return;
    }
    PageOpen(url.c_str());
}

}  // namespace engine
