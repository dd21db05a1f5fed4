/*
 * Supplies the hint reward's parts to the shared sequence. With paysHints true, PayAtOnce adds
 * hints instead of lives; without a question header the target is null, which the base class logs
 * before it emits.
 */
#include "economy/AndroidHintTest5InRowHintController.h"

#include "foundation/InterfaceText.h"
#include "quiz/QuestionsHeaderController.h"

AndroidHintTestInRowRewardController::Parts AndroidHintTest5InRowHintController::GetParts() {
    auto* header = QuestionsHeaderController::questionsHeaderController;
    return {.countLabel = noOfHints,
            .bigPicture = hintImage,
            .rewardCount = &numOfRewardHints,
            .definedReward = definedHintReward,
            .rewardTextIndex = InterfaceText::FiveInARow,
            .owwTextIndex = InterfaceText::Amazing,
            .target = header ? header->TimerWrapper : nullptr,
            .paysHints = true};
}
