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
// A rectangle across the parent but for `inset` at either side, its top at `y`.
engine::RectTransform Across(float y, float height, float inset);

// Whether the screen is wider than tall: the question card and the answers then stand side by side.
bool Landscape(const engine::SceneObject& object);
// Where the card deck stands, between the header and the answer input or, on a landscape screen,
// in the half at the start beside it.
engine::RectTransform DeckSpace(const engine::SceneObject& parent);
// Where the question screens stand, their answer input at the bottom: the whole screen or, on a
// landscape screen, the half at the end beside the card deck.
engine::RectTransform InputSpace(const engine::SceneObject& parent);

// The screen's frame: its full-screen object holds `screen`; the animated answer input rises from
// below ("inputUp") and holds the answers container (returned) over the help bar.
engine::SceneObject& BuildScreenFrame(engine::SceneObject& screenObject, QuestionScreenController& screen);

// The type-the-answer screen with its grid of letter slots and its keyboard.
QuestionTypeTextController& BuildQuestionTypeTextScreen(engine::SceneObject& parent);

}  // namespace QuestionAreaParts
