#pragma once

#include <memory>
#include <string>

#include "platform/engine/RectTransform.h"

class Hint_Skip_AskFriendController;
class QuestionScreenController;
class QuestionTypeTextController;
namespace engine {
class AnimatorController;
class SceneObject;
}  // namespace engine

// Pieces the question-area builders share.
namespace QuestionAreaParts {

// Height of the answer input of every question screen, help bar included; the card deck has
// the space above it.
constexpr float inputHeight = 900;
constexpr float helpBarHeight = 150;
constexpr float answersHeight = inputHeight - helpBarHeight - 80;

// Interface text number `index` of the selected language, shaped for Arabic.
std::string Ui(int index);

// A rectangle given from the parent's top left corner.
engine::RectTransform TopLeft(float x, float y, float width, float height);
// A rectangle centred across the parent, its top at `y`.
engine::RectTransform CentredAt(float y, float width, float height);

// The screen's frame: its full-screen object holds `screen`; the animated answer input rises from
// below ("inputUp") and holds the answers container (returned) over the help bar.
engine::SceneObject& BuildScreenFrame(engine::SceneObject& screenObject, QuestionScreenController& screen);

// The type-the-answer screen with its grid of letter slots and its keyboard.
QuestionTypeTextController& BuildQuestionTypeTextScreen(engine::SceneObject& parent);

}  // namespace QuestionAreaParts
