#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "questions/DetectedCountry.h"

namespace engine {
struct WebResponse;
}

// Finds the player's country from the network address once, for the share targets, and
// keeps it in the store.
class GeoLocationHelper : public engine::Component {
public:
    static GeoLocationHelper* geoLocationHelper;

    static const std::string TAG_COUNTRY_CODE;
    // The geolocation service: answers a plain GET with a JSON object about the caller.
    static std::string LINK_ON_IP_SERVICE();

    // Sends a GET and calls `done` once when it ends; the engine's web requests when not set.
    using WebGet =
        std::function<void(const std::string& url, std::function<void(const engine::WebResponse&)> done)>;
    WebGet webGet;

    // The system language decides first, then the stored country code.
    static DetectedCountry ReturnCountryForShare();
    // Stores the country code of a geolocation answer; a network failure, or an answer that is
    // no JSON object with a country code, stores nothing.
    static void StoreCountryCode(const engine::WebResponse& response);

    void Awake() override { geoLocationHelper = this; }
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine DetectCountry();
};
