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
    // Shows the typed letter; empty when free.
    engine::Text* userCharacter = nullptr;
    // Shows the right letter in upper case; its object shows only when the letter is revealed.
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
    // A letter of a right-to-left word is shown in the form it takes between the letters next
    // to it there (empty at the word's ends); its typed and right letters stay the plain letters.
    void SetJoining(bool joined, const std::string& letterBefore, const std::string& letterAfter);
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
    std::string Shown(const std::string& letter) const;

    std::string typed_;
    std::string correct_;
    bool joined_ = false;
    std::string letterBefore_;
    std::string letterAfter_;
};
