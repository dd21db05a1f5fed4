#include "platform/engine/Input.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/SceneObject.h"

namespace engine {

namespace {

void CollectCanvases(SceneObject& object, std::vector<std::pair<int, SceneObject*>>& out) {
    if (!object.activeSelf() || object.destroyed()) return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled())
        out.emplace_back(canvas->sortingOrder, &object);
    for (const auto& child : object.children()) CollectCanvases(*child, out);
}

// Depth first, last drawn first; a nested canvas is searched on its own.
Graphic* HitIn(SceneObject& object, Vec2 point, bool isCanvasRoot) {
    if (!object.activeSelf() || object.destroyed()) return nullptr;
    if (!isCanvasRoot && object.GetComponent<Canvas>()) return nullptr;
    if (auto* mask = object.GetComponent<RectMask>();
        mask && mask->enabled() && !object.WorldRect().Contains(point))
        return nullptr;
    const auto& children = object.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* hit = HitIn(**it, point, false)) return hit;
    auto* graphic = object.GetComponent<Graphic>();
    if (graphic && graphic->enabled() && graphic->raycastTarget && object.WorldRect().Contains(point))
        return graphic;
    return nullptr;
}

bool Contains(const SceneObject& root, const SceneObject* wanted) {
    if (&root == wanted) return true;
    for (const auto& child : root.children())
        if (Contains(*child, wanted)) return true;
    return false;
}

// The nearest object, from the hit one upwards, with an enabled pointer handler.
SceneObject* HandlerObject(Graphic* hit) {
    for (SceneObject* o = hit ? &hit->object() : nullptr; o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<PointerHandler*>(c.get()) && c->IsActiveAndEnabled()) return o;
    return nullptr;
}

PointerHandler* HandlerOf(SceneObject* o) {
    if (!o) return nullptr;
    for (const auto& c : o->components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->IsActiveAndEnabled()) return h;
    return nullptr;
}

}  // namespace

Input::Input(Engine& engine) : engine_(engine) {}

void Input::Push(InputEvent event) {
    queue_.push_back(std::move(event));
}

int Input::AddKeyListener(KeyListener listener) {
    keyListeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Input::RemoveKeyListener(int id) {
    std::erase_if(keyListeners_, [id](const auto& l) { return l.first == id; });
}

Graphic* Input::HitTest(Vec2 point) const {
    // Only the canvas on screen takes touches: what has slid off it is out of reach.
    if (!engine_.canvasRect().Contains(point)) return nullptr;
    std::vector<std::pair<int, SceneObject*>> canvases;
    for (SceneObject* root : engine_.scenes().Roots()) CollectCanvases(*root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* hit = HitIn(*it->second, point, true)) return hit;
    return nullptr;
}

void Input::Dispatch() {
    backThisFrame_ = false;
    auto stillThere = [this](const SceneObject* o) {
        if (!o) return false;
        for (SceneObject* root : engine_.scenes().Roots())
            if (Contains(*root, o)) return !o->destroyed();
        return false;
    };
    while (!queue_.empty()) {
        InputEvent event = std::move(queue_.front());
        if (event.type == InputEventType::Back && backThisFrame_) break;  // one back key a frame
        queue_.pop_front();
        switch (event.type) {
            case InputEventType::PointerDown: {
                pressed_ = HandlerObject(HitTest(event.position));
                lastPointer_ = event.position;
                if (PointerHandler* h = HandlerOf(pressed_))
                    Engine::Guarded("pointer down", [&] { h->OnPointerDown(event.position); });
                break;
            }
            case InputEventType::PointerMove: {
                Vec2 delta = event.position - lastPointer_;
                lastPointer_ = event.position;
                if (!stillThere(pressed_)) pressed_ = nullptr;
                if (PointerHandler* h = HandlerOf(pressed_))
                    Engine::Guarded("pointer drag", [&] { h->OnPointerDrag(event.position, delta); });
                break;
            }
            case InputEventType::PointerUp: {
                if (!stillThere(pressed_)) pressed_ = nullptr;
                SceneObject* pressed = std::exchange(pressed_, nullptr);
                if (PointerHandler* h = HandlerOf(pressed)) {
                    bool over = HandlerObject(HitTest(event.position)) == pressed;
                    Engine::Guarded("pointer up", [&] { h->OnPointerUp(event.position, over); });
                }
                break;
            }
            case InputEventType::Back:
                backThisFrame_ = true;
                break;
            case InputEventType::Key: {
                auto listeners = keyListeners_;  // a listener may add or remove listeners
                for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
                    bool used = false;
                    Engine::Guarded("key", [&] { used = it->second(event.key); });
                    if (used) break;
                }
                break;
            }
        }
    }
}

}  // namespace engine
