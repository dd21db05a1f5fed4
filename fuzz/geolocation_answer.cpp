// The geolocation service's answer, as any status and body, stored as the player's country.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/net/WebResponse.h"
#include "questions/GeoLocationHelper.h"
#include "support/GameHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (spdlog::set_level(spdlog::level::off), true);
    static GameHarness game;
    (void)quiet;

    // The first byte picks how the request ended; the rest is the body.
    engine::WebResponse response;
    if (size > 0) {
        response.networkError = (data[0] & 0x80) != 0;
        response.status = (data[0] & 0x40) ? 200 + (data[0] & 0x3f) : 400 + (data[0] & 0x3f);
        response.body.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    }
    GeoLocationHelper::StoreCountryCode(response);
    GeoLocationHelper::ReturnCountryForShare();
    return 0;
}
