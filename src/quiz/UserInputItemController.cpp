/*
 * Runs one slot of the answer grid, which is a letter, a space, a special character or a continue
 * sign. The plain typed and right letters are kept in typed_ and correct_, while the text objects
 * show them through Shown, which may pick a joined form. A slot counts as revealed while its
 * correctCharacter object is active, and a revealed slot takes no typing and cannot be taken back.
 * Clicking a typed letter empties the slot and returns the letter to its key.
 */
#include "quiz/UserInputItemController.h"

#include "foundation/CommunicationController.h"
#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/ArabicLetterForm.h"
#include "quiz/KeyboardController.h"
#include "ui/SoundsController.h"

void UserInputItemController::Start() {
    if (slotButton) slotButton->AddListener([this] { UserInpuElementClicked(); });
}

void UserInputItemController::SetCellWidth(int width) {
    object().rect().sizeDelta.x = static_cast<float>(width);
}

void UserInputItemController::SetControllerType(InputControllerType type) {
    inputControllerType = type;
    // Clicks are off by default; only the InputCharacter case turns them on again.
    if (slotButton) slotButton->SetInteractable(false);
    const int standard = CommunicationController::NarrowPhone ? narrowPhoneCharWidth : standardCharWidth;
    switch (type) {
        case InputControllerType::InputCharacter:
            SetCellWidth(standard);
            showDash(true);
            if (slotButton) slotButton->SetInteractable(true);
            break;
        case InputControllerType::EmptySpace:
            SetCellWidth(standard);
            break;
        case InputControllerType::SpecialCharacter:
            SetCellWidth(otherCharWidth);
            break;
        case InputControllerType::ContinueSign:
            SetCellWidth(standard);
            showContinueSign(true);
            break;
    }
}

// Both texts are redrawn at once, since a changed neighbour can change the shape of a letter
// already in place.
void UserInputItemController::SetJoining(bool joined, const std::string& letterBefore,
                                         const std::string& letterAfter) {
    joined_ = joined;
    // Without joining the neighbours are emptied, so none from an earlier answer remain.
    letterBefore_ = joined ? letterBefore : std::string();
    letterAfter_ = joined ? letterAfter : std::string();
    if (userCharacter) userCharacter->text = Shown(typed_);
    if (correctCharacter) correctCharacter->text = Shown(correct_);
}

// Shapes a letter by its neighbours for display only. Spaces, signs and empty text pass through
// unchanged.
std::string UserInputItemController::Shown(const std::string& letter) const {
    if (!joined_ || inputControllerType != InputControllerType::InputCharacter || letter.empty())
        return letter;
    return ArabicLetterForm::Of(letterBefore_, letter, letterAfter_);
}

void UserInputItemController::setUserCharacter(const std::string& text) {
    // The plain letter is stored, not the shaped one, so isCharacterCorrect compares like with
    // like whatever form is on screen.
    typed_ = text;
    if (userCharacter) userCharacter->text = Shown(text);
}

void UserInputItemController::setCorrectCharacter(const std::string& text) {
    correct_ = text;
    if (correctCharacter) correctCharacter->text = Shown(text);
}

void UserInputItemController::showDash(bool show) {
    if (dash) dash->SetActive(show);
}

void UserInputItemController::showContinueSign(bool show) {
    if (continueSign) continueSign->SetActive(show);
}

// Activating this object is what marks the slot as revealed, so the call changes the slot's state
// as well as its look.
void UserInputItemController::ShowCorrectCharacterCharInUserInput(bool show) {
    if (inputControllerType != InputControllerType::InputCharacter || !correctCharacter) return;
    correctCharacter->object().SetActive(show);
}

// Empties the slot without touching the keyboard. A caller that wants the key back must save the
// letter and position first and call ReturnCharacter itself.
void UserInputItemController::RemoveUserInputElement() {
    setUserCharacter("");
    positionOfCharacterFromKeyBoard.reset();
    showDash(true);
}

void UserInputItemController::UserInpuElementClicked() {
    // Revealed letters and empty slots have nothing to give back, so they get only the locked
    // sound.
    const bool canTakeBack = inputControllerType == InputControllerType::InputCharacter && !revealed() &&
                             !typedCharacter().empty();
    if (!canTakeBack) {
        SoundsController::Play(SOUND_IDS::LOCKED_BUTTON_CLICK);
        return;
    }
    SoundsController::Play(SOUND_IDS::QA_CHAR_TYPE);
    // Letter and key are copied first, because RemoveUserInputElement clears both.
    const std::string letter = typedCharacter();
    const std::optional<PositionFromKeyBoard> key = positionOfCharacterFromKeyBoard;
    RemoveUserInputElement();
    if (key && KeyboardController::keyboardController)
        KeyboardController::keyboardController->ReturnCharacter(*key, letter);
}

bool UserInputItemController::shown() const {
    return object().activeSelf();
}

// A slot without a correctCharacter text never counts as revealed.
bool UserInputItemController::revealed() const {
    return correctCharacter && correctCharacter->object().activeSelf();
}

const std::string& UserInputItemController::typedCharacter() const {
    return typed_;
}

const std::string& UserInputItemController::rightCharacter() const {
    return correct_;
}

// Looks at the slot's content only; getNextAvailableInput checks separately that the slot is
// shown.
bool UserInputItemController::availableForInput() const {
    return inputControllerType == InputControllerType::InputCharacter && typedCharacter().empty() &&
           !revealed();
}

// Slots the player need not fill pass at once. For a shown, unrevealed letter slot the typed text
// must equal the right one, so an empty slot whose letter is A fails.
bool UserInputItemController::isCharacterCorrect() const {
    return !shown() || inputControllerType != InputControllerType::InputCharacter || revealed() ||
           typedCharacter() == rightCharacter();
}
