/*
 * Loads the host settings from a JSON file in the data folder, or writes that file with the
 * defaults when there is none. A table ties each key to a reader function and to the words for its
 * warning. The readers share one rule: on a bad value they return false and leave the target as it
 * was, so the default survives. ToJson writes the same keys that the table reads, and the two have
 * to be kept in step.
 */
#include "app/HostSettings.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <utility>

#include "app/JsonText.h"

#include <simdjson.h>

namespace engine {

namespace {

using simdjson::ondemand::value;

// Reads 64 bits first, so that 2147483648 is seen as out of range and refused instead of wrapping
// to a negative number. A fraction such as 3.5 is refused as well.
bool ReadInt32(value field, int32_t& target) {
    int64_t number = 0;
    if (field.get_int64().get(number) || number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max())
        return false;
    target = static_cast<int32_t>(number);
    return true;
}

// Both ends are allowed: 0 and 1 pass, 1.5 does not. The negated test would also refuse a NaN, for
// which every comparison is false.
bool ReadRate(value field, double& target) {
    double rate = 0;
    if (field.get_double().get(rate) || !(rate >= 0 && rate <= 1)) return false;
    target = rate;
    return true;
}

// Takes only the JSON literals; 1 or a quoted "true" is refused.
bool ReadBool(value field, bool& target) {
    bool flag = false;
    if (field.get_bool().get(flag)) return false;
    target = flag;
    return true;
}

// The view points into the parser's memory, so the text is copied into the target while the parser
// still lives.
bool ReadText(value field, std::string& target) {
    std::string_view text;
    if (field.get_string().get(text)) return false;
    target = text;
    return true;
}

// An app that is not a text is skipped.
bool ReadApps(value field, std::vector<std::string>& target) {
    simdjson::ondemand::array apps;
    if (field.get_array().get(apps)) return false;
    // Cleared only once the value is known to be a list, so another type keeps the default. An
    // empty list is valid and leaves no apps; ["a", 5, "b"] leaves a and b.
    target.clear();
    for (auto app : apps) {
        std::string_view name;
        if (app.get_string().get(name))
            spdlog::warn("host settings: an installed app is not a text; skipped");
        else
            target.emplace_back(name);
    }
    return true;
}

bool ReadNetwork(value field, std::string& target) {
    constexpr std::array<std::string_view, 4> networks{"device", "notReachable", "mobileData",
                                                       "localNetwork"};
    // Read into a local first, so that an unknown name never reaches the target. The match is
    // exact, case included.
    std::string network;
    if (!ReadText(field, network) || std::ranges::find(networks, network) == networks.end()) return false;
    target = std::move(network);
    return true;
}

// How each setting is read and what it must be; keys not listed are ignored.
struct Field {
    std::string_view key;
    // Completes the warning "... is not a 32-bit integer", hence the wording with an article.
    const char* expected;
    // A plain function pointer, to which the lambdas below convert because they capture nothing.
    bool (*read)(value, HostSettings&);
};

constexpr const char* int32 = "a 32-bit integer";
constexpr const char* rate = "a number from 0 to 1";
constexpr const char* flag = "true or false";
constexpr const char* text = "a text";

// The order of the rows does not matter, as they are found by key. A new setting needs a row here
// and a line with its argument in ToJson.
const Field fields[] = {
    {"language", text, [](value v, HostSettings& s) { return ReadText(v, s.language); }},
    {"initialLives", int32, [](value v, HostSettings& s) { return ReadInt32(v, s.initialLives); }},
    {"initialHints", int32, [](value v, HostSettings& s) { return ReadInt32(v, s.initialHints); }},
    {"breakQuestionNumber", int32,
     [](value v, HostSettings& s) { return ReadInt32(v, s.breakQuestionNumber); }},
    {"timeBetweenAds", int32, [](value v, HostSettings& s) { return ReadInt32(v, s.timeBetweenAds); }},
    {"questionNumberForShowingAd", int32,
     [](value v, HostSettings& s) { return ReadInt32(v, s.questionNumberForShowingAd); }},
    {"timeBetweenAdsAfterBreakQuestion", int32,
     [](value v, HostSettings& s) { return ReadInt32(v, s.timeBetweenAdsAfterBreakQuestion); }},
    {"questionNumberForShowingAdAfterBreakQuestion", int32,
     [](value v, HostSettings& s) { return ReadInt32(v, s.questionNumberForShowingAdAfterBreakQuestion); }},
    {"installedApps", "a list", [](value v, HostSettings& s) { return ReadApps(v, s.installedApps); }},
    {"interstitialFillRate", rate,
     [](value v, HostSettings& s) { return ReadRate(v, s.interstitialFillRate); }},
    {"videosAvailable", flag, [](value v, HostSettings& s) { return ReadBool(v, s.videosAvailable); }},
    {"loginOutcome", text, [](value v, HostSettings& s) { return ReadText(v, s.loginOutcome); }},
    {"loginUserId", text, [](value v, HostSettings& s) { return ReadText(v, s.loginUserId); }},
    {"nativeAdFillRate", rate, [](value v, HostSettings& s) { return ReadRate(v, s.nativeAdFillRate); }},
    {"nativeAdFailedLoads", int32,
     [](value v, HostSettings& s) { return ReadInt32(v, s.nativeAdFailedLoads); }},
    {"preferNativeInterstitials", flag,
     [](value v, HostSettings& s) { return ReadBool(v, s.preferNativeInterstitials); }},
    {"network", "device, notReachable, mobileData or localNetwork",
     [](value v, HostSettings& s) { return ReadNetwork(v, s.network); }},
};

}  // namespace

HostSettings HostSettings::LoadOrCreate(const std::filesystem::path& dataFolder) {
    HostSettings settings;
    const std::filesystem::path file = dataFolder / fileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        std::ofstream out(file);
        out << settings.ToJson();
        // A failed open sets the same stream state as a failed write, so this one test covers
        // both. The defaults are returned either way.
        if (!out) spdlog::warn("could not write the host settings {}", file.string());
        return settings;
    }

