/*
 * Drives the out-of-lives dialog. About twice a second Refresh checks whether a video can play,
 * adapts the card to it and lets the bonus countdown show either the collect button or the
 * remaining time. A watched video pays lives and starts a new question, while the collect button
 * asks for an interstitial and CollectBonus opens the wheel of fortune.
 */
#include "economy/AndroidHintTestNotEnoughLivesDialog.h"

#include <spdlog/spdlog.h>

#include "ads/InterstitialController.h"
#include "ads/VideoController.h"
#include "economy/WheelOfFortuneScreenController.h"
#include "foundation/InterfaceText.h"
#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "ui/Hint_Life_Skip_Controller.h"
#include "ui/SoundsController.h"

AndroidHintTestNotEnoughLivesDialog*
    AndroidHintTestNotEnoughLivesDialog::androidHintTestNotEnoughLivesDialog = nullptr;

void AndroidHintTestNotEnoughLivesDialog::Awake() {
    androidHintTestNotEnoughLivesDialog = this;
}

void AndroidHintTestNotEnoughLivesDialog::Start() {
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
    if (WatchVideoBtn) WatchVideoBtn->AddListener([this] { WatchVideoClicked(); });
    // The countdown wires whatever collect button it holds when it starts, and skips a null one,
    // so the parts have to be handed over first.
    SetUpCountdown();
    bonusCountdown_.Start();
}

// Runs at Start and again on each enable. It only assigns fields, and the button's listener reads
// onCollect by reference, so a repeat replaces the action without adding a second listener.
void AndroidHintTestNotEnoughLivesDialog::SetUpCountdown() {
    bonusCountdown_.collectPart = collectPart;
    bonusCountdown_.timerPart = timerPart;
    bonusCountdown_.timerText = bonusTimer;
    bonusCountdown_.collectButton = collectBonusBtn;
    bonusCountdown_.onCollect = [] {
        InterstitialController::ShowInterstitial(InterstitialController::InterstitialLocationType::
                                                     ANDROID_HINT_TEST_COLLECT_LIFE_DIALOG_NOMORE_LIFE);
    };
    // A function rather than a fixed string: it is called whenever the time text is written, and
    // so picks up the text that OnEnable has localized.
    bonusCountdown_.timerPrefix = [this] { return localizedFreLifeText + " "; };
}

void AndroidHintTestNotEnoughLivesDialog::OnEnable() {
    localizedFreLifeText = XmlParserController::ReturnLocalizedText(InterfaceText::FreeLifeIn, true);
    SetUpCountdown();
    // Shown as it stands from the first frame, not half a second later.
    Refresh();
}

void AndroidHintTestNotEnoughLivesDialog::Update() {
    if (engine::Engine::Get().time().time() > lastUpdateTime) Refresh();
}

void AndroidHintTestNotEnoughLivesDialog::Refresh() {
    // Despite its name, this holds the time after which the next refresh is due: a refresh at 10.0
    // s stores 10.5, and Update waits until the clock has passed it.
    lastUpdateTime = engine::Engine::Get().time().time() + refreshInterval;
    auto* videos = VideoController::videoController;
    const bool video = videos && videos->AreVideoAdsReady();
    if (WatchVideoBtn) WatchVideoBtn->object().SetActive(video);
    // A card height of 0 means the layout was not filled in; the card and the bonus then keep the
    // size and place they have.
    if (const Layout& layout = video ? withVideo : withoutVideo; layout.cardHeight > 0) {
        if (DialogWrap) DialogWrap->rect().sizeDelta.y = layout.cardHeight;
        // Both faces of the bonus share one place, so both are moved, whichever of them is
        // showing.
        for (engine::SceneObject* part : {collectPart, timerPart})
            if (part) part->rect().anchoredPosition.y = layout.bonusY;
    }
    SetUpBonusScreen();
}

void AndroidHintTestNotEnoughLivesDialog::OnDestroy() {
    // Leaves the pointer alone if another instance has registered since.
    if (androidHintTestNotEnoughLivesDialog == this) androidHintTestNotEnoughLivesDialog = nullptr;
}

void AndroidHintTestNotEnoughLivesDialog::WatchVideoClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    if (auto* videos = VideoController::videoController)
        videos->PlayVideoAds(VideoController::VideoLocationType::DLG_NOMORE_LIV_FB_TEST);
    else
        spdlog::warn("out-of-lives dialog: no video controller");
}

void AndroidHintTestNotEnoughLivesDialog::RewardUserForWatchedVideo() {
    SoundsController::Play(SOUND_IDS::LIFE_GAIN);
    // Paid before the question starts, so that the new question begins with the raised number of
    // lives.
    Hint_Life_Skip_Controller::ChangeNumberOfLives(livesForVideo);
    Reach("dialogs closed", ShellLinks::links.deactivateAllDialogs);
    QuestionsController::StartNewQuestion(false);
}

void AndroidHintTestNotEnoughLivesDialog::ExitClicked() {
    LeaveToMainMenu();
}

void AndroidHintTestNotEnoughLivesDialog::CollectBonus() {
    Reach("dialogs closed", ShellLinks::links.deactivateAllDialogs);
    if (auto* wheel = WheelOfFortuneScreenController::wheelOfFortuneScreenController)
        wheel->ActivateScreen(true);
    else
        spdlog::warn("out-of-lives dialog: no wheel of fortune to collect the bonus");
}

void AndroidHintTestNotEnoughLivesDialog::SetUpBonusScreen() {
    bonusCountdown_.SetUpBonusScreen();
}

// Takes milliseconds: 61000 is shown as the prefix followed by 00:01:01.
void AndroidHintTestNotEnoughLivesDialog::setUpBonusWaitingTimerValues(int64_t remainingTimeUntillBonus) {
    bonusCountdown_.setUpBonusWaitingTimerValues(remainingTimeUntillBonus);
}
