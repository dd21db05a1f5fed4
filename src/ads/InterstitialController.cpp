#include "ads/InterstitialController.h"

#include <spdlog/spdlog.h>

#include <cctype>

#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "social/FunFactScreenChildController.h"

InterstitialController* InterstitialController::interstitialController = nullptr;

namespace {
struct LocationEntry {
    InterstitialController::InterstitialLocationType location;
    const char* name;
    void (*continuation)();
};

const LocationEntry locations[] = {
    {InterstitialController::InterstitialLocationType::NOT_INITIALIZED, "NOT_INITIALIZED", nullptr},
    {InterstitialController::InterstitialLocationType::ENTRY_CONTINUE, "ENTRY_CONTINUE",
     [] {
         Reach("loading screen closed", ShellLinks::links.deactivateLoaderScreen);
     }},
    {InterstitialController::InterstitialLocationType::FUN_FACT_CONTINUE, "FUN_FACT_CONTINUE",
     [] {
         if (auto* child = FunFactScreenChildController::funFactScreenChildController) child->ContinueClicked();
     }},
    {InterstitialController::InterstitialLocationType::COLLECT_LIFE, "COLLECT_LIFE", nullptr},
    {InterstitialController::InterstitialLocationType::COLLECT_LIFE_SHOP, "COLLECT_LIFE_SHOP", nullptr},
    {InterstitialController::InterstitialLocationType::COLLE_LIFE_DIALOG_NOMORE_LIFE, "COLLE_LIFE_DIALOG_NOMORE_LIFE",
     nullptr},
    {InterstitialController::InterstitialLocationType::COLLECT_LIFE_CERTIFICATE, "COLLECT_LIFE_CERTIFICATE", nullptr},
    {InterstitialController::InterstitialLocationType::ANDROID_HINT_TEST_COLLECT_LIFE_DIALOG_NOMORE_LIFE,
     "ANDROID_HINT_TEST_COLLECT_LIFE_DIALOG_NOMORE_LIFE", nullptr},
};

const LocationEntry& Entry(InterstitialController::InterstitialLocationType location) {
    return locations[static_cast<int>(location)];
}
}  // namespace

void InterstitialController::Awake() { interstitialController = this; }

void InterstitialController::OnDestroy() {
    if (interstitialController == this) interstitialController = nullptr;
}

void InterstitialController::ShowInterstitial(InterstitialLocationType location) {
    // Without pacing rules every point goes on at once, as when the host has no ad to show.
    InterstitialFinishedProcedure(location);
}

void InterstitialController::InterstitialFinishedProcedure(InterstitialLocationType location) {
    const LocationEntry& entry = Entry(location);
    if (entry.continuation)
        entry.continuation();
    else
        spdlog::info("interstitial point {} has no continuation here", entry.name);
}

std::string InterstitialController::HostText(InterstitialLocationType location) {
    std::string text = Entry(location).name;
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
