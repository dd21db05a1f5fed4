// The profile service's answers to the desktop's social login: an account's profile and picture.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>

#include "app/DesktopSocialLogin.h"
#include "platform/net/WebResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (spdlog::set_level(spdlog::level::off), true);
    (void)quiet;
    // The first byte picks how the request ended; the rest is the body.
    engine::WebResponse response;
    if (size > 0) {
        response.networkError = (data[0] & 0x80) != 0;
        response.status = (data[0] & 0x40) ? 200 + (data[0] & 0x3f) : 400 + (data[0] & 0x3f);
        response.body.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    }
    const engine::DesktopSocialLogin::Options options;
    engine::DesktopSocialLogin::ReadProfile(response, options);
    engine::DesktopSocialLogin::ReadPicture(response, options);
    return 0;
}
