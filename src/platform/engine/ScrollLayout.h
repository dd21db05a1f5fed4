#pragma once

#include <deque>
#include <string>

#include "platform/engine/Graphic.h"

namespace engine {

// Lays out the active children of its object from the top down, each at its own height and the
// object's full width, and scrolls them: by a drag that Input hands over (the content follows the
// finger and glides on when let go, slowing down), by the wheel and by the arrow keys. The offset
// always stays within the content. Put a RectMask beside it to clip.
class ScrollLayout : public Component {
public:
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    // The share of the glide's speed left after one second.
    float decelerationRate = 0.135f;
    // Below this speed (units a second) a glide stops.
    float stopSpeed = 20;
    // How far one notch of the wheel and one arrow key scroll.
    float lineStep = 150;

    float scrollOffset() const { return scrollOffset_; }
    float maxOffset() const;
    void ScrollTo(float offset);
    float contentHeight() const;
    // Units a second the content glides at; positive moves towards the end.
    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    // A drag: the finger moved by `dy` since the last call; letting go starts the glide.
    void BeginDrag();
    void Drag(float dy);
    void EndDrag();
    // Stops a glide where it is.
    void Hold() { velocity_ = 0; }
    // The wheel turned by `notches`, away from the player positive (towards the start).
    void Wheel(float notches);
    // Up, Down, PageUp, PageDown, Home and End scroll; false for any other key.
    bool ScrollKey(const std::string& key);

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Sample {
        double time;
        float offset;
    };
    void Jump(float offset);
    void Record();

    float scrollOffset_ = 0;
    float velocity_ = 0;
    bool dragging_ = false;
    std::deque<Sample> samples_;  // where the drag was lately, for the speed at letting go
};

}  // namespace engine
