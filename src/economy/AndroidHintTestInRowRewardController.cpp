/*
 * Carries one in-a-row reward from its count to its payout. OnEnable resets the counter,
 * StartRewardSequence fills in the emitter and sends the first row, and AddReward can raise the
 * count before or during the flight. The count of rows in flight holds back onLastArrival until
 * the last icon of the last row has landed.
 */
#include "economy/AndroidHintTestInRowRewardController.h"

#include <spdlog/spdlog.h>

#include <string>

#include "economy/BonusHeartsParrentController.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/XmlParserController.h"
#include "ui/Hint_Life_Skip_Controller.h"
#include "ui/SoundsController.h"

void AndroidHintTestInRowRewardController::OnEnable() {
    const Parts parts = GetParts();
    if (rewardText) rewardText->text = XmlParserController::ReturnLocalizedText(parts.rewardTextIndex, true);
    if (owwText) owwText->text = XmlParserController::ReturnLocalizedText(parts.owwTextIndex, true);
    // Stopped before the state is reset, so that a row from an earlier showing does not go on
    // sending against the new count.
    heartEmitter.Stop(*this);
    started_ = false;
    rowsInFlight_ = 0;
    if (parts.rewardCount) *parts.rewardCount = parts.definedReward;
    ShowCount(parts);
    if (parts.bigPicture) parts.bigPicture->object().SetActive(true);
}

void AndroidHintTestInRowRewardController::ShowCount(const Parts& parts) const {
    if (parts.countLabel && parts.rewardCount)
        parts.countLabel->text = "+" + std::to_string(*parts.rewardCount);
}

void AndroidHintTestInRowRewardController::AddReward(int extra) {
    const Parts parts = GetParts();
    if (!parts.rewardCount) return;
    if (!started_) {
        *parts.rewardCount += extra;
        ShowCount(parts);
        return;
    }
    // Icons are flying: the extra joins the row still being sent, or starts a row of its own
    // when the last icon has already left.
    if (heartEmitter.left() > 0) {
        *parts.rewardCount = heartEmitter.left() + extra;
    } else {
        *parts.rewardCount = extra;
        // The earlier row may still have its last icon in the air; counting 2 rows keeps that
        // arrival from closing the dialog too soon.
        ++rowsInFlight_;
    }
    heartEmitter.Emit(*this, *parts.rewardCount);
}

void AndroidHintTestInRowRewardController::StartRewardSequence() {
    if (started_) return;
    started_ = true;
    const Parts parts = GetParts();
    heartEmitter.target = parts.target;
    if (!parts.target) spdlog::warn("{}: no question header to send the reward to", object().Path());
    auto* layer = BonusHeartsParrentController::bonusHeartsParrentController;
    heartEmitter.parent = layer ? &layer->object() : nullptr;
    heartEmitter.rewardPicture = parts.bigPicture ? &parts.bigPicture->object() : nullptr;
    heartEmitter.countLabel = parts.countLabel;
    heartEmitter.prefix = "+";
    heartEmitter.firstDelay = 0.5f;
    heartEmitter.period = 0.3f;
    heartEmitter.closeSender = [this] { LastIconArrived(); };
    // Set before Emit, so that an arrival finds its row already counted.
    rowsInFlight_ = 1;
    heartEmitter.Emit(*this, parts.rewardCount ? *parts.rewardCount : 0);
}

void AndroidHintTestInRowRewardController::LastIconArrived() {
    // With two rows out, the first arrival lowers the count from 2 to 1 and returns. The second
    // reaches 0 and, with nothing left to send, runs the callback.
    if (--rowsInFlight_ > 0 || heartEmitter.left() > 0) return;
    if (onLastArrival) onLastArrival();
}

// Leaves the reward counter, the emitter and started_ untouched, so it does not depend on a
// sequence having run.
void AndroidHintTestInRowRewardController::PayAtOnce(int amount) {
    if (GetParts().paysHints) {
        Hint_Life_Skip_Controller::ChangeNumberOfHints(amount);
        SoundsController::Play(SOUND_IDS::HINT_GAIN);
    } else {
        Hint_Life_Skip_Controller::ChangeNumberOfLives(amount);
    }
}
