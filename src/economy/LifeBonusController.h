#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

// The hourly bonus: whether this hour's free spin has been taken, and when it last was. Both
// live only in the store. Kept alive with the start scene's services.
class LifeBonusController : public engine::Component {
public:
    enum class BonusState { BonusNotCollected = 0, BonusCollected = 1 };

    static LifeBonusController* lifeBonusController;

    static constexpr int32_t BonusWaitingTime = 3600000;  // ms
    static const std::string BONUS_STATE_PREFSKEY_PREFIX;
    static const std::string LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY;

    // A player with no collection time stored finds the bonus waiting.
    void Awake() override;
    void OnDestroy() override;

    // Any stored text but "BonusCollected" reads as BonusNotCollected.
    static BonusState getBonusState();
    static void setBonusState(BonusState bonusState);
    static const char* BonusStateName(BonusState bonusState);
};
