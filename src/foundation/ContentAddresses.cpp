/*
 * Turns the JSON settings into one set of content addresses that the whole process shares. Current
 * loads and parses them on first use, and Parse derives the base from the picture host through
 * BaseOf. ReplaceBase then moves the stored addresses, while Rebased moves single links as they
 * are met. For that the packed base must stay as first parsed, since it is how such links are
 * recognized.
 */
#include "foundation/ContentAddresses.h"

#include <simdjson.h>
#include <spdlog/spdlog.h>

#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/files/PackedFiles.h"

namespace {
std::optional<ContentAddresses> current;
// After a reset the next Current call loads the packed settings again, without any replaced base.
// References obtained earlier are then invalid.
const bool resetRegistered = engine::ProcessState::AddReset([] { current.reset(); });

std::string TextMember(simdjson::dom::object object, const char* name) {
    std::string_view value;
    // A missing member and one of another type end in the same error, so one test covers both.
    if (object[name].get_string().get(value) != simdjson::SUCCESS) {
        spdlog::warn("content addresses: no text \"{}\"", name);
        return {};
    }
    return std::string(value);
}
}  // namespace

ContentAddresses ContentAddresses::Parse(const std::string& json) {
    ContentAddresses addresses;
    // The parser owns the parsed document, so texts are copied into strings before it goes out of
    // scope.
    simdjson::dom::parser parser;
    simdjson::dom::object root;
    if (parser.parse(json).get_object().get(root) != simdjson::SUCCESS) {
        spdlog::error("content addresses: the settings are not a JSON object");
        return addresses;
    }
    simdjson::dom::object files;
    if (root["questionFiles"].get_object().get(files) == simdjson::SUCCESS) {
        for (auto [language, address] : files) {
            std::string_view text;
            if (address.get_string().get(text) == simdjson::SUCCESS)
                addresses.questionFiles[std::string(language)] = std::string(text);
        }
    }
    addresses.geolocation = TextMember(root, "geolocation");
    addresses.pictureHost = TextMember(root, "pictureHost");
    addresses.profiles = TextMember(root, "profiles");
    addresses.nativeAds = TextMember(root, "nativeAds");
    addresses.packedBase = addresses.base = std::string(BaseOf(addresses.pictureHost));
    return addresses;
}

std::string_view ContentAddresses::BaseOf(std::string_view address) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (!address.starts_with(scheme)) continue;
        // For a 7-character scheme, host "h" and path "/x", the search starts at 7 and stops at 8,
        // giving an 8-character base. With no delimiter the whole address is taken.
        const size_t end = address.find_first_of("/?#", scheme.size());
        const std::string_view base = address.substr(0, end);
        // A scheme with no host after it yields an empty base.
        return base.size() > scheme.size() ? base : std::string_view{};
    }
    return {};
}

bool ContentAddresses::ReplaceBase(std::string_view newBase) {
    while (newBase.ends_with('/')) newBase.remove_suffix(1);
    if (BaseOf(newBase).empty()) {
        spdlog::error("content addresses: \"{}\" is not an http or https address", newBase);
        return false;
    }
    auto move = [newBase](std::string& address) {
        // Only the old base is cut off; the path and query stay. An address without a base is left
        // alone.
        const std::string_view old = BaseOf(address);
        if (!old.empty()) address = std::string(newBase) + address.substr(old.size());
    };
    for (auto& [language, address] : questionFiles) move(address);
    for (std::string* address : {&geolocation, &pictureHost, &profiles, &nativeAds}) move(*address);
    base = std::string(newBase);
    return true;
}

std::string ContentAddresses::Rebased(std::string_view link) const {
    // Whole bases are compared, so a host that merely begins like the packed one is not moved.
    if (base == packedBase || packedBase.empty() || BaseOf(link) != packedBase) return std::string(link);
    return base + std::string(link.substr(packedBase.size()));
}

ContentAddresses& ContentAddresses::Current() {
    if (!current) {
        auto text = engine::Engine::Get().packedFiles().ReadAll("config/addresses.json");
        if (!text) spdlog::error("content addresses: config/addresses.json is missing");
        // A missing file is parsed as an empty object, and that result is kept, so the file is not
        // tried again on the next call.
        current = Parse(text.value_or("{}"));
    }
    return *current;
}
