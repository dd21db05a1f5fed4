#include "foundation/ContentAddresses.h"

#include <simdjson.h>
#include <spdlog/spdlog.h>

#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/files/PackedFiles.h"

namespace {
std::optional<ContentAddresses> current;
const bool resetRegistered = engine::ProcessState::AddReset([] { current.reset(); });

std::string TextMember(simdjson::dom::object object, const char* name) {
    std::string_view value;
    if (object[name].get_string().get(value) != simdjson::SUCCESS) {
        spdlog::warn("content addresses: no text \"{}\"", name);
        return {};
    }
    return std::string(value);
}
}  // namespace

ContentAddresses ContentAddresses::Parse(const std::string& json) {
    ContentAddresses addresses;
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
    return addresses;
}

ContentAddresses& ContentAddresses::Current() {
    if (!current) {
        auto text = engine::Engine::Get().packedFiles().ReadAll("config/addresses.json");
        if (!text) spdlog::error("content addresses: config/addresses.json is missing");
        current = Parse(text.value_or("{}"));
    }
    return *current;
}
