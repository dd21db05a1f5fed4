/*
 * Turns a press on a keyboard key into a letter in the answer grid. The click handler remembers
 * the key's place, hands its letter to the next free slot and empties the key, then asks the grid
 * whether the answer is complete. Keyboard, grid and screen are reached through their static
 * instances, which can be null.
 */
#include "quiz/KeyboardInputElementController.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "questions/Graphemes.h"
#include "questions/Language.h"
#include "questions/LanguageUpperCase.h"
#include "quiz/KeyboardController.h"
#include "quiz/QuestionTypeTextController.h"
#include "quiz/UserInputController.h"
#include "quiz/UserInputItemController.h"
#include "ui/SoundsController.h"

namespace {
// Lets letter() return a reference even when the key has no text object.
const std::string kEmpty;
}  // namespace

void KeyboardInputElementController::Start() {
    if (keyButton) keyButton->AddListener([this] { KeyboardInpuElementClicked(); });
}

void KeyboardInputElementController::AsignCharacterToElement(const std::string& text) {
    if (keyboardInputChar)
        keyboardInputChar->text =
            LanguageUpperCase::ToUpper(Graphemes::Composed(text), Language::SELECTED_LANGUAGE());
}

void KeyboardInputElementController::enableInput(bool enabled) {
    if (keyButton) keyButton->SetInteractable(enabled);
}

void KeyboardInputElementController::DisableElementForInput() {
    if (keyboardInputChar) keyboardInputChar->text.clear();
    enableInput(false);
}

// The reference is to the live label text, so it reads as empty once DisableElementForInput has
// run.
const std::string& KeyboardInputElementController::letter() const {
    return keyboardInputChar ? keyboardInputChar->text : kEmpty;
}

bool KeyboardInputElementController::clickable() const {
    return keyButton && keyButton->interactable();
}

void KeyboardInputElementController::KeyboardInpuElementClicked() {
    KeyboardController* keyboard = KeyboardController::keyboardController;
    UserInputController* grid = UserInputController::userInputController;
    if (!keyboard || !grid) {
        spdlog::warn("key {} pressed without a keyboard and grid", letter());
        return;
    }
    const PositionFromKeyBoard place = keyboard->PlaceOf(*this);
    // Null means that the grid is full: the key keeps its letter and only the locked sound plays.
    UserInputItemController* slot = grid->getNextAvailableInput();
    if (!slot) {
        SoundsController::Play(SOUND_IDS::LOCKED_BUTTON_CLICK);
        return;
    }
    SoundsController::Play(SOUND_IDS::QA_CHAR_TYPE);
    slot->positionOfCharacterFromKeyBoard = place;
    // Must come before DisableElementForInput, which clears the very string that letter() refers
    // to.
    slot->setUserCharacter(letter());
    slot->showDash(false);
    DisableElementForInput();

    QuestionTypeTextController* screen = QuestionTypeTextController::questionTypeTextController;
    // Checked after each letter; a wrong answer is signalled only once no slot is free.
    if (grid->AnswerTypedCorrectly()) {
        if (screen) screen->QuestionAnswerdCorrectly();
    } else if (!grid->getNextAvailableInput()) {
        // A wrong full answer costs nothing: the player corrects it.
        SoundsController::Play(SOUND_IDS::QA_WRONG_ANSWER);
        grid->ShakeAnim();
    }
}
