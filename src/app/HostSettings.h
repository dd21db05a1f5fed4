#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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

    // Reads the settings; a missing file is written with the defaults first. A value of the
    // wrong type is logged and keeps its default.
    static HostSettings LoadOrCreate(const std::filesystem::path& dataFolder);
    std::string ToJson() const;
};

}  // namespace engine
