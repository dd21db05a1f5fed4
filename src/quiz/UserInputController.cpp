/*
 * Manages the grid of letter slots for a typed answer. Awake collects the slots from the three row
 * objects, and the searches, the answer check and the hint all walk them row by row in reading
 * order. A hint also keeps the keyboard in step with the slots and reports the answer as correct
 * when it completes it.
 */
#include "quiz/UserInputController.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "questions/QuestionsController.h"
#include "quiz/KeyboardController.h"
#include "quiz/LetterRowLayout.h"
#include "quiz/QuestionTypeTextController.h"
#include "quiz/UserInputItemController.h"

UserInputController* UserInputController::userInputController = nullptr;

void UserInputController::Awake() {
    userInputController = this;
    const auto objects = rowObjects();
    for (size_t r = 0; r < objects.size(); ++r) {
        if (!objects[r]) continue;
        // Children without a slot component are passed over, so an index in rows_ may differ from
        // the child's index.
        for (const auto& child : objects[r]->children())
            if (auto* slot = child->GetComponent<UserInputItemController>()) rows_[r].push_back(slot);
    }
}

void UserInputController::OnDestroy() {
    if (userInputController == this) userInputController = nullptr;
}

UserInputItemController* UserInputController::getNextAvailableInput() const {
    for (const auto& row : rows_)
        for (UserInputItemController* slot : row)
            if (slot->shown() && slot->availableForInput()) return slot;
    return nullptr;
}

// Last means furthest along, not most recent: with slots 1 to 5 filled and slot 2 retyped, the
// result is slot 5.
UserInputItemController* UserInputController::getLastTypedInput() const {
    UserInputItemController* last = nullptr;
    for (const auto& row : rows_)
        for (UserInputItemController* slot : row)
            if (slot->shown() && slot->inputControllerType == InputControllerType::InputCharacter &&
                !slot->revealed() && !slot->typedCharacter().empty())
                last = slot;
    return last;
}

// Hidden slots, non-letter slots and revealed letters count as correct, so only the player's own
// letters can fail the check.
bool UserInputController::AnswerTypedCorrectly() const {
    for (const auto& row : rows_)
        for (const UserInputItemController* slot : row)
            if (!slot->isCharacterCorrect()) return false;
    return true;
}

void UserInputController::SetCharacterForHint(bool firstHint) {
    std::vector<UserInputItemController*> unsolved;
    for (const auto& row : rows_)
        for (UserInputItemController* slot : row)
            if (slot->shown() && slot->inputControllerType == InputControllerType::InputCharacter &&
                !slot->revealed() && !slot->isCharacterCorrect())
                unsolved.push_back(slot);
    if (unsolved.empty()) {
        spdlog::warn("hint with every letter already right");
        return;
    }
    // Unshuffled, the list is in reading order, so the first hint takes the earliest unsolved
    // slot.
    if (!firstHint) QuestionsController::randomizeList(unsolved);

    KeyboardController* keyboard = KeyboardController::keyboardController;
    UserInputItemController& hinted = *unsolved.front();
    hinted.ShowCorrectCharacterCharInUserInput(true);
    hinted.showDash(false);
    if (!hinted.typedCharacter().empty()) {
        // Copied before clearing, because typedCharacter() refers to the slot's own string, which
        // setUserCharacter empties.
        const std::string wrongLetter = hinted.typedCharacter();
        const auto key = hinted.positionOfCharacterFromKeyBoard;
        hinted.setUserCharacter("");
        hinted.positionOfCharacterFromKeyBoard.reset();
        if (key && keyboard) keyboard->ReturnCharacter(*key, wrongLetter);
    }

    const std::string& letter = hinted.rightCharacter();
    // For the answer CAT with C typed in the third slot, a hint on the first slot finds no C key
    // left. The third slot is emptied and its key is not returned, since the hint has used that
    // letter.
    if (!keyboard || !keyboard->RemoveCharacterThatWasUsedForHint(letter)) {
        // The letter's key was typed into a wrong slot: that slot gives it up instead.
        for (size_t i = 1; i < unsolved.size(); ++i) {
            UserInputItemController& slot = *unsolved[i];
            if (!slot.revealed() && slot.typedCharacter() == letter) {
                slot.RemoveUserInputElement();
                break;
            }
        }
    }

    // A hint may fill the last gap, with no typing left to trigger the check.
    if (AnswerTypedCorrectly())
        if (auto* screen = QuestionTypeTextController::questionTypeTextController)
            screen->QuestionAnswerdCorrectly();
}

void UserInputController::ShakeAnim() {
    if (shakeAnimator) shakeAnimator->SetInteger("shake", 1);
}

void UserInputController::SetRightToLeft(bool rightToLeft) {
    for (engine::SceneObject* row : rowObjects())
        if (row)
            row->SetDirection(rightToLeft ? engine::SceneObject::Direction::RightToLeft
                                          : engine::SceneObject::Direction::LeftToRight);
}
