#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "questions/TypeTextGridLayout.h"
#include "quiz/PositionFromKeyBoard.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// One slot of the type-the-answer grid: a letter to type, a space, an apostrophe or a line-break dash.
class UserInputItemController : public engine::Component {
public:
    InputControllerType inputControllerType = InputControllerType::InputCharacter;
    // What the slot shows as typed; empty when free.
    engine::Text* userCharacter = nullptr;
    // The right letter in upper case; its object shows only when the letter is revealed.
    engine::Text* correctCharacter = nullptr;
    engine::SceneObject* dash = nullptr;
    engine::SceneObject* continueSign = nullptr;
    // The slot's own button: clickable only as a letter slot.
    engine::Button* slotButton = nullptr;
    // The key the typed letter came from.
    std::optional<PositionFromKeyBoard> positionOfCharacterFromKeyBoard;
    int standardCharWidth = 115;
    int otherCharWidth = 50;
    static constexpr int narrowPhoneCharWidth = 90;

    void Start() override;

    void SetControllerType(InputControllerType type);
    void setUserCharacter(const std::string& text);
    void setCorrectCharacter(const std::string& text);
    void showDash(bool show);
    void showContinueSign(bool show);
    void ShowCorrectCharacterCharInUserInput(bool show);
    void RemoveUserInputElement();
    bool CanBeRemovedWhenHintActivated() const { return !revealed(); }
    void UserInpuElementClicked();

    bool shown() const;
    bool revealed() const;
    const std::string& typedCharacter() const;
    const std::string& rightCharacter() const;
    // A letter slot that is free for typing.
    bool availableForInput() const;
    bool isCharacterCorrect() const;

private:
    void SetCellWidth(int width);
};
