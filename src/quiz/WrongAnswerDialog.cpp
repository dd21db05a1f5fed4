/*
 * Fills the dialog with how the current question ended and what its correct answer was. Enabling
 * the dialog sets both texts from QuestionsController, so the question's final state must be set
 * before the dialog is shown; a later change is not picked up until SetupTexts runs again. Both
 * buttons share one handler.
 */
#include "quiz/WrongAnswerDialog.h"

#include "foundation/InterfaceText.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "ui/SoundsController.h"

WrongAnswerDialog* WrongAnswerDialog::wrongAnswerDialog = nullptr;

namespace {

// The interface text of the title for how the current question ended.
int TitleTextIndex() {
    const QuestionModel* question = QuestionsController::currentQuestion;
    // With no current question the state counts as unanswered, which ends in the timed-out title
    // below.
    const QuestionState state = question ? question->Question_State() : QuestionState::QuestionUnanswered;
    switch (state) {
        case QuestionState::QuestionAnswerdIncorectly:
            return InterfaceText::TitleWrong;
        case QuestionState::QuestionSkiped:
            return InterfaceText::TitleSkipped;
        default:
            return InterfaceText::TitleTimedOut;
    }
}

}  // namespace

void WrongAnswerDialog::Awake() {
    wrongAnswerDialog = this;
}

void WrongAnswerDialog::Start() {
    if (ContinueBtn) ContinueBtn->AddListener([this] { Continue(); });
    if (ExitBtn) ExitBtn->AddListener([this] { Continue(); });
}

void WrongAnswerDialog::OnEnable() {
    SetupTexts();
}

void WrongAnswerDialog::OnDestroy() {
    // Another instance may have taken the pointer in its Awake since; that one must stay
    // registered.
    if (wrongAnswerDialog == this) wrongAnswerDialog = nullptr;
}

void WrongAnswerDialog::SetupTexts() {
    if (Title) Title->text = XmlParserController::ReturnLocalizedText(TitleTextIndex(), true);
    if (CorrectAnswer) CorrectAnswer->text = QuestionsController::ReturnCurrentQuestionCorrectAnswer();
}

void WrongAnswerDialog::Continue() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
}
