#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

namespace engine {

class Engine;
class SceneObject;
class Graphic;
class ScrollLayout;

enum class InputEventType { PointerDown, PointerUp, PointerMove, Wheel, Back, Key };

struct InputEvent {
    InputEventType type = InputEventType::PointerDown;
    Vec2 position{};  // canvas units, for pointer and wheel events
    std::string key;  // for Key: the text of the key pressed ("A", "Ş", "Return", "Down")
    float wheel = 0;  // for Wheel: notches turned, away from the player positive
};

// Queues the frame's input and hands it out at the start of the next frame: pointer events
// hit-test the topmost target under the pointer (a blocking target swallows the touch),
// the back key and keys go to their listeners, the most recent listener first.
// A press that moves beyond dragSlop becomes a drag of the nearest scroll view up the tree: the
// pressed handler is cancelled and gets no up; a press on a gliding list only stops it. The
// wheel scrolls the scroll view under the pointer; keys no listener used scroll the one under the
// pointer, else the topmost in view.
class Input {
public:
    // How far a press may wander, in canvas units, and still be a tap.
    static constexpr float dragSlop = 30;

    explicit Input(Engine& engine);

    void Push(InputEvent event);
    void PointerDown(Vec2 canvasPoint) { Push({InputEventType::PointerDown, canvasPoint, {}}); }
    void PointerUp(Vec2 canvasPoint) { Push({InputEventType::PointerUp, canvasPoint, {}}); }
    void PointerMove(Vec2 canvasPoint) { Push({InputEventType::PointerMove, canvasPoint, {}}); }
    void Wheel(Vec2 canvasPoint, float notches) { Push({InputEventType::Wheel, canvasPoint, {}, notches}); }
    void Tap(Vec2 canvasPoint) {
        PointerDown(canvasPoint);
        PointerUp(canvasPoint);
    }
    void BackKey() { Push({InputEventType::Back, {}, {}}); }
    void Key(std::string key) { Push({InputEventType::Key, {}, std::move(key)}); }

    // Listeners return true when they used the key; the key then goes no further.
    using KeyListener = std::function<bool(const std::string& key)>;
    int AddKeyListener(KeyListener listener);
    void RemoveKeyListener(int id);
    // Components that answer the back key (see BackKeyReceiver).
    bool backKeyDownThisFrame() const { return backThisFrame_; }

    // The topmost graphic that takes pointers under a canvas point, or nullptr; nullptr too for a
    // point off the canvas shown on screen.
    Graphic* HitTest(Vec2 canvasPoint) const;

    // Events wait to be delivered, or a press is held.
    bool HasPending() const { return !queue_.empty() || pressed_ != nullptr; }

    // Delivers the queued events; called by the engine at the start of a frame.
    void Dispatch();

private:
    // The topmost object under a point that takes pointers; with scrollAreas a scroll view counts
    // over its whole area.
    SceneObject* TargetAt(Vec2 point, bool scrollAreas) const;
    // The scroll view a press at a point would drag (over its rows or its empty area), or nullptr.
    ScrollLayout* ScrollViewAt(Vec2 point) const;
    ScrollLayout* KeyScrollView() const;

    Engine& engine_;
    std::deque<InputEvent> queue_;
    std::vector<std::pair<int, KeyListener>> keyListeners_;
    int nextListener_ = 1;
    SceneObject* pressed_ = nullptr;     // the object whose handler took the pointer down
    SceneObject* scrollView_ = nullptr;  // the scroll view the press may become a drag of
    bool dragging_ = false;
    Vec2 pressPoint_{};
    Vec2 lastPointer_{};
    bool backThisFrame_ = false;
};

}  // namespace engine
