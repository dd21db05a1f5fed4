#pragma once

#include <array>
#include <vector>

#include "platform/engine/Component.h"

class UserInputItemController;
namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

// The grid of letter slots of the type-the-answer screen: three rows of at least ten slots.
class UserInputController : public engine::Component {
public:
    static UserInputController* userInputController;

    // The rows, each holding its slots left to right as its children.
    engine::SceneObject* firstRow = nullptr;
    engine::SceneObject* secondRow = nullptr;
    engine::SceneObject* thirdRow = nullptr;
    // Its int parameter "shake" shakes the grid.
    engine::Animator* shakeAnimator = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // The slots of each row, in order.
    const std::array<std::vector<UserInputItemController*>, 3>& rows() const { return rows_; }
    std::array<engine::SceneObject*, 3> rowObjects() const { return {firstRow, secondRow, thirdRow}; }

    // The first shown slot free for typing, in reading order; nullptr when none is.
    UserInputItemController* getNextAvailableInput() const;
    // The last shown slot, in reading order, holding a typed letter; nullptr when none does.
    UserInputItemController* getLastTypedInput() const;
    bool AnswerTypedCorrectly() const;
    // Reveals a letter: the first unsolved one for the first hint, a random one after that.
    void SetCharacterForHint(bool firstHint);
    void ShakeAnim();
    // Rows fill from the right for an answer that reads right to left, from the left otherwise.
    void SetRightToLeft(bool rightToLeft);

private:
    std::array<std::vector<UserInputItemController*>, 3> rows_;
};
