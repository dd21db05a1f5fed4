#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace engine {

// Something drawn: a colour with alpha, and whether it takes the pointer (a target that takes
// the pointer and has no handler above it swallows the touch, as a blocker does).
class Graphic : public Component {
public:
    Color color{};
    // Multiplied into color when drawn; a button sets it on its target graphic.
    Color tint{};
    bool raycastTarget = true;
};

// Clips the drawing and the pointer targets of its object's descendants to the object's rectangle.
class RectMask : public Component {};

// Answers pointer events that hit a graphic of its object or of a descendant.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(Vec2 point) {}
    // The press moved on and became a scroll view's drag: let go without acting, no up follows.
    virtual void OnPointerCancel() {}
    // `over` is whether the pointer came up over the object that took the pointer down.
    virtual void OnPointerUp(Vec2 point, bool over) {}
};

// The root of a drawn tree; canvases draw and take pointers in sortingOrder (higher on top).
class Canvas : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace engine
