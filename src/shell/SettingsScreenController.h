#pragma once

#include <map>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The settings on the main menu's slide: the sound, notification, larger-text, reduced-motion
// and answer-mark switches, the privacy
// policy, help and credits, the player's share of correct answers and the reset of all progress.
class SettingsScreenController : public engine::Component {
public:
    static SettingsScreenController* settingsScreenController;

    // A switch's two looks: `on` shown while its setting is on, `off` while it is off.
    struct Switch {
        engine::SceneObject* on = nullptr;
        engine::SceneObject* off = nullptr;
        void Show(bool enabled) const;
    };

    engine::Button* SoundBtn = nullptr;
    Switch soundEnabledSwitch;
    engine::Button* NotificationsBtn = nullptr;
    Switch notifsEnabledSwitch;
    engine::Button* LargerTextBtn = nullptr;
    Switch largerTextSwitch;
    engine::Button* ReducedMotionBtn = nullptr;
    Switch reducedMotionSwitch;
    engine::Button* AnswerMarksBtn = nullptr;
    Switch answerMarksSwitch;
    engine::Button* PrivacyPolicyBtn = nullptr;
    engine::Button* CreditsBtn = nullptr;
    engine::Button* FAQBtn = nullptr;
    engine::Button* ResetProgressBtn = nullptr;
    engine::Image* correctlyAnswerdStatisticsImageMask = nullptr;
    engine::Text* correctlyAnswerdPercentigeLabel = nullptr;
    engine::Text* incorrectlyAnswerdPercentigeLabel = nullptr;

    void Awake() override;
    void Start() override;
    // Each time the slide comes in.
    void OnEnable() override;
    void OnDestroy() override;

    void SetUpSettingsScreen();
    // Erases all progress and keeps the settings, lives and hints (at least 10), the bonus
    // timing, the test group, the churn-gift flags and the fulfilled free offers; then reloads
    // the main scene.
    static void ResetGameProgress();

    void SoundBtnClicked();
    void NotifsBtnClicked();
    void LargerTextBtnClicked();
    void ReducedMotionBtnClicked();
    void AnswerMarksBtnClicked();
    void PrivacyPolicyBtnClicked();
    void FAQBtnClicked();
    void CreditsBtnClicked();
    void ResetBtnClicked();

private:
    bool started_ = false;
};
