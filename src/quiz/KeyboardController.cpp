/*
 * Links the on-screen keys, the slots of the answer grid and a physical keyboard. Typed keys
 * become clicks on the matching on-screen button, so they take the same path as a touch and are
 * refused where a touch would be blocked. Hints take letters off the keys, and ReturnCharacter
 * puts a letter back at the place it came from.
 */
#include "quiz/KeyboardController.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/SceneObject.h"
#include "questions/Graphemes.h"
#include "questions/Language.h"
#include "questions/LanguageUpperCase.h"
#include "quiz/KeyboardInputElementController.h"
#include "quiz/UserInputController.h"
#include "quiz/UserInputItemController.h"

KeyboardController* KeyboardController::keyboardController = nullptr;

namespace {

constexpr int kKeysPerRow = 10;
const std::string kBackspace = "Backspace";

// Whether a touch at the key's middle would reach it, nothing laid over it.
bool TouchReaches(const engine::SceneObject& key) {
    const engine::Rect r = key.WorldRect();
    const engine::Graphic* hit =
        engine::Engine::Get().input().HitTest({r.x + r.width / 2, r.y + r.height / 2});
    // The hit may be a graphic inside the key, such as its label, so the search climbs through the
    // parents.
    for (const engine::SceneObject* o = hit ? &hit->object() : nullptr; o; o = o->parent())
        if (o == &key) return true;
    return false;
}

}  // namespace

void KeyboardController::Awake() {
    keyboardController = this;
}

void KeyboardController::OnEnable() {
    keyListener_ = engine::Engine::Get().input().AddKeyListener([this](const std::string& key) {
        return key == kBackspace ? PressSlotOfLastTypedLetter() : PressKeyOfTypedLetter(key);
    });
}

void KeyboardController::OnDisable() {
    if (keyListener_) engine::Engine::Get().input().RemoveKeyListener(keyListener_);
    keyListener_ = 0;
}

void KeyboardController::OnDestroy() {
    if (keyboardController == this) keyboardController = nullptr;
}

bool KeyboardController::RemoveCharacterThatWasUsedForHint(const std::string& letter) {
    // Stops at the first match: if a letter is on two keys, the other one stays usable.
    for (KeyboardInputElementController* key : keyboardInputElement)
        if (key && key->letter() == letter) {
            key->DisableElementForInput();
            return true;
        }
    return false;
}

void KeyboardController::ReturnCharacter(const PositionFromKeyBoard& position, const std::string& letter) {
    // Row 1, place 3 is index 13. A negative row becomes a huge index in the cast, but the check
    // below rejects it.
    const size_t index = static_cast<size_t>(position.rowInKeyBoard * kKeysPerRow +
                                             position.indexInRowFromKeyBoard % kKeysPerRow);
    if (position.rowInKeyBoard < 0 || index >= keyboardInputElement.size() || !keyboardInputElement[index]) {
        spdlog::warn("letter {} has no key at row {} place {} to go back to", letter, position.rowInKeyBoard,
                     position.indexInRowFromKeyBoard);
        return;
    }
    keyboardInputElement[index]->AsignCharacterToElement(letter);
    keyboardInputElement[index]->enableInput(true);
}

PositionFromKeyBoard KeyboardController::PlaceOf(const KeyboardInputElementController& key) const {
    // The place is the key's row in keyboardRows and its order among its siblings; a key outside
    // those rows gets a default place.
    const engine::SceneObject* row = key.object().parent();
    for (size_t r = 0; r < keyboardRows.size(); ++r)
        if (keyboardRows[r] == row) return {static_cast<int>(r), key.object().SiblingIndex()};
    return {};
}

bool KeyboardController::PressKeyOfTypedLetter(const std::string& typed) {
    if (!Graphemes::IsOne(typed)) return false;
    // Composing first lets a letter typed as base plus accent equal the key's single composed
    // letter.
    const std::string letter =
        LanguageUpperCase::ToUpper(Graphemes::Composed(typed), Language::SELECTED_LANGUAGE());
    for (KeyboardInputElementController* key : keyboardInputElement) {
        // Keys that can't be clicked are passed over, so a repeated letter finds its next free
        // key.
        if (!key || !key->clickable() || key->letter() != letter) continue;
        // A covered key ends the search; no other key with the same letter is tried.
        if (!TouchReaches(key->object())) return false;
        key->keyButton->Click();
        return true;
    }
    return false;
}

bool KeyboardController::PressSlotOfLastTypedLetter() {
    const UserInputController* grid = UserInputController::userInputController;
    UserInputItemController* slot = grid ? grid->getLastTypedInput() : nullptr;
    if (!slot || !slot->slotButton || !TouchReaches(slot->slotButton->object())) return false;
    slot->slotButton->Click();
    return true;
}
