/*
 * Runs the four-answer screen: it fills the slots, judges clicks and applies hints. Each button's
 * tag says whether its answer is correct, and its interactable state says whether it is still
 * open; clicks, hints and the end-of-question check all work from these two. A wrong pick costs a
 * life and closes its button, and the question is lost once no wrong answer is left open. A hint
 * closes wrong answers without costing a life here, and solves the question when it closes the
 * last one.
 */
#include "quiz/QuestionMultipleChoiseController.h"

#include <spdlog/spdlog.h>

#include "foundation/OtherUtils.h"
#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/store/Store.h"
#include "questions/Language.h"
#include "questions/XmlParserController.h"
#include "quiz/QuestionScreens.h"
#include "ui/AccessibilitySettings.h"
#include "ui/Hint_Life_Skip_Controller.h"
#include "ui/SoundsController.h"

namespace {

// These tags are the only record of correctness after setAnswers, so writing and comparing must
// use the same constants.
const char* kCorrectTag = "True";
const char* kWrongTag = "False";

// A colour of the question screens' palette; the default colour while there is none (logged).
engine::Color Palette(engine::Color QuestionScreens::*color) {
    // The caller names the colour by member pointer, so the null check is kept in one place.
    if (QuestionScreens::questionScreens) return QuestionScreens::questionScreens->*color;
    spdlog::warn("no question screens: an answer keeps its colours");
    return {};
}

void ShowOverlay(const MultipleChoiseQuestionBtn& slot, bool show) {
    if (slot.btnDisableSoundBtn) slot.btnDisableSoundBtn->object().SetActive(show);
}

}  // namespace

size_t QuestionMultipleChoiseController::RandomSlot() {
    return static_cast<size_t>(engine::Engine::Get().random().Range(0, static_cast<int>(answerSlots)));
}

std::array<MultipleChoiseQuestionBtn*, 4> QuestionMultipleChoiseController::Slots() {
    return {&answer_1_BtnMultipleChoise, &answer_2_BtnMultipleChoise, &answer_3_BtnMultipleChoise,
            &answer_4_BtnMultipleChoise};
}

std::array<const MultipleChoiseQuestionBtn*, 4> QuestionMultipleChoiseController::Slots() const {
    return {&answer_1_BtnMultipleChoise, &answer_2_BtnMultipleChoise, &answer_3_BtnMultipleChoise,
            &answer_4_BtnMultipleChoise};
}

// Listeners are added here and not in setUserInput, which would add them again with every
// question. The index is captured by value, because the loop variable is gone by the time of a
// click.
void QuestionMultipleChoiseController::Start() {
    const auto slots = Slots();
    for (int i = 0; i < 4; ++i) {
        MultipleChoiseQuestionBtn& slot = *slots[i];
        if (slot.RealAnswerBtn) slot.RealAnswerBtn->AddListener([this, i] { AnswerClicked(i); });
        if (slot.btnDisableSoundBtn) {
            slot.btnDisableSoundBtn->AddListener(
                [] { SoundsController::Play(SOUND_IDS::LOCKED_BUTTON_CLICK); });
            ShowOverlay(slot, false);
        }
    }
}

// The order matters: InitializeComponents makes every button interactable, and setAnswers then
// closes the slots that have no answer. The other way round, empty slots would count as open wrong
// answers.
void QuestionMultipleChoiseController::setUserInput() {
    InitializeComponents();
    setAnswers();
}

void QuestionMultipleChoiseController::InitializeComponents() {
    for (MultipleChoiseQuestionBtn* slot : Slots()) {
        if (slot->RealAnswerBtn) {
            slot->RealAnswerBtn->SetInteractable(true);
            AccessibilitySettings::HideAnswerMarks(slot->RealAnswerBtn->object());
        }
        ShowOverlay(*slot, false);
        if (slot->btnText) slot->btnText->color = Palette(&QuestionScreens::ActiveBtnTextColor);
    }
}

void QuestionMultipleChoiseController::setAnswers() {
    const std::vector<ShownAnswer> answers = ShuffledAnswers();
    if (answers.size() < 4)
        spdlog::warn(
            "question {} has {} answers: the empty slots are hidden",
            QuestionsController::currentQuestion ? QuestionsController::currentQuestion->question_ID : "",
            answers.size());
    const bool arabic = Language::SELECTED_LANGUAGE() == "ARABIC";
    const auto slots = Slots();
    // Slots beyond the answers are hidden, tagged wrong and closed. With 3 answers, the fourth
    // slot is therefore neither taken for the correct one nor counted as still open.
    for (size_t i = 0; i < slots.size(); ++i) {
        engine::Button* button = slots[i]->RealAnswerBtn;
        if (!button) continue;
        const bool used = i < answers.size();
        button->object().SetActive(used);
        if (!used) {
            button->tag = kWrongTag;
            button->SetInteractable(false);
            continue;
        }
        if (slots[i]->btnText)
            slots[i]->btnText->text =
                arabic ? XmlParserController::FixArabic(answers[i].answerText) : answers[i].answerText;
        // Set from the answer's flag and not from its text, so the Arabic conversion has no effect
        // on judging.
        button->tag = answers[i].answerCorrectness ? kCorrectTag : kWrongTag;
    }
}

