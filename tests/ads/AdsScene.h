#pragma once

#include <string>
#include <vector>

#include "ads/InterstitialController.h"
#include "ads/VideoController.h"
#include "support/GameHarness.h"
#include "support/ScriptedHost.h"

// The bridge, the event logger and the ad services of the start scene, on a scripted host, with
// the game's links; the loading screen's continuation is recorded instead of closing a loader.
class AdsScene {
public:
    using Location = InterstitialController::InterstitialLocationType;

    AdsScene();
    ~AdsScene();

    InterstitialController& ads() const { return *InterstitialController::interstitialController; }
    VideoController& videos() const { return *VideoController::videoController; }

    // The host texts of every ShowInterstitial asked so far.
    std::vector<std::string> AdsAsked() const;
    std::vector<std::string> FlurryEvents() const;
    std::vector<std::string> FirebaseEvents() const;
    // Sends a host message and lets a frame deliver it.
    void Deliver(const std::string& name, const std::string& text = {});
    bool CoverShown() const;
    // Sets the four host values as the host's messages do.
    void HostValues(int before, int beforeNumber, int after, int afterNumber);

    GameHarness game;
    ScriptedHost host;
    int entryContinued = 0;  // times the loading screen's continuation ran
};
