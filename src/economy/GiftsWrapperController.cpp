/*
 * Ties two gift buttons to the first two entries of the milestone table by position. Start places
 * and wires them, while SetupGiftsVisibility compares the opened questions with each milestone and
 * has to be called separately when that number changes. A click stores the gift's position and
 * opens the explanation dialog.
 */
#include "economy/GiftsWrapperController.h"

#include <spdlog/spdlog.h>

#include "economy/PackagesExplanationDialog.h"
#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "questions/QuestionsController.h"
#include "ui/SoundsController.h"

GiftsWrapperController* GiftsWrapperController::giftsWrapperController = nullptr;

namespace {
// The milestone a gift marks; nullptr when the table has no such entry.
const SpecificQuestionIndexBonusClass* Milestone(size_t index) {
    const auto& table = QuestionsController::SpecificQuestionNumbersForBonusArray;
    return index < table.size() ? &table[index] : nullptr;
}
}  // namespace

void GiftsWrapperController::Awake() {
    giftsWrapperController = this;
}

void GiftsWrapperController::OnDestroy() {
    if (giftsWrapperController == this) giftsWrapperController = nullptr;
}

void GiftsWrapperController::Start() {
    PlaceGifts();
    // The number passed on is the gift's position in the milestone table, the same one the loops
    // below use.
    if (firstGift) firstGift->AddListener([this] { GiftClicked(0); });
    if (secondGift) secondGift->AddListener([this] { GiftClicked(1); });
}

void GiftsWrapperController::PlaceGifts() {
    // Held as a double so that the share computed below keeps its fraction.
    const double total = QuestionsController::TotalNumOfQuestions;
    engine::Button* gifts[] = {firstGift, secondGift};
    for (size_t i = 0; i < 2; ++i) {
        const SpecificQuestionIndexBonusClass* milestone = Milestone(i);
        // A gift without a milestone stays where the scene put it, and so do both when the total
        // is 0, which would otherwise be divided by.
        if (!gifts[i] || !milestone || total <= 0) continue;
        // On a bar 600 wide, milestone 50 of 200 questions lands at 600 * 0.25 = 150.
        gifts[i]->object().rect().anchoredPosition.x =
            static_cast<float>(maxHatProgressWidth * (milestone->questionIndex / total));
    }
}

void GiftsWrapperController::SetupGiftsVisibility() {
    const int32_t opened =
        QuestionsController::TotalNumOfQuestions - QuestionsController::TotalNumOfLeftQuestions;
    engine::Button* gifts[] = {firstGift, secondGift};
    for (size_t i = 0; i < 2; ++i) {
        if (!gifts[i]) continue;
        const SpecificQuestionIndexBonusClass* milestone = Milestone(i);
        // Hidden as soon as the milestone is reached: a gift at 50 shows with 49 questions opened
        // but not with 50. One without a table entry is hidden too.
        gifts[i]->object().SetActive(milestone && opened < milestone->questionIndex);
    }
}

void GiftsWrapperController::GiftClicked(int32_t index) {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    // Set before the dialog is activated, so that it can tell which gift was clicked.
    PackagesExplanationDialog::indexOfClickedPackage = index;
    Reach("milestone explanation dialog", ShellLinks::links.activateDialog,
          DialogMode::PackagesExplanationDialog);
}
