/*
 * Finds out the player's country once over the web and turns it into a share target. Start
 * launches the request, the routine waits for the answer, and a valid code goes into the store,
 * where ReturnCountryForShare reads it. The stored key is the only memory of the detection: while
 * it exists no request is sent, and each failure leaves it unset, so that the next start asks
 * again.
 */
#include "questions/GeoLocationHelper.h"

#include <memory>
#include <optional>
#include <string_view>

#include <simdjson.h>
#include <spdlog/spdlog.h>

#include "foundation/ContentAddresses.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebRequests.h"
#include "platform/store/Store.h"

namespace {

// A country code is two letters (ISO 3166-1 alpha-2), kept in the case it came in.
bool IsCountryCode(std::string_view code) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    // The size is tested first, so that both characters exist when they are read. "RU" passes;
    // "RUS" and "R1" do not.
    return code.size() == 2 && letter(code[0]) && letter(code[1]);
}

// The "countryCode" member of an answer; none when the answer is no JSON object with such a
// code, as a captive Wi-Fi page or an empty answer is.
std::optional<std::string> CountryCodeOf(const std::string& body) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (auto error = parser.parse(body).get(root)) {
        spdlog::warn("Geolocation answer is not JSON: {}", simdjson::error_message(error));
        return std::nullopt;
    }
    std::string_view code;
    // The get call returns an error code, true when the root is no object, the member is absent or
    // it is no string. The code then stays empty, which the log below can still print.
    if (root[GeoLocationHelper::TAG_COUNTRY_CODE].get_string().get(code) || !IsCountryCode(code)) {
        spdlog::warn("Geolocation answer has no two-letter \"{}\" ({:.16})",
                     GeoLocationHelper::TAG_COUNTRY_CODE, code);
        return std::nullopt;
    }
    // Copied, because the view points into memory of the parser, which ends with this function.
    return std::string(code);
}

}  // namespace

GeoLocationHelper* GeoLocationHelper::geoLocationHelper = nullptr;
const std::string GeoLocationHelper::TAG_COUNTRY_CODE = "countryCode";

std::string GeoLocationHelper::LINK_ON_IP_SERVICE() {
    return ContentAddresses::Current().geolocation;
}

DetectedCountry GeoLocationHelper::ReturnCountryForShare() {
    auto& engine = engine::Engine::Get();
    const std::string systemLanguage = engine.device().systemLanguage();
    // The device language goes before the stored code: a device set to Russian gives RUSSIA even
    // with "KR" stored.
    if (systemLanguage == "Russian") return DetectedCountry::RUSSIA;
    if (systemLanguage == "Korean") return DetectedCountry::KOREA;
    if (systemLanguage == "Japanese") return DetectedCountry::JAPAN;

    // The default matches none of the codes below, so an undetected country falls through to the
    // last return.
    const std::string code =
        engine.store().GetString(PlayerPrefsKeys::CURRENTLY_DETECTED_COUNTRY_CODE, "COUNTRY_CODE_NOT_FOUND");
    if (code == "RU") return DetectedCountry::RUSSIA;
    if (code == "KR") return DetectedCountry::KOREA;
    if (code == "JP") return DetectedCountry::JAPAN;
    return DetectedCountry::COUNTRY_CODE_NOT_FOUND;
}

void GeoLocationHelper::StoreCountryCode(const engine::WebResponse& response) {
    if (response.networkError) {
        spdlog::info("Geolocation request failed; trying again at the next start");
        return;
    }
    if (response.status < 200 || response.status >= 300) {
        spdlog::info("Geolocation service answered {}; trying again at the next start", response.status);
        return;
    }
    const std::optional<std::string> code = CountryCodeOf(response.body);
    if (!code) {
        spdlog::info("Geolocation answer tells no country; trying again at the next start");
        return;
    }
    auto& store = engine::Engine::Get().store();
    store.SetString(PlayerPrefsKeys::CURRENTLY_DETECTED_COUNTRY_CODE, *code);
    store.Save();
}

void GeoLocationHelper::Start() {
    if (engine::Engine::Get().store().HasKey(PlayerPrefsKeys::CURRENTLY_DETECTED_COUNTRY_CODE)) return;
    // A webGet that is set takes the place of the web requests, so their absence matters only
    // without it.
    if (!webGet && !engine::WebRequests::Exists()) {
        spdlog::warn("GeoLocationHelper: no web requests; the country is not detected");
        return;
    }
    StartRoutine(DetectCountry());
}

engine::Routine GeoLocationHelper::DetectCountry() {
    // Shared with the request, which may end after this object is gone.
    auto answer = std::make_shared<std::optional<engine::WebResponse>>();
    auto done = [answer](const engine::WebResponse& response) { *answer = response; };
    if (webGet)
        webGet(LINK_ON_IP_SERVICE(), done);
    else
        engine::WebRequests::Current().Get(LINK_ON_IP_SERVICE(), done);
    // The bare pointer holds through the wait, because this routine keeps its own share of the
    // answer.
    const auto* ended = answer.get();
    co_await engine::Wait::Until([ended] { return ended->has_value(); });
    // The wait ends only once the answer has a value, so both dereferences are valid.
    StoreCountryCode(**answer);
}

void GeoLocationHelper::OnDestroy() {
    if (geoLocationHelper == this) geoLocationHelper = nullptr;
}
