#pragma once

#include <string>

#include "platform/engine/Component.h"

// The one-time gift of lives for a player the host expects to leave: granted by the host, armed
// when the player leaves, paid by the notice on the next return to the main scene. Kept alive
// with the start scene's services.
class ChurnGiftController : public engine::Component {
public:
    static const std::string GRANT_CHURN_GIFT_ON_PAUSE_PREFS_KEY;
    static const std::string AWARD_USER_WITH_GIFT_PREFS_KEY;

    static ChurnGiftController* churnGiftController;
    // A reminder is to be scheduled at the next pause; the notifications read and clear it.
    static bool scheduleNotifOnNextPause;

    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    // Does nothing once a gift has been granted on this installation.
    void GrantChurnGift();
    // Pays an armed gift when the main scene shows without the loading screen over it.
    void CheckIfChurnRewardShouldBeAdded();

private:
    void ArmGift();
};
