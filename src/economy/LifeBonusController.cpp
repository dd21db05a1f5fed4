/*
 * Keeps the bonus state, as text, and the time of the last collection in the store. The first
 * awake with no time stored writes the current time and marks the bonus as not collected; later
 * ones leave both alone. The state functions are static and go straight to the store, so they need
 * no living component.
 */
#include "economy/LifeBonusController.h"

#include "foundation/DateTimeUtils.h"
#include "platform/engine/Engine.h"
#include "platform/store/Store.h"

LifeBonusController* LifeBonusController::lifeBonusController = nullptr;
const std::string LifeBonusController::BONUS_STATE_PREFSKEY_PREFIX = "BONUS_STATE_PREFSKEY_PREFIX";
const std::string LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY =
    "LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY";

void LifeBonusController::Awake() {
    lifeBonusController = this;
    if (engine::Engine::Get().store().HasKey(LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY)) return;
    DateTimeUtils::StoreDateTimeInPlayerPrefs(LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY, DateTimeUtils::Now());
    setBonusState(BonusState::BonusNotCollected);
}

void LifeBonusController::OnDestroy() {
    // A newer instance may have taken the pointer in its own Awake, so only the current holder
    // clears it.
    if (lifeBonusController == this) lifeBonusController = nullptr;
}

const char* LifeBonusController::BonusStateName(BonusState bonusState) {
    return bonusState == BonusState::BonusCollected ? "BonusCollected" : "BonusNotCollected";
}

LifeBonusController::BonusState LifeBonusController::getBonusState() {
    return engine::Engine::Get().store().GetString(BONUS_STATE_PREFSKEY_PREFIX) == "BonusCollected"
               ? BonusState::BonusCollected
               : BonusState::BonusNotCollected;
}

void LifeBonusController::setBonusState(BonusState bonusState) {
    engine::Store& store = engine::Engine::Get().store();
    store.SetString(BONUS_STATE_PREFSKEY_PREFIX, BonusStateName(bonusState));
    store.Save();
}
