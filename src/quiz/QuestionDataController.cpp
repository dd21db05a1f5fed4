/*
 * Fills one face of a question card and resets its look. SetQuestionData writes the number and
 * text, lets the subclass set the picture through SetImage, then restores the initial look before
 * the subclass adds its own settings. The feedback and bonus notices are switched separately.
 */
#include "quiz/QuestionDataController.h"

#include <spdlog/spdlog.h>

#include "economy/BonusOnFinishedQuestion.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/Language.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "quiz/CorrectFalseAnswerSmileController.h"
#include "quiz/QuestionInputDataController.h"

void QuestionDataController::SetQuestionData(const QuestionModel& question, ::cardType type) {
    cardType = type;
    // Counts from 1: with 100 questions and 98 left, the current card shows 3 and the next card 4.
    int number = QuestionsController::TotalNumOfQuestions - QuestionsController::TotalNumOfLeftQuestions + 1;
    if (type == ::cardType::nextCard) ++number;
    if (answered_totalNumber_questionsLabel)
        answered_totalNumber_questionsLabel->text = Language::OpenedAndTotalNumQuestionsReplacer(
            XmlParserController::ReturnLocalizedText(InterfaceText::QuestionNumber, false), number);
    if (questionText) questionText->text = question.question_Text;
    SetImage(question);
    SetCardCardComponents();
}

void QuestionDataController::ActivateTrueFalseScreenAnim(bool activate) {
    if (!correctFalseAnswerController) return;
    engine::SceneObject& face = correctFalseAnswerController->object();
    // Showing it again starts its animation again, so that it always ends and closes.
    if (activate) face.SetActive(false);
    face.SetActive(activate);
}

void QuestionDataController::ActivateBonusLifeNotif(bool activate) {
    if (!bonusOnFinishedQuestion) {
        spdlog::warn("card face {} has no bonus notice", object().Path());
        return;
    }
    if (activate)
        bonusOnFinishedQuestion->ActivateBounusScreen();
    else
        bonusOnFinishedQuestion->DeactivateBonusScreen();
}

void QuestionDataController::SetCardComponentsToInitialValues() {
    // The animator is stopped first, so that it does not go on driving the values reset below.
    if (faceAnimator) faceAnimator->SetEnabled(false);
    if (questionImage) questionImage->color.a = 0;
    if (questionBackground) {
        // Without a deck, the fallbacks equal the deck's own default position and height.
        const auto* deck = QuestionInputDataController::questionInputDataController;
        engine::RectTransform& rect = questionBackground->object().rect();
        rect.anchoredPosition = {0, deck ? deck->QuestionCardNoImageFinalYPos : 460};
        rect.sizeDelta.y = deck ? deck->QuestionCardNoImageFinalHeight : 790;
    }
}

void QuestionDataController::SetCardCardComponents() {
    // The reset comes first because it would undo what the subclass sets. It also runs after
    // SetImage, so the picture is at alpha 0 when AddtionalCardSettings begins.
    SetCardComponentsToInitialValues();
    AddtionalCardSettings();
}
