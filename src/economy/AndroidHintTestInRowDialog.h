#pragma once

#include "ads/VideoController.h"
#include "platform/engine/Geometry.h"
#include "ui/AbstractDialog.h"
#include "ui/SoundsController.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
class AndroidHintTestInRowRewardController;

// The shared steps of the in-a-row dialogs: a reward that flies into the question header, more of
// it for a watched video, and the fun fact once the last icon has arrived. The player cannot
// close one: both buttons are switched off once the reward flies, and its last icon closes it.
class AndroidHintTestInRowDialog : public AbstractDialog {
public:
    // The bottom button's text.
    engine::Text* continue_dont_want_this_offer = nullptr;
    engine::Button* WatchVideoAd = nullptr;
    // The bottom button.
    engine::Button* ContinueBtn = nullptr;
    // The part that offers the video.
    engine::SceneObject* videoOffer = nullptr;
    bool hideVideoOffer = false;

    // How the bottom button looks while the video offer shows ("no, thanks") and otherwise
    // ("continue"); set by the scene.
    struct BottomButtonLook {
        engine::Color face{};
        engine::Color text{};
    };
    BottomButtonLook offerShownLook{};
    BottomButtonLook offerHiddenLook{};

    static constexpr float videoOfferRefresh = 0.5f;  // s of game time

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetVideoOfferVisibility();
    void WatchVideoClicked();
    void ContinueClicked();
    // A video of this dialog's point was watched to the end.
    void RewardUserForWatchedVideo();
    // The last icon has arrived: the fun fact follows.
    void CloseDialog();

protected:
    struct Offer {
        VideoController::VideoLocationType videoPoint = VideoController::VideoLocationType::THREE_IN_ROW;
        SOUND_IDS videoSound = SOUND_IDS::LIFE_GAIN;
        int videoExtra = 0;
    };
    virtual Offer GetOffer() const = 0;
    virtual AndroidHintTestInRowRewardController* Reward() const = 0;

private:
    void SetButtonsInteractable(bool interactable);
    void StartRewardSequence();
};
