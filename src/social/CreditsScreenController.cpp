#include "social/CreditsScreenController.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Button.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "questions/QuestionsController.h"
#include "social/QuestionCreditsController.h"

CreditsScreenController* CreditsScreenController::creditsScreenController = nullptr;
bool CreditsScreenController::creditsScreenOpend = false;

namespace {
const bool resetRegistered =
    engine::ProcessState::AddReset([] { CreditsScreenController::creditsScreenOpend = false; });
}  // namespace

void CreditsScreenController::Awake() {
    creditsScreenController = this;
}

void CreditsScreenController::OnDestroy() {
    if (creditsScreenController == this) creditsScreenController = nullptr;
    creditsScreenOpend = false;
}

void CreditsScreenController::Start() {
    SetupCreditsScreen();
}

void CreditsScreenController::Activate(bool activate) {
    creditsScreenOpend = activate;
    ActivateScreen(activate);
}

void CreditsScreenController::SetupCreditsScreen() {
    if (backgroundDimBtn) backgroundDimBtn->RemoveAllListeners();
    if (!VerticalLayoutParrent || !rowTemplate) {
        spdlog::error("credits: no container or row template");
        return;
    }
    int questionNum = 0;
    for (const std::string& id : QuestionsController::questionSchedule) {
        ++questionNum;
        auto found = QuestionsController::questionsDictionary.find(id);
        // A scheduled identity the bank does not hold has no credit to show.
        if (found == QuestionsController::questionsDictionary.end() || !found->second.question) {
            spdlog::warn("credits: question {} (\"{}\") is not in the bank", questionNum, id);
            continue;
        }
        rowTemplate(*VerticalLayoutParrent).SetupQuestionCredits(questionNum, *found->second.question);
        ++rows_;
    }
    rowTemplate(*VerticalLayoutParrent)
        .SetupMusicCredits(musicCredit.title, musicCredit.authorName, musicCredit.authorLink,
                           musicCredit.licenceName, musicCredit.licenceLink);
    ++rows_;
}
