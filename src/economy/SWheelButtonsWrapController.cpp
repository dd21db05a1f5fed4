/*
 * Refreshes the bar under the wheel twice a second from the stored bonus state. Awake hands the
 * countdown its scene parts and callbacks and starts it; after that Update paces the calls to
 * SetUpBar, which runs the countdown first and then sets the video button and title to match.
 * Activate shows the bar and refreshes it at once, or hides it and leaves the free-spin title.
 */
#include "economy/SWheelButtonsWrapController.h"

#include "ads/VideoController.h"
#include "economy/LifeBonusController.h"
#include "economy/WheelOfFortuneScreenController.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/XmlParserController.h"
#include "ui/SoundsController.h"

SWheelButtonsWrapController* SWheelButtonsWrapController::sWheelButtonsWrapController = nullptr;

void SWheelButtonsWrapController::Awake() {
    sWheelButtonsWrapController = this;
    bonusCountdown_.collectPart = CollectFreeLivesBtn ? &CollectFreeLivesBtn->object() : nullptr;
    bonusCountdown_.timerPart = bonusTimerText ? &bonusTimerText->object() : nullptr;
    bonusCountdown_.timerText = bonusTimerText;
    bonusCountdown_.collectButton = CollectFreeLivesBtn;
    // The wheel is looked up at the press, so it need not exist yet when the bar awakes.
    bonusCountdown_.onCollect = [] {
        if (auto* wheel = WheelOfFortuneScreenController::wheelOfFortuneScreenController)
            wheel->CollectFreeLives();
    };
    bonusCountdown_.timerPrefix = [] {
        return XmlParserController::ReturnLocalizedText(InterfaceText::FreeLifeIn, true) + " ";
    };
    bonusCountdown_.Start();
    if (FreeSpinWatchVideoBtn)
        FreeSpinWatchVideoBtn->AddListener([] {
            SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
            if (auto* videos = VideoController::videoController)
                videos->PlayVideoAds(VideoController::VideoLocationType::WHEEL_OF_FORTUNE);
        });
}

void SWheelButtonsWrapController::OnDestroy() {
    if (sWheelButtonsWrapController == this) sWheelButtonsWrapController = nullptr;
}

void SWheelButtonsWrapController::Activate(bool activate) {
    // Makes a refresh due now. Without it the Update call below could return early for up to half
    // a second after the last refresh.
    lastUpdateTime = 0;
    object().SetActive(activate);
    // Hidden, it leaves the wheel to spin.
    if (!activate && wheelTitle)
        wheelTitle->text = XmlParserController::ReturnLocalizedText(InterfaceText::FreeSpin, true);
    // Shown, it refreshes at once: a button left from before must not be pressed for a frame.
    if (activate) Update();
}

void SWheelButtonsWrapController::Update() {
    const float now = static_cast<float>(engine::Engine::Get().time().time());
    // A refresh at 12.0 s sets the next for 12.5 s, and frames in between stop here.
    if (now < lastUpdateTime) return;
    lastUpdateTime = now + refreshInterval;
    SetUpBar();
}

void SWheelButtonsWrapController::SetUpBar() {
    // Shows the collect button or the countdown, and turns the bonus over when the hour is up.
    bonusCountdown_.SetUpBonusScreen();
    // Read after the countdown has run, since that call may change the stored state. Read before
    // it, the bar could show the old state until the next refresh.
    const bool waiting =
        LifeBonusController::getBonusState() == LifeBonusController::BonusState::BonusNotCollected;
    bool video = false;
    // Videos are asked about only when no free spin waits, so the video button stays hidden beside
    // a waiting bonus and also when there is no video controller.
    if (!waiting)
        if (auto* videos = VideoController::videoController) video = videos->AreVideoAdsReady();
    if (FreeSpinWatchVideoBtn) FreeSpinWatchVideoBtn->object().SetActive(video);
    if (waiting && bonusTimerText) bonusTimerText->text.clear();
    if (wheelTitle)
        wheelTitle->text = XmlParserController::ReturnLocalizedText(
            waiting ? InterfaceText::FreeSpin : InterfaceText::FreeLives, true);
}