    // Read field by field, so that a bad value (a number no type holds among them) costs only
    // its own setting.
    simdjson::padded_string json;
    // The document and the object refer to the parser and to the text in json, so both have to
    // outlive them; nothing read below may be kept as a view.
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document document;
    simdjson::ondemand::object object;
    if (simdjson::padded_string::load(file.string()).get(json) || parser.iterate(json).get(document) ||
        document.get_object().get(object)) {
        spdlog::warn("host settings {} are not a JSON object; the defaults are used", file.string());
        return settings;
    }
    // The text is parsed as the loop advances, so a syntax error shows only when it is reached.
    // Settings read before that point stay applied.
    for (auto member : object) {
        std::string_view key;
        value field;
        if (member.unescaped_key().get(key) || member.value().get(field)) {
            spdlog::warn("host settings {} break off; the rest keep their defaults", file.string());
            break;
        }
        // A key without a row falls through silently. A repeated key is read each time, so the
        // last valid value wins: initialLives 3 and then 7 gives 7.
        const auto row = std::ranges::find(fields, key, &Field::key);
        if (row != std::end(fields) && !row->read(field, settings))
            spdlog::warn("host settings: {} is not {}; it keeps its default", key, row->expected);
    }
    return settings;
}

std::string HostSettings::ToJson() const {
    std::string apps;
    // Joins the quoted names with commas for the brackets below: apps a and b give "a", "b", and
    // no apps give an empty list.
    for (const auto& app : installedApps) apps += (apps.empty() ? "" : ", ") + JsonText::Quote(app);
    // Doubled braces print as single ones. The placeholders are filled by position, so the
    // arguments have to follow the order of the keys; bools print as true or false, which is valid
    // JSON.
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

// Empty for "device" and for any text not matched here, which means that nothing is forced.
std::optional<NetworkReachability> HostSettings::ForcedReachability() const {
    if (network == "notReachable") return NetworkReachability::NotReachable;
    if (network == "mobileData") return NetworkReachability::ReachableViaCarrierDataNetwork;
    if (network == "localNetwork") return NetworkReachability::ReachableViaLocalAreaNetwork;
    return std::nullopt;
}

}  // namespace engine
