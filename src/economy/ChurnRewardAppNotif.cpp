/*
 * Pays the gift as a timed series. RewardUser shows the notice and starts a repeating call; each
 * PayOneLife adds a life, refreshes the count and pulses the heart, and the last one stops the
 * series and schedules the hiding.
 */
#include "economy/ChurnRewardAppNotif.h"

#include <string>

#include "platform/engine/Animator.h"
#include "platform/engine/Text.h"
#include "ui/Hint_Life_Skip_Controller.h"

ChurnRewardAppNotif* ChurnRewardAppNotif::churnRewardAppNotif = nullptr;

namespace {
constexpr const char* paymentInvoke = "PayOneLife";
}

void ChurnRewardAppNotif::Awake() {
    churnRewardAppNotif = this;
}

void ChurnRewardAppNotif::OnDestroy() {
    if (churnRewardAppNotif == this) churnRewardAppNotif = nullptr;
}

void ChurnRewardAppNotif::RewardUser() {
    if (numberOfLives) numberOfLives->text = std::to_string(Hint_Life_Skip_Controller::ReturnNumberOfLives());
    ShowNotif();
    numberOfGrantedLives = 0;
    // Ends a series still running, so that a second call does not leave two paying side by side.
    CancelInvoke(paymentInvoke);
    InvokeRepeating(paymentInvoke, firstPaymentDelay, paymentInterval, [this] { PayOneLife(); });
}

void ChurnRewardAppNotif::PayOneLife() {
    Hint_Life_Skip_Controller::ChangeNumberOfLives(1);
    if (numberOfLives) numberOfLives->text = std::to_string(Hint_Life_Skip_Controller::ReturnNumberOfLives());
    // Switches between 1 and 2 so that the parameter changes with each life; a value other than 1
    // becomes 1.
    if (heartAnimator)
        heartAnimator->SetInteger("pulse_int", heartAnimator->GetInteger("pulse_int") == 1 ? 2 : 1);
    // For 10 lives the first is paid at 1.0 s and the last at 1.0 + 9 * 0.2 = 2.8 s, and the
    // notice slides out at 3.8 s.
    if (++numberOfGrantedLives < numBerOfLivesForChurnRewrd) return;
    CancelInvoke(paymentInvoke);
    Invoke("HideNotif", hideDelay, [this] { HideNotif(); });
}

void ChurnRewardAppNotif::ShowNotif() {
    if (notifAnimator) notifAnimator->SetInteger("up_down", 1);
}

void ChurnRewardAppNotif::HideNotif() {
    if (notifAnimator) notifAnimator->SetInteger("up_down", 2);
}
