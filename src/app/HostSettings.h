#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Device.h"

namespace engine {

// What the desktop host answers the game with, from host-settings.json in the data folder.
struct HostSettings {
    static constexpr const char* fileName = "host-settings.json";

    std::string language;  // the language name to start in; empty: the system language
    int32_t initialLives = 10;
    int32_t initialHints = 10;
    int32_t breakQuestionNumber = 20;
    int32_t timeBetweenAds = 90;
    int32_t questionNumberForShowingAd = 4;
    int32_t timeBetweenAdsAfterBreakQuestion = 60;
    int32_t questionNumberForShowingAdAfterBreakQuestion = 3;
    // Android package names of the apps the desktop pretends to have.
    std::vector<std::string> installedApps{"com.facebook.katana",    "com.twitter.android",
                                           "com.instagram.android",  "com.google.android.youtube",
                                           "org.telegram.messenger", "com.whatsapp"};
    double interstitialFillRate = 0.8;  // share of interstitial requests that get an ad
    bool videosAvailable = true;
    // The social login: how a login ends ("success", "cancelled" or "failure") and the account
    // of the profile service it logs in to.
    std::string loginOutcome = "success";
    std::string loginUserId = "10001";
    // Native ads: the share of loads that get an ad, how many loads fail before the first one
    // does, and whether interstitial points show the game's native ad when one is ready.
    double nativeAdFillRate = 1;
    int32_t nativeAdFailedLoads = 0;
    bool preferNativeInterstitials = false;
    // The network the game is told it has: "device" (the desktop's own), or forced to
    // "notReachable", "mobileData" or "localNetwork". Read again while the game runs.
    std::string network = "device";

    // Reads the settings; a missing file is written with the defaults first. A value of the
    // wrong type is logged and keeps its default.
    static HostSettings LoadOrCreate(const std::filesystem::path& dataFolder);
    std::string ToJson() const;
    // The forced reachability of `network`; nullopt for the device's own.
    std::optional<NetworkReachability> ForcedReachability() const;
};

}  // namespace engine
