#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "quiz/PositionFromKeyBoard.h"

class KeyboardInputElementController;
namespace engine {
class SceneObject;
}

// The letter keyboard of the type-the-answer screen: rows of ten keys. A hardware key presses
// the on-screen key of its letter while the keyboard shows; Backspace presses the slot of the
// last letter typed, which gives it back.
class KeyboardController : public engine::Component {
public:
    static KeyboardController* keyboardController;

    // The keys in row-major order: the key at place i of row r is element r * 10 + i % 10.
    std::vector<KeyboardInputElementController*> keyboardInputElement;
    // The rows of keys, top first.
    std::vector<engine::SceneObject*> keyboardRows;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Uses up the first key showing the letter; false when no key shows it.
    bool RemoveCharacterThatWasUsedForHint(const std::string& letter);
    // Gives a letter back to the key it came from.
    void ReturnCharacter(const PositionFromKeyBoard& position, const std::string& letter);
    PositionFromKeyBoard PlaceOf(const KeyboardInputElementController& key) const;
    // Clicks the first clickable key of a typed letter (one grapheme cluster), as a touch on it
    // would; false when no key takes it or something covers the key.
    bool PressKeyOfTypedLetter(const std::string& typed);
    // Clicks the grid's slot of the last letter typed, as a touch on it would; false when no
    // letter is typed or something covers its slot.
    bool PressSlotOfLastTypedLetter();

private:
    int keyListener_ = 0;
};
