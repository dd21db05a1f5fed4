/*
 * Plays a true-or-false question in one pick. Set-up tags the two buttons from the question's
 * answer, and a click reads only the tag of its button, without looking at the question again. The
 * click marks and locks the button, then reports to the base class, which stores the outcome. A
 * wrong pick pays its life here, because the base charges none for an incorrect answer.
 */
#include "quiz/QuestionTrueFalseController.h"

#include "foundation/OtherUtils.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/store/Store.h"
#include "questions/QuestionTrueFalseModel.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionScreens.h"
#include "ui/AccessibilitySettings.h"
#include "ui/Hint_Life_Skip_Controller.h"

QuestionTrueFalseController* QuestionTrueFalseController::questionTrueFalseController = nullptr;

namespace {
const char* TagOf(bool correct) {
    return correct ? "True" : "False";
}
}  // namespace

void QuestionTrueFalseController::Awake() {
    questionTrueFalseController = this;
    if (answerButtonTrue) trueLabel_ = answerButtonTrue->object().GetComponentInChildren<engine::Text>(true);
    if (answerButtonFalse)
        falseLabel_ = answerButtonFalse->object().GetComponentInChildren<engine::Text>(true);
}

void QuestionTrueFalseController::Start() {
    // AnswerTrueClicked and AnswerFalseClicked dereference their button unchecked; the listener
    // exists only when the button is assigned.
    if (answerButtonTrue) answerButtonTrue->AddListener([this] { AnswerTrueClicked(); });
    if (answerButtonFalse) answerButtonFalse->AddListener([this] { AnswerFalseClicked(); });
}

void QuestionTrueFalseController::OnDestroy() {
    if (questionTrueFalseController == this) questionTrueFalseController = nullptr;
}

void QuestionTrueFalseController::setUserInput() {
    InitializeComponents();
    setAnswers();
}

void QuestionTrueFalseController::InitializeComponents() {
    const engine::Color active = QuestionScreens::questionScreens
                                     ? QuestionScreens::questionScreens->ActiveBtnTextColor
                                     : engine::Color{};
    for (engine::Button* button : {answerButtonTrue, answerButtonFalse}) {
        if (!button) continue;
        // The button picked on the last question was left locked and marked, and would stay so for
        // the next one.
        button->SetInteractable(true);
        AccessibilitySettings::HideAnswerMarks(button->object());
    }
    for (engine::Text* label : {trueLabel_, falseLabel_})
        if (label) label->color = active;
}

void QuestionTrueFalseController::setAnswers() {
    auto* question = dynamic_cast<QuestionTrueFalseModel*>(QuestionsController::currentQuestion);
    if (!question) return;
    // The tag tells whether the pick is right, not what the button stands for: when the answer is
    // false, answerButtonTrue gets "False" and answerButtonFalse gets "True".
    if (answerButtonTrue) answerButtonTrue->tag = TagOf(question->answer);
    if (answerButtonFalse) answerButtonFalse->tag = TagOf(!question->answer);
}

void QuestionTrueFalseController::AnswerClicked(engine::Button& button) {
    const QuestionScreens* palette = QuestionScreens::questionScreens;
    if (button.tag == "True") {
        if (palette) OtherUtils::SetButtonDisabledColorState(button, palette->CorrectAnswerBtnColor);
        AccessibilitySettings::ShowAnswerMark(button.object(), true);
        // Locks only the picked button; the input blocker that FinishQuestion raises covers the
        // other.
        button.SetInteractable(false);
        QuestionAnswerdCorrectly();
        return;
    }
    // The life the wrong answer costs and the outcome are one save.
    const engine::Store::SavesHeld oneSave(engine::Engine::Get().store());
    // The life goes before the outcome is recorded, the reverse of a skip, where FinishQuestion
    // takes it last.
    Hint_Life_Skip_Controller::ChangeNumberOfLives(-1);
    if (palette) OtherUtils::SetButtonDisabledColorState(button, palette->FalseAnswerBtnColor);
    AccessibilitySettings::ShowAnswerMark(button.object(), false);
    button.SetInteractable(false);
    QuestionAnswerdIncorrectly();
}
