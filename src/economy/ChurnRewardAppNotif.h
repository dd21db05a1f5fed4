#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

// The notice of the main scene that pays the churn gift: it slides in and adds the lives one
// by one while its count rises.
class ChurnRewardAppNotif : public engine::Component {
public:
    static constexpr int32_t numBerOfLivesForChurnRewrd = 10;
    // The pace of the payment, in seconds.
    static constexpr float firstPaymentDelay = 1.0f;
    static constexpr float paymentInterval = 0.2f;
    static constexpr float hideDelay = 1.0f;

    static ChurnRewardAppNotif* churnRewardAppNotif;

    engine::Text* numberOfLives = nullptr;
    engine::Animator* heartAnimator = nullptr;  // "pulse_int"
    engine::Animator* notifAnimator = nullptr;  // "up_down": 1 slides in, 2 slides out
    int32_t numberOfGrantedLives = 0;

    void Awake() override;
    void OnDestroy() override;

    void RewardUser();
    void ShowNotif();
    void HideNotif();

private:
    void PayOneLife();
};
