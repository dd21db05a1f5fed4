/*
 * Carries a one-time gift through two stored flags. GrantChurnGift sets the first, ArmGift trades
 * it for the second on a pause or when the component is disabled, and
 * CheckIfChurnRewardShouldBeAdded clears the second and lets the notice pay. As both flags are
 * saved, a granted or armed gift outlasts the process.
 */
#include "economy/ChurnGiftController.h"

#include <spdlog/spdlog.h>

#include "economy/ChurnRewardAppNotif.h"
#include "foundation/Reach.h"
#include "foundation/SceneNames.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/Store.h"

const std::string ChurnGiftController::GRANT_CHURN_GIFT_ON_PAUSE_PREFS_KEY =
    "GRANT_CHURN_GIFT_ON_PAUSE_PREFS_KEY";
const std::string ChurnGiftController::AWARD_USER_WITH_GIFT_PREFS_KEY = "AWARD_USER_WITH_GIFT_PREFS_KEY";

ChurnGiftController* ChurnGiftController::churnGiftController = nullptr;
bool ChurnGiftController::scheduleNotifOnNextPause = false;

namespace {
// The constant exists for its initializer, which registers the reset when the program's statics
// are set up.
const bool resetRegistered =
    engine::ProcessState::AddReset([] { ChurnGiftController::scheduleNotifOnNextPause = false; });

engine::Store& Prefs() {
    return engine::Engine::Get().store();
}
}  // namespace

void ChurnGiftController::Awake() {
    churnGiftController = this;
}

void ChurnGiftController::OnDestroy() {
    if (churnGiftController == this) churnGiftController = nullptr;
}

void ChurnGiftController::OnDisable() {
    ArmGift();
}

void ChurnGiftController::OnApplicationPause(bool paused) {
    if (paused) ArmGift();
}

void ChurnGiftController::GrantChurnGift() {
    // Tests that the key exists, not its value: ArmGift sets it to 0 but does not remove it, so a
    // gift already armed or paid still blocks a second one.
    if (Prefs().HasKey(GRANT_CHURN_GIFT_ON_PAUSE_PREFS_KEY)) return;
    scheduleNotifOnNextPause = true;
    Prefs().SetInt(GRANT_CHURN_GIFT_ON_PAUSE_PREFS_KEY, 1);
    Prefs().Save();
}

void ChurnGiftController::ArmGift() {
    // A 0 means not granted or already armed, so a pause followed by a disable arms the gift once.
    if (Prefs().GetInt(GRANT_CHURN_GIFT_ON_PAUSE_PREFS_KEY, 0) <= 0) return;
    Prefs().SetInt(GRANT_CHURN_GIFT_ON_PAUSE_PREFS_KEY, 0);
    Prefs().SetInt(AWARD_USER_WITH_GIFT_PREFS_KEY, 1);
    Prefs().Save();
}

void ChurnGiftController::CheckIfChurnRewardShouldBeAdded() {
    if (engine::Engine::Get().scenes().activeSceneIndex() != SceneNames::mainSceneIndex) return;
    if (Reach("churn gift: loading screen", ShellLinks::links.loadingScreenShown)) return;
    if (Prefs().GetInt(AWARD_USER_WITH_GIFT_PREFS_KEY, 0) <= 0) return;
    // Without the notice the gift could not be paid; it stays armed for the next return.
    ChurnRewardAppNotif* notice = ChurnRewardAppNotif::churnRewardAppNotif;
    if (!notice) {
        spdlog::warn("churn gift: the main scene has no gift notice; the gift waits");
        return;
    }
    // Cleared and saved before the payment starts, so another check while the lives are being
    // added does not start it again.
    Prefs().SetInt(AWARD_USER_WITH_GIFT_PREFS_KEY, 0);
    Prefs().Save();
    notice->RewardUser();
}