void QuestionMultipleChoiseController::AnswerClicked(int index) {
    MultipleChoiseQuestionBtn& slot = *Slots()[index];
    if (!slot.RealAnswerBtn) return;
    engine::Button& button = *slot.RealAnswerBtn;
    if (button.tag == kCorrectTag) {
        // The disabled colour is set before the button is disabled, so it is ready when that state
        // shows.
        OtherUtils::SetButtonDisabledColorState(button, Palette(&QuestionScreens::CorrectAnswerBtnColor));
        AccessibilitySettings::ShowAnswerMark(button.object(), true);
        button.SetInteractable(false);
        ShowOverlay(slot, true);
        QuestionAnswerdCorrectly();
        return;
    }
    // The life a wrong pick costs is saved with the outcome: at once when this pick was the last.
    engine::Store& store = engine::Engine::Get().store();
    // Lives until the method returns, so it also spans the check at the end, which may finish the
    // question. The inner guard covers only the loss of the life.
    const engine::Store::SavesHeld oneSave(store);
    {
        const engine::Store::SavesDeferred withTheOutcome(store);
        Hint_Life_Skip_Controller::ChangeNumberOfLives(-1);
    }
    OtherUtils::SetButtonDisabledColorState(button, Palette(&QuestionScreens::FalseAnswerBtnColor));
    AccessibilitySettings::ShowAnswerMark(button.object(), false);
    button.SetInteractable(false);
    ShowOverlay(slot, true);
    // Must follow SetInteractable(false), or the button just picked would still count as an open
    // wrong answer.
    CheckIfUserCanContinueWithQuestion();
}

// Running out of wrong answers is tested before lives. With three wrong answers, the third wrong
// pick loses the question even if it also takes the last life; the out-of-lives dialog appears
// only while a wrong answer is still open.
void QuestionMultipleChoiseController::CheckIfUserCanContinueWithQuestion() {
    if (getListofIncorrectAnswerEnabledButtons().empty()) {
        QuestionAnswerdIncorrectly();
    } else if (Hint_Life_Skip_Controller::ReturnNumberOfLives() <= 0) {
        // The timer stops so that time does not run on behind the dialog.
        startTimer(false);
        Reach("out-of-lives dialog", ShellLinks::links.activateDialog,
              DialogMode::AndroidHintTestNotEnoughLives);
    }
}

// Null buttons and closed ones are skipped. The list shrinks with each wrong pick and each hint,
// and the size it has left decides what both do next.
std::vector<engine::Button*> QuestionMultipleChoiseController::getListofIncorrectAnswerEnabledButtons()
    const {
    std::vector<engine::Button*> open;
    for (const MultipleChoiseQuestionBtn* slot : Slots())
        if (slot->RealAnswerBtn && slot->RealAnswerBtn->interactable() &&
            slot->RealAnswerBtn->tag != kCorrectTag)
            open.push_back(slot->RealAnswerBtn);
    return open;
}

// Checks the first three slots and otherwise returns the fourth without reading its tag, so the
// result is meaningful only when one slot holds the correct answer. It can be null if the fourth
// button is not set.
engine::Button* QuestionMultipleChoiseController::findCorrectAnswerButton() const {
    const auto slots = Slots();
    for (int i = 0; i < 3; ++i)
        if (slots[i]->RealAnswerBtn && slots[i]->RealAnswerBtn->tag == kCorrectTag)
            return slots[i]->RealAnswerBtn;
    return slots[3]->RealAnswerBtn;
}

MultipleChoiseQuestionBtn* QuestionMultipleChoiseController::SlotOf(const engine::Button& button) {
    for (MultipleChoiseQuestionBtn* slot : Slots())
        if (slot->RealAnswerBtn == &button) return slot;
    return nullptr;
}

// Closing the button takes it off the list of open wrong answers, so a later hint does not choose
// it again.
void QuestionMultipleChoiseController::RemoveAnswer(engine::Button& button) {
    OtherUtils::SetButtonDisabledColorState(button, Palette(&QuestionScreens::HintDisabledAnswerBtnColor));
    button.SetInteractable(false);
    if (MultipleChoiseQuestionBtn* slot = SlotOf(button)) {
        if (slot->btnText) slot->btnText->color = Palette(&QuestionScreens::DisabledBtnTextColor);
        ShowOverlay(*slot, true);
    }
}

void QuestionMultipleChoiseController::ApplyHint() {
    std::vector<engine::Button*> wrong = getListofIncorrectAnswerEnabledButtons();
    // Shuffled so that the answers removed do not depend on slot order.
    QuestionsController::randomizeList(wrong);
    // With three or two wrong answers open, one is left beside the correct answer, so the player
    // still has to choose. With one open, removing it would give the answer away, so the correct
    // button is marked and the question counts as solved. With none open, nothing happens.
    switch (wrong.size()) {
        case 3:
            RemoveAnswer(*wrong[0]);
            RemoveAnswer(*wrong[1]);
            break;
        case 2:
            RemoveAnswer(*wrong[0]);
            break;
        case 1:
            RemoveAnswer(*wrong[0]);
            if (engine::Button* correct = findCorrectAnswerButton()) {
                OtherUtils::SetButtonDisabledColorState(*correct,
                                                        Palette(&QuestionScreens::CorrectAnswerBtnColor));
                AccessibilitySettings::ShowAnswerMark(correct->object(), true);
                correct->SetInteractable(false);
            }
            // Comes after both buttons are closed, so neither can be clicked once the question is
            // solved.
            QuestionAnswerdCorrectly();
            break;
        default:
            break;
    }
}
