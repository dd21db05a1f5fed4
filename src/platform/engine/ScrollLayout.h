#pragma once

#include "platform/engine/Graphic.h"

namespace engine {

// Lays out the active children of its object from the top down, each at its own height and the
// object's full width, and scrolls them by dragging. Put a RectMask beside it to clip.
class ScrollLayout : public Component, public PointerHandler {
public:
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;

    float scrollOffset() const { return scrollOffset_; }
    void ScrollTo(float offset);
    float contentHeight() const;

    void LateUpdate() override;
    void OnPointerDrag(Vec2 point, Vec2 delta) override;

private:
    float scrollOffset_ = 0;
};

}  // namespace engine
