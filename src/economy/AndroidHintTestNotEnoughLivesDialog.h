#pragma once

#include <cstdint>
#include <string>

#include "economy/BonusCountdown.h"
#include "ui/AbstractDialog.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// Shown when no lives are left: five lives for a watched video, the hourly bonus while it waits,
// or the way back to the main menu.
class AndroidHintTestNotEnoughLivesDialog : public AbstractDialog {
public:
    static AndroidHintTestNotEnoughLivesDialog* androidHintTestNotEnoughLivesDialog;

    // The two faces of the bonus countdown.
    engine::SceneObject* timerPart = nullptr;
    engine::SceneObject* collectPart = nullptr;
    engine::Button* collectBonusBtn = nullptr;
    engine::Text* bonusTimer = nullptr;
    engine::Button* WatchVideoBtn = nullptr;
    engine::Button* ExitBtn = nullptr;
    // The card's height and the bonus's place, with the video offer shown and without it.
    struct Layout {
        float cardHeight = 0;
        float bonusY = 0;
    };
    Layout withVideo, withoutVideo;
    // The countdown's prefix.
    std::string localizedFreLifeText;
    double lastUpdateTime = 0;  // game clock, s

    static constexpr int livesForVideo = 5;
    static constexpr double refreshInterval = 0.5;  // s of game time

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void WatchVideoClicked();
    void RewardUserForWatchedVideo();
    void ExitClicked();
    // Follows the collect's interstitial: the wheel of fortune takes the bonus and spins.
    void CollectBonus();
    void SetUpBonusScreen();
    void setUpBonusWaitingTimerValues(int64_t remainingTimeUntillBonus);

    const BonusCountdown& countdown() const { return bonusCountdown_; }

private:
    // Hands the scene's parts to the countdown (its buttons are wired once, at Start).
    void SetUpCountdown();
    // Shows the video button while a video can be played and runs the countdown.
    void Refresh();

    BonusCountdown bonusCountdown_;
};
