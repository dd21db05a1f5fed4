/*
 * Tells the shared reward code which label, picture, counter and texts the heart reward uses and
 * where its icons fly. The counter goes over by address, so the base class resets and raises
 * numOfRewardLives itself.
 */
#include "economy/AndroidHintTest3InRowHeartController.h"

#include "foundation/InterfaceText.h"
#include "platform/engine/Text.h"
#include "quiz/QuestionsHeaderController.h"

AndroidHintTestInRowRewardController::Parts AndroidHintTest3InRowHeartController::GetParts() {
    auto* header = QuestionsHeaderController::questionsHeaderController;
    return {.countLabel = noOfLives,
            .bigPicture = heartImage,
            .rewardCount = &numOfRewardLives,
            .definedReward = definedHeartReward,
            .rewardTextIndex = InterfaceText::ThreeInARow,
            .owwTextIndex = InterfaceText::Wow,
            .target = header && header->livesNumberTxt ? &header->livesNumberTxt->object() : nullptr,
            .paysHints = false};
}
