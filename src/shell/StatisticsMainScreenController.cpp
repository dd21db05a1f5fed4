/*
 * Turns the question counters into the strip's line of text and bar length. SetBottomText
 * refreshes the counters, picks text and bar by the diploma state and then has the gifts set their
 * visibility. It runs from Start and again from OnEnable, so a strip that comes back shows current
 * numbers. A click reads the same diploma state to choose the screen it leads to.
 */
#include "shell/StatisticsMainScreenController.h"

#include "economy/GiftsWrapperController.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/Language.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "shell/ScreenController.h"
#include "ui/SoundsController.h"

StatisticsMainScreenController* StatisticsMainScreenController::statisticsMainScreenController = nullptr;

void StatisticsMainScreenController::Awake() {
    statisticsMainScreenController = this;
}

void StatisticsMainScreenController::OnDestroy() {
    // Cleared only while it still points here, so an instance whose Awake has since taken the
    // pointer keeps it.
    if (statisticsMainScreenController == this) statisticsMainScreenController = nullptr;
}

void StatisticsMainScreenController::Start() {
    if (BottomStatisticsButton) BottomStatisticsButton->AddListener([this] { BottomStatisticsClicked(); });
    SetBottomText();
}

void StatisticsMainScreenController::OnEnable() {
    SetBottomText();
}

void StatisticsMainScreenController::SetBottomText() {
    // Comes before the reads below, so that the state and the counts are the refreshed ones.
    QuestionsController::refreshStatisticsValues();
    float rightOffset = 0;
    std::string text;
    if (QuestionsController::currentDiplomaState == QuestionsController::DiplomaState::Achieved) {
        text = XmlParserController::ReturnLocalizedText(InterfaceText::DiplomaEarned, true);
    } else {
        const int32_t total = QuestionsController::TotalNumOfQuestions;
        // The offset is the share still left, as a negative width: with 250 of 1000 questions left
        // it is -767 * 250 / 1000 = -191.75, and with none left it is 0, a full bar. A total of 0
        // skips the division and also leaves 0.
        if (total > 0)
            rightOffset = -maxHatProgressWidth *
                          static_cast<float>(QuestionsController::TotalNumOfLeftQuestions) /
                          static_cast<float>(total);
        text = Language::LeftNumQuestionsReplacer(
            XmlParserController::ReturnLocalizedText(InterfaceText::QuestionsLeftToDiploma, false));
    }
    if (bottomStatisticsText) bottomStatisticsText->text = text;
    if (totalProgressFill) {
        // The fill stretches over the bar from its left edge and stops short of the right by what is left.
        engine::RectTransform& rect = totalProgressFill->object().rect();
        rect.sizeDelta.x = rightOffset;
        rect.anchoredPosition.y = 0;
    }
    if (auto* gifts = GiftsWrapperController::giftsWrapperController) gifts->SetupGiftsVisibility();
}

void StatisticsMainScreenController::BottomStatisticsClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    auto* screens = ScreenController::screenController;
    if (!screens) return;
    if (QuestionsController::currentDiplomaState == QuestionsController::DiplomaState::Achieved)
        screens->ActivateCertificateScreen();
    else
        screens->ActivateDiplomaExplanationScreen();
}
