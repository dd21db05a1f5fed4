#pragma once

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The pieces every dialog's card is made of.
namespace DialogCard {

inline constexpr float width = 900;

// The card in the middle of the dialog's object, growing in from nothing when the dialog opens.
engine::Image& Panel(engine::SceneObject& dialogObject, float height);
// The heading at the top, centred and clear of the close button.
engine::Text& Title(engine::SceneObject& card);
// The close button in the card's corner.
engine::Button& CloseButton(engine::SceneObject& card);

}  // namespace DialogCard
