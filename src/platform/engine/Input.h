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

enum class InputEventType { PointerDown, PointerUp, PointerMove, Back, Key };

struct InputEvent {
    InputEventType type = InputEventType::PointerDown;
    Vec2 position{};  // canvas units, for pointer events
    std::string key;  // for Key: the text of the key pressed ("A", "Ş", "Return")
};

// Queues the frame's input and hands it out at the start of the next frame: pointer events
// hit-test the topmost target under the pointer (a blocking target swallows the touch),
// the back key and keys go to their listeners, the most recent listener first.
class Input {
public:
    explicit Input(Engine& engine);

    void Push(InputEvent event);
    void PointerDown(Vec2 canvasPoint) { Push({InputEventType::PointerDown, canvasPoint, {}}); }
    void PointerUp(Vec2 canvasPoint) { Push({InputEventType::PointerUp, canvasPoint, {}}); }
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

    // Delivers the queued events; called by the engine at the start of a frame.
    void Dispatch();

private:
    Engine& engine_;
    std::deque<InputEvent> queue_;
    std::vector<std::pair<int, KeyListener>> keyListeners_;
    int nextListener_ = 1;
    SceneObject* pressed_ = nullptr;  // the object whose handler took the pointer down
    Vec2 lastPointer_{};
    bool backThisFrame_ = false;
};

}  // namespace engine
