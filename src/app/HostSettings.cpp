#include "app/HostSettings.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <limits>
#include <utility>

#include "app/JsonText.h"

#include <simdjson.h>

namespace engine {

namespace {

void ReadInt(simdjson::dom::object& settings, const char* key, int32_t& target) {
    auto field = settings[key];
    if (field.error() == simdjson::NO_SUCH_FIELD) return;
    int64_t value = 0;
    if (field.get_int64().get(value) || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        spdlog::warn("host settings: {} is not a 32-bit integer; {} is used", key, target);
        return;
    }
    target = static_cast<int32_t>(value);
}

}  // namespace

HostSettings HostSettings::LoadOrCreate(const std::filesystem::path& dataFolder) {
    HostSettings settings;
    const std::filesystem::path file = dataFolder / fileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        std::ofstream out(file);
        out << settings.ToJson();
        if (!out) spdlog::warn("could not write the host settings {}", file.string());
        return settings;
    }

    simdjson::dom::parser parser;
    simdjson::dom::element document;
    simdjson::dom::object object;
    if (auto error = parser.load(file.string()).get(document); error || document.get_object().get(object)) {
        spdlog::warn("host settings {} are not a JSON object; the defaults are used", file.string());
        return settings;
    }

    if (auto field = object["language"]; field.error() != simdjson::NO_SUCH_FIELD) {
        std::string_view language;
        if (field.get_string().get(language))
            spdlog::warn("host settings: language is not a text");
        else
            settings.language = language;
    }
    ReadInt(object, "initialLives", settings.initialLives);
    ReadInt(object, "initialHints", settings.initialHints);
    ReadInt(object, "breakQuestionNumber", settings.breakQuestionNumber);
    ReadInt(object, "timeBetweenAds", settings.timeBetweenAds);
    ReadInt(object, "questionNumberForShowingAd", settings.questionNumberForShowingAd);
    ReadInt(object, "timeBetweenAdsAfterBreakQuestion", settings.timeBetweenAdsAfterBreakQuestion);
    ReadInt(object, "questionNumberForShowingAdAfterBreakQuestion",
            settings.questionNumberForShowingAdAfterBreakQuestion);
    if (auto field = object["installedApps"]; field.error() != simdjson::NO_SUCH_FIELD) {
        simdjson::dom::array apps;
        if (field.get_array().get(apps)) {
            spdlog::warn("host settings: installedApps is not a list");
        } else {
            settings.installedApps.clear();
            for (simdjson::dom::element app : apps) {
                std::string_view name;
                if (app.get_string().get(name))
                    spdlog::warn("host settings: an installed app is not a text; skipped");
                else
                    settings.installedApps.emplace_back(name);
            }
        }
    }
    if (auto field = object["interstitialFillRate"]; field.error() != simdjson::NO_SUCH_FIELD) {
        double rate = 0;
        if (field.get_double().get(rate) || rate < 0 || rate > 1)
            spdlog::warn("host settings: interstitialFillRate is not a number from 0 to 1");
        else
            settings.interstitialFillRate = rate;
    }
    if (auto field = object["videosAvailable"]; field.error() != simdjson::NO_SUCH_FIELD) {
        bool available = true;
        if (field.get_bool().get(available))
            spdlog::warn("host settings: videosAvailable is not true or false");
        else
            settings.videosAvailable = available;
    }
    for (auto [key, target] : {std::pair{"loginOutcome", &settings.loginOutcome},
                               std::pair{"loginUserId", &settings.loginUserId}}) {
        auto field = object[key];
        if (field.error() == simdjson::NO_SUCH_FIELD) continue;
        std::string_view text;
        if (field.get_string().get(text))
            spdlog::warn("host settings: {} is not a text", key);
        else
            *target = text;
    }
    if (auto field = object["nativeAdFillRate"]; field.error() != simdjson::NO_SUCH_FIELD) {
        double rate = 0;
        if (field.get_double().get(rate) || rate < 0 || rate > 1)
            spdlog::warn("host settings: nativeAdFillRate is not a number from 0 to 1");
        else
            settings.nativeAdFillRate = rate;
    }
    ReadInt(object, "nativeAdFailedLoads", settings.nativeAdFailedLoads);
    if (auto field = object["preferNativeInterstitials"]; field.error() != simdjson::NO_SUCH_FIELD) {
        bool prefer = false;
        if (field.get_bool().get(prefer))
            spdlog::warn("host settings: preferNativeInterstitials is not true or false");
        else
            settings.preferNativeInterstitials = prefer;
    }
    if (auto field = object["network"]; field.error() != simdjson::NO_SUCH_FIELD) {
        std::string_view network;
        if (field.get_string().get(network) || (network != "device" && network != "notReachable" &&
                                                network != "mobileData" && network != "localNetwork"))
            spdlog::warn("host settings: network is not device, notReachable, mobileData or localNetwork");
        else
            settings.network = network;
    }
    return settings;
}

std::string HostSettings::ToJson() const {
    std::string apps;
    for (const auto& app : installedApps) apps += (apps.empty() ? "" : ", ") + JsonText::Quote(app);
    return fmt::format(
        "{{\n"
        "  \"language\": {},\n"
        "  \"initialLives\": {},\n"
        "  \"initialHints\": {},\n"
        "  \"breakQuestionNumber\": {},\n"
        "  \"timeBetweenAds\": {},\n"
        "  \"questionNumberForShowingAd\": {},\n"
        "  \"timeBetweenAdsAfterBreakQuestion\": {},\n"
        "  \"questionNumberForShowingAdAfterBreakQuestion\": {},\n"
        "  \"installedApps\": [{}],\n"
        "  \"interstitialFillRate\": {},\n"
        "  \"videosAvailable\": {},\n"
        "  \"loginOutcome\": {},\n"
        "  \"loginUserId\": {},\n"
        "  \"nativeAdFillRate\": {},\n"
        "  \"nativeAdFailedLoads\": {},\n"
        "  \"preferNativeInterstitials\": {},\n"
        "  \"network\": {}\n"
        "}}\n",
        JsonText::Quote(language), initialLives, initialHints, breakQuestionNumber, timeBetweenAds,
        questionNumberForShowingAd, timeBetweenAdsAfterBreakQuestion,
        questionNumberForShowingAdAfterBreakQuestion, apps, interstitialFillRate, videosAvailable,
        JsonText::Quote(loginOutcome), JsonText::Quote(loginUserId), nativeAdFillRate, nativeAdFailedLoads,
        preferNativeInterstitials, JsonText::Quote(network));
}

std::optional<NetworkReachability> HostSettings::ForcedReachability() const {
    if (network == "notReachable") return NetworkReachability::NotReachable;
    if (network == "mobileData") return NetworkReachability::ReachableViaCarrierDataNetwork;
    if (network == "localNetwork") return NetworkReachability::ReachableViaLocalAreaNetwork;
    return std::nullopt;
}

}  // namespace engine
