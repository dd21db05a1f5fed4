#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// One key of the letter keyboard: one letter, which may be a cluster of several characters.
class KeyboardInputElementController : public engine::Component {
public:
    // The key's letter; empty when used.
    engine::Text* keyboardInputChar = nullptr;
    engine::Button* keyButton = nullptr;

    void Start() override;

    // Shows the letter (one grapheme cluster), composed, in the selected language's upper case.
    void AsignCharacterToElement(const std::string& letter);
    void enableInput(bool enabled);
    void DisableElementForInput();
    void KeyboardInpuElementClicked();

    const std::string& letter() const;
    bool clickable() const;
};
