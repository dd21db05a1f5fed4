#pragma once

#include <string>

#include "platform/engine/Geometry.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

// The few shapes every scene is made of, in the game's look.
namespace SceneKit {

// A child object placed by `rect`.
engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name,
                           const engine::RectTransform& rect);

// A rounded panel of one colour (radius 0: square).
engine::Image& Panel(engine::SceneObject& parent, const std::string& name, const engine::RectTransform& rect,
                     engine::Color color, float cornerRadius = 0);

// An image keeping its picture's aspect, with no picture until one is set.
engine::Image& Picture(engine::SceneObject& parent, const std::string& name,
                       const engine::RectTransform& rect);

// A picture from the packed files (assets/ui/...), tinted with `color`.
engine::Image& Picture(engine::SceneObject& parent, const std::string& name,
                       const engine::RectTransform& rect, const std::string& packedPath,
                       engine::Color color = {});

// A text that fills its rectangle.
engine::Text& Label(engine::SceneObject& parent, const std::string& name, const engine::RectTransform& rect,
                    const std::string& text, float fontSize, engine::Color color,
                    engine::TextAlign align = engine::TextAlign::Center);

// A rounded button with a centred label child named "Label".
engine::Button& LabelButton(engine::SceneObject& parent, const std::string& name,
                            const engine::RectTransform& rect, engine::Color color, const std::string& label,
                            engine::Color labelColor);

// A button over a panel without a label; the panel is the button's target graphic.
engine::Button& PlainButton(engine::SceneObject& parent, const std::string& name,
                            const engine::RectTransform& rect, engine::Color color, float cornerRadius);

// A full-screen layer that swallows every touch (a click on it does nothing).
engine::Button& Blocker(engine::SceneObject& parent, const std::string& name, engine::Color color);

}  // namespace SceneKit
