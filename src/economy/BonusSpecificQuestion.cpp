/*
 * Fills the milestone notice each time it is enabled and sets up the emitter that sends the reward
 * as hearts. The last achieved milestone gives the number and the gift picture, the question
 * header gives the target, and the heart layer gives the parent. The emitter passes CloseNotice on
 * to the last heart, and disabling the notice stops the hearts not yet sent.
 */
#include "economy/BonusSpecificQuestion.h"

#include <spdlog/spdlog.h>

#include "economy/BonusHeartsParrentController.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "quiz/QuestionInputDataController.h"
#include "quiz/QuestionsHeaderController.h"
#include "ui/SoundsController.h"

namespace {
void CloseNotice() {
    if (auto* deck = QuestionInputDataController::questionInputDataController)
        deck->ActivateBonusLifeNotifScreen(false);
    else
        spdlog::warn("milestone notice closed with no card deck");
}
}  // namespace

void BonusSpecificQuestion::OnEnable() {
    const auto& milestone = QuestionsController::lastAchievedSpecificQuestionIndexBonus;
    // With no milestone the count is 0, which leads to the early return below.
    numOfRewardLives = milestone ? milestone->numOfHeartsForReward : 0;
    const auto& table = QuestionsController::SpecificQuestionNumbersForBonusArray;
    // Only a milestone equal to the table's second entry gets the second gift picture; the first
    // entry, another value or none gets the first.
    const bool second = milestone && table.size() > 1 && table[1] == *milestone;
    if (giftImage) giftImage->picture = second ? gift2Sprite : gift1Sprite;
    if (rewardText)
        rewardText->text = XmlParserController::ReturnLocalizedText(InterfaceText::GiftOfLivesWaiting, true);
    if (owwText) owwText->text = XmlParserController::ReturnLocalizedText(InterfaceText::Wow, true);

    // Set before the early return, because Emit with a count of 0 calls it at once to close the
    // notice.
    heartEmitter.closeSender = CloseNotice;
    if (numOfRewardLives <= 0) {
        heartEmitter.Emit(*this, 0);
        return;
    }
    SoundsController::Play(SOUND_IDS::CERTIFICATE_AWARDED);
    if (heartImage) heartEmitter.rewardPicture = &heartImage->object();
    heartEmitter.countLabel = noOfLives;
    heartEmitter.prefix = "+";
    // The hearts leave at 2 s, 2.15 s, 2.3 s and so on, counted from the showing.
    heartEmitter.firstDelay = 2;
    heartEmitter.period = 0.15f;
    auto* header = QuestionsHeaderController::questionsHeaderController;
    heartEmitter.target = header && header->livesNumberTxt ? &header->livesNumberTxt->object() : nullptr;
    auto* layer = BonusHeartsParrentController::bonusHeartsParrentController;
    // Without a layer the parent is null, and the emitter stops at its first heart.
    heartEmitter.parent = layer ? &layer->object() : nullptr;
    heartEmitter.Emit(*this, numOfRewardLives);
}

void BonusSpecificQuestion::OnDisable() {
    heartEmitter.Stop(*this);
}
