#pragma once

#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "platform/media/Picture.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The settings on the main menu's slide: the sound, notification, larger-text, reduced-motion
// and answer-mark switches, the privacy
// policy, help and credits, the social-login profile, the player's share of correct answers and
// the reset of all progress.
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
    // The social-login part: the profile while logged in, the connect button while not.
    engine::SceneObject* FBLogedInProfileInfoWrapper = nullptr;
    engine::Button* FBLogedOutProfileInfoWrapper = nullptr;
    engine::Button* FB_DisconnectBtn = nullptr;
    engine::Text* UseFBName = nullptr;
    engine::Image* UserFbImage = nullptr;
    // Shown while no stored picture is there.
    engine::PictureHandle placeholderFbImage;
    engine::Image* correctlyAnswerdStatisticsImageMask = nullptr;
    engine::Image* incorrectlyAnswerdStatisticsImage =
        nullptr;  // the bar's red, shown once a question is done
    engine::Text* correctlyAnswerdPercentigeLabel = nullptr;
    engine::Text* incorrectlyAnswerdPercentigeLabel = nullptr;

    void Awake() override;
    void Start() override;
    // Each time the slide comes in.
    void OnEnable() override;
    void OnDestroy() override;

    void SetUpSettingsScreen();
    // Shows the stored name and picture, and the logged-in or the logged-out part.
    void SetupFacebookPart();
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
    void FB_ConnectBtnClicked();
    void FB_DisconnectBtnClicked();
    void ResetBtnClicked();

private:
    bool started_ = false;
};
