/*
 * Fills the dialog, each time it is enabled, with the title and picture of the milestone that
 * indexOfClickedPackage selects. The index is read in OnEnable alone, so it must be set before the
 * dialog is shown; a later change has no effect until the next showing. Both buttons end in the
 * same return to the main menu.
 */
#include "economy/PackagesExplanationDialog.h"

#include <spdlog/spdlog.h>

#include "foundation/InterfaceText.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Text.h"
#include "questions/Language.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"

PackagesExplanationDialog* PackagesExplanationDialog::packagesExplanationDialog = nullptr;
int32_t PackagesExplanationDialog::indexOfClickedPackage = 0;

namespace {
// Registered while statics are initialised, so the reset is known without a dialog ever being
// built.
const bool resetRegistered =
    engine::ProcessState::AddReset([] { PackagesExplanationDialog::indexOfClickedPackage = 0; });
}

void PackagesExplanationDialog::Awake() {
    packagesExplanationDialog = this;
}

void PackagesExplanationDialog::Start() {
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
    if (OKBtn) OKBtn->AddListener([this] { ExitClicked(); });
}

void PackagesExplanationDialog::OnEnable() {
    const auto& milestones = QuestionsController::SpecificQuestionNumbersForBonusArray;
    const int32_t index = indexOfClickedPackage;
    // The index must fit both the milestones and the pictures: with three milestones, index 2
    // would still be refused, as there are two pictures. The title is then emptied so that no
    // earlier milestone's text remains, while the picture stays as it was.
    if (index < 0 || index >= static_cast<int32_t>(milestones.size()) ||
        index >= static_cast<int32_t>(packageSpritesArray.size())) {
        spdlog::warn("milestone explanation: no milestone {} of {}", index, milestones.size());
        if (DialogTitle) DialogTitle->text.clear();
        return;
    }
    const auto& milestone = milestones[static_cast<size_t>(index)];
    if (DialogTitle)
        DialogTitle->text = Language::BonusPackagesTextReplacer(
            XmlParserController::ReturnLocalizedText(InterfaceText::MilestoneTitle, false),
            milestone.questionIndex, milestone.numOfHeartsForReward);
    if (packageImage) packageImage->picture = packageSpritesArray[static_cast<size_t>(index)];
}

void PackagesExplanationDialog::OnDestroy() {
    if (packagesExplanationDialog == this) packagesExplanationDialog = nullptr;
}

void PackagesExplanationDialog::ExitClicked() {
    LeaveToMainMenu();
}
