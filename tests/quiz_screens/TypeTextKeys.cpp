/*
 * Turns the type-the-answer screen's live keyboard and grid into strings and scene paths for
 * tests, and types words by clicking keys. State is read through the static controller pointers:
 * with a null pointer the readers return an empty list, while typing fails the test. Letters are
 * handled as strings because one letter can take several bytes in UTF-8.
 */
#include "quiz_screens/TypeTextKeys.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "quiz/KeyboardController.h"
#include "quiz/KeyboardInputElementController.h"
#include "quiz/UserInputController.h"
#include "quiz/UserInputItemController.h"
#include "quiz_screens/QuizScreensScene.h"

namespace quiz_screens {

namespace {

const std::string kScreen = "Canvas/QuestionScreens/QuestionTypeText/Input/Answers/";

// One walk serves both views of the grid; the flag only changes how letter slots are written, so
// spaces, special characters and dashes come out the same in both.
std::vector<std::string> Grid(bool asSeen) {
    std::vector<std::string> rows;
    const UserInputController* grid = UserInputController::userInputController;
    if (!grid) return rows;
    const auto objects = grid->rowObjects();
    for (size_t r = 0; r < 3; ++r) {
        // Hidden rows add nothing, so an index into the result matches the grid's row only while
        // no earlier row is hidden.
        if (!objects[r]->activeSelf()) continue;
        std::string text;
        for (const UserInputItemController* slot : grid->rows()[r]) {
            if (!slot->shown()) continue;
            switch (slot->inputControllerType) {
                case InputControllerType::InputCharacter:
                    if (!asSeen)
                        text += slot->rightCharacter();
                    else if (slot->revealed())
                        text += "[" + slot->rightCharacter() + "]";
                    else
                        text += slot->typedCharacter().empty() ? "_" : slot->typedCharacter();
                    break;
                case InputControllerType::EmptySpace:
                    text += " ";
                    break;
                case InputControllerType::SpecialCharacter:
                    text += slot->typedCharacter();
                    break;
                case InputControllerType::ContinueSign:
                    text += "-";
                    break;
            }
        }
        rows.push_back(text);
    }
    return rows;
}

}  // namespace

// Ten keys to a row, with rows and keys counted from 1 in the path: index 13 gives Row2/Key4.
std::string KeyPath(int index) {
    return kScreen + "Keyboard/Row" + std::to_string(index / 10 + 1) + "/Key" +
           std::to_string(index % 10 + 1);
}

// Slots are counted from 0, unlike the keys, so (0, 2) is the third slot of the first row. The row
// must be 0 to 2.
std::string SlotPath(int row, int column) {
    static const char* rows[] = {"FirstRow", "SecondRow", "ThirdRow"};
    return kScreen + "Grid/UserInput/" + rows[row] + "/Slot" + std::to_string(column);
}

std::vector<std::string> KeyLetters() {
    std::vector<std::string> letters;
    if (auto* keyboard = KeyboardController::keyboardController)
        for (const KeyboardInputElementController* key : keyboard->keyboardInputElement)
            letters.push_back(key->letter());
    return letters;
}

// A failed assertion leaves only this function: the caller goes on, and letters clicked so far
// stay typed.
void TypeWord(QuizScreensScene& scene, const std::string& word) {
    auto* keyboard = KeyboardController::keyboardController;
    ASSERT_NE(keyboard, nullptr);
    for (size_t pos = 0; pos < word.size();) {
        size_t length = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 letter. For U+0130, stored as C4 B0, the
        // second byte matches and the length becomes 2.
        while (pos + length < word.size() && (static_cast<unsigned char>(word[pos + length]) & 0xc0) == 0x80)
            ++length;
        const std::string letter = word.substr(pos, length);
        pos += length;
        int found = -1;
        // The search starts afresh for each letter because a click uses up its key. With a
        // repeated letter, the next clickable key that shows it is taken.
        for (int i = 0; i < static_cast<int>(keyboard->keyboardInputElement.size()); ++i)
            if (keyboard->keyboardInputElement[i]->clickable() &&
                keyboard->keyboardInputElement[i]->letter() == letter) {
                found = i;
                break;
            }
        ASSERT_GE(found, 0) << "no key shows " << letter;
        scene.game.Click(KeyPath(found));
    }
}

std::vector<std::string> GridAsSeen() {
    return Grid(true);
}
std::vector<std::string> GridAnswer() {
    return Grid(false);
}

}  // namespace quiz_screens
