#pragma once

#include "economy/BonusCountdown.h"
#include "platform/engine/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The bar under the wheel: the collect button while the hourly bonus waits; otherwise the
// countdown to it and, when a video can be played, the button that earns a spin with one. The
// wheel's title follows it: a free spin while one waits or turns, free lives while none does.
class SWheelButtonsWrapController : public engine::Component {
public:
    static SWheelButtonsWrapController* sWheelButtonsWrapController;

    engine::Button* CollectFreeLivesBtn = nullptr;
    engine::Button* FreeSpinWatchVideoBtn = nullptr;
    engine::Text* bonusTimerText = nullptr;
    engine::Text* wheelTitle = nullptr;
    float lastUpdateTime = 0;  // game clock of the next refresh

    static constexpr float refreshInterval = 0.5f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Shows or hides the bar; a shown bar refreshes at once.
    void Activate(bool activate);
    // Shows the bonus state and the video offer as of now.
    void SetUpBar();

    const BonusCountdown& countdown() const { return bonusCountdown_; }

private:
    BonusCountdown bonusCountdown_;
};
