/*
 * Runs an in-a-row dialog from showing to closing. While it is enabled, a repeating refresh
 * decides whether the video offer shows. Continue or a finished video starts the reward sequence,
 * and the reward part's onLastArrival callback closes the dialog. Subclasses supply the offer and
 * the reward part, which may be null.
 */
#include "economy/AndroidHintTestInRowDialog.h"

#include <spdlog/spdlog.h>

#include "economy/AndroidHintTestInRowRewardController.h"
#include "foundation/InterfaceText.h"
#include "foundation/OtherUtils.h"
#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/XmlParserController.h"
#include "social/FunFactScreenController.h"

namespace {
constexpr const char* refreshName = "SetVideoOfferVisibility";
}

void AndroidHintTestInRowDialog::Start() {
    if (WatchVideoAd) WatchVideoAd->AddListener([this] { WatchVideoClicked(); });
    if (ContinueBtn) ContinueBtn->AddListener([this] { ContinueClicked(); });
}

void AndroidHintTestInRowDialog::OnEnable() {
    // The previous showing may have left the offer hidden and the buttons disabled, so both are
    // reset before the first refresh.
    hideVideoOffer = false;
    SetButtonsInteractable(true);
    if (AndroidHintTestInRowRewardController* reward = Reward())
        reward->onLastArrival = [this] { CloseDialog(); };
    else
        spdlog::warn("{}: no reward part", object().Path());
    // Called directly as well, because the repeating call first fires after videoOfferRefresh,
    // half a second into the showing.
    SetVideoOfferVisibility();
    InvokeRepeating(refreshName, videoOfferRefresh, videoOfferRefresh, [this] { SetVideoOfferVisibility(); });
}

void AndroidHintTestInRowDialog::OnDisable() {
    CancelInvoke(refreshName);
}

void AndroidHintTestInRowDialog::SetButtonsInteractable(bool interactable) {
    if (WatchVideoAd) WatchVideoAd->SetInteractable(interactable);
    if (ContinueBtn) ContinueBtn->SetInteractable(interactable);
}

void AndroidHintTestInRowDialog::SetVideoOfferVisibility() {
    auto* videos = VideoController::videoController;
    // The offer needs a controller, a loaded video and a connection, and it must not have been
    // taken in this showing. These can change while the dialog is open, hence the repeated check.
    const bool offer = !hideVideoOffer && videos && videos->AreVideoAdsReady() && OtherUtils::IsOnline();
    if (videoOffer) videoOffer->SetActive(offer);
    const BottomButtonLook& look = offer ? offerShownLook : offerHiddenLook;
    if (continue_dont_want_this_offer) {
        continue_dont_want_this_offer->text = XmlParserController::ReturnLocalizedText(
            offer ? InterfaceText::NoThanks : InterfaceText::Continue, true);
        continue_dont_want_this_offer->color = look.text;
    }
    if (ContinueBtn && ContinueBtn->targetGraphic) ContinueBtn->targetGraphic->color = look.face;
}

void AndroidHintTestInRowDialog::WatchVideoClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    // Set before the refresh, so the offer disappears at once and the repeating refresh cannot
    // bring it back during this showing. ContinueBtn stays enabled, so the player can still go on
    // with the basic reward.
    hideVideoOffer = true;
    SetVideoOfferVisibility();
    if (WatchVideoAd) WatchVideoAd->SetInteractable(false);
    if (auto* videos = VideoController::videoController)
        videos->PlayVideoAds(GetOffer().videoPoint);
    else
        spdlog::warn("{}: no video controller to play the offer", object().Path());
}

void AndroidHintTestInRowDialog::ContinueClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    StartRewardSequence();
}

void AndroidHintTestInRowDialog::RewardUserForWatchedVideo() {
    const Offer offer = GetOffer();
    SoundsController::Play(offer.videoSound);
    AndroidHintTestInRowRewardController* reward = Reward();
    if (!reward) return;
    // A video that ends after the dialog has gone still pays its extra.
    if (!shown()) {
        reward->PayAtOnce(offer.videoExtra);
        return;
    }
    // The extra is added before the start so that it counts in the first row, for instance 1 + 1 =
    // 2 hearts. If Continue has already started the sequence, AddReward extends the flight and the
    // start below changes nothing.
    reward->AddReward(offer.videoExtra);
    StartRewardSequence();
}

void AndroidHintTestInRowDialog::StartRewardSequence() {
    SetButtonsInteractable(false);
    if (AndroidHintTestInRowRewardController* reward = Reward()) reward->StartRewardSequence();
}

void AndroidHintTestInRowDialog::CloseDialog() {
    // An icon that lands after the dialog has gone must not open the fun fact screen.
    if (!shown()) return;
    if (auto* funFact = FunFactScreenController::funFactScreenController)
        funFact->ActivateScreen(true);
    else
        spdlog::warn("no fun fact screen to follow the in-a-row dialog");
    Reach("dialogs closed", ShellLinks::links.deactivateAllDialogs);
}
