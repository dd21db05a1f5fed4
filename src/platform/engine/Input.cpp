/*
 * Turns queued pointer, wheel, back and key events into calls on the objects of the scene tree.
 * For a press, Dispatch searches the canvases from the highest sorting order down, then climbs
 * from the hit object to the nearest handler and the nearest scroll view. The pressed object, the
 * scroll view and the drag flag carry that press through its moves to its up. They are raw
 * pointers kept between events, so moves and ups look them up in the tree again before use.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScrollLayout.h"

namespace engine {

namespace {

// Parents come before children and earlier siblings before later ones; TargetAt relies on this
// order between canvases of equal sortingOrder. An inactive object hides its whole subtree, while
// a disabled canvas is only left out itself.
void CollectCanvases(SceneObject& object, std::vector<std::pair<int, SceneObject*>>& out) {
    if (!object.activeSelf() || object.destroyed()) return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled())
        out.emplace_back(canvas->sortingOrder, &object);
    for (const auto& child : object.children()) CollectCanvases(*child, out);
}

// Depth first, last drawn first; a nested canvas is searched on its own. With scrollAreas, a
// scroll view takes the pointer over its whole area, under its rows.
SceneObject* HitIn(SceneObject& object, Vec2 point, bool isCanvasRoot, bool scrollAreas) {
    if (!object.activeSelf() || object.destroyed()) return nullptr;
    // Without this a nested canvas would be hit at its parent's place in the order instead of at
    // its own sortingOrder.
    if (!isCanvasRoot && object.GetComponent<Canvas>()) return nullptr;
    if (auto* mask = object.GetComponent<RectMask>();
        mask && mask->enabled() && !object.WorldRect().Contains(point))
        return nullptr;
    const auto& children = object.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (SceneObject* hit = HitIn(**it, point, false, scrollAreas)) return hit;
    // Tested after the children, since a child may reach outside its parent's rectangle and still
    // be hit there.
    if (!object.WorldRect().Contains(point)) return nullptr;
    auto* graphic = object.GetComponent<Graphic>();
    if (graphic && graphic->enabled() && graphic->raycastTarget) return &object;
    if (auto* scroll = object.GetComponent<ScrollLayout>(); scrollAreas && scroll && scroll->enabled())
        return &object;
    return nullptr;
}

// Compares addresses and never reads through `wanted`, so it can be asked about an object that may
// no longer exist.
bool Contains(const SceneObject& root, const SceneObject* wanted) {
    if (&root == wanted) return true;
    for (const auto& child : root.children())
        if (Contains(*child, wanted)) return true;
    return false;
}

// The nearest object, from the hit one upwards, with an enabled pointer handler.
SceneObject* HandlerObject(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<PointerHandler*>(c.get()) && c->IsActiveAndEnabled()) return o;
    return nullptr;
}

// PointerHandler is not a Component, hence the cast across. The enabled state is checked at each
// call, so a handler disabled since the press gets no further event.
PointerHandler* HandlerOf(SceneObject* o) {
    if (!o) return nullptr;
    for (const auto& c : o->components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->IsActiveAndEnabled()) return h;
    return nullptr;
}

ScrollLayout* ScrollOf(SceneObject* o) {
    auto* scroll = o ? o->GetComponent<ScrollLayout>() : nullptr;
    return scroll && scroll->IsActiveAndEnabled() ? scroll : nullptr;
}

// The nearest object, from the hit one upwards, with an enabled scroll view.
SceneObject* ScrollObject(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent())
        if (ScrollOf(o)) return o;
    return nullptr;
}

void CollectScrollViews(SceneObject& object, std::vector<ScrollLayout*>& out) {
    if (!object.activeSelf() || object.destroyed()) return;
    if (ScrollLayout* scroll = ScrollOf(&object)) out.push_back(scroll);
    for (const auto& child : object.children()) CollectScrollViews(*child, out);
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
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

SceneObject* Input::TargetAt(Vec2 point, bool scrollAreas) const {
    // Only the canvas on screen takes touches: what has slid off it is out of reach.
    if (!engine_.canvasRect().Contains(point)) return nullptr;
    std::vector<std::pair<int, SceneObject*>> canvases;
    for (SceneObject* root : engine_.scenes().Roots()) CollectCanvases(*root, canvases);
    // Stable, so canvases of equal order stay in tree order and, read from the back, the later one
    // is asked first.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (SceneObject* hit = HitIn(*it->second, point, true, scrollAreas)) return hit;
    return nullptr;
}

Graphic* Input::HitTest(Vec2 point) const {
    SceneObject* hit = TargetAt(point, false);
    return hit ? hit->GetComponent<Graphic>() : nullptr;
}

// The climb starts at the topmost target, so a blocker lying over a scroll view from outside it
// hides that view.
ScrollLayout* Input::ScrollViewAt(Vec2 point) const {
    return ScrollOf(ScrollObject(TargetAt(point, true)));
}

ScrollLayout* Input::KeyScrollView() const {
    if (ScrollLayout* under = ScrollViewAt(lastPointer_)) return under;
    // Else the last drawn scroll view that nothing covers at the middle of what shows of it.
    std::vector<ScrollLayout*> views;
    for (SceneObject* root : engine_.scenes().Roots()) CollectScrollViews(*root, views);
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        // On a canvas of y 0..1600, a view of y 0..2000 is tested at y 800, not at its own middle
        // of 1000.
        const Rect shown = (*it)->object().WorldRect().Intersect(engine_.canvasRect());
        if (ScrollViewAt({shown.x + shown.width / 2, shown.y + shown.height / 2}) == *it) return *it;
    }
    return nullptr;
}

// Events that a handler pushes during the loop join the same queue and are delivered in this call
// too, unless a second back key ends it first.
void Input::Dispatch() {
    backThisFrame_ = false;
    // The pointer may be stale: destroyed() is read only after its address has been found in the
    // live tree.
    auto stillThere = [this](const SceneObject* o) {
        if (!o) return false;
        for (SceneObject* root : engine_.scenes().Roots())
            if (Contains(*root, o)) return !o->destroyed();
        return false;
    };
    while (!queue_.empty()) {
        InputEvent event = std::move(queue_.front());
        // Leaves before pop_front, so the second back key and what is queued behind it wait for
        // the next call. The move above does not change its type, so it is still a back key then.
        if (event.type == InputEventType::Back && backThisFrame_) break;  // one back key a frame
        queue_.pop_front();
        switch (event.type) {
            case InputEventType::PointerDown: {
                SceneObject* hit = TargetAt(event.position, true);
                pressed_ = HandlerObject(hit);
                scrollView_ = ScrollObject(hit);
                dragging_ = false;
                pressPoint_ = lastPointer_ = event.position;
                // A touch on a gliding list only stops it.
                if (ScrollLayout* scroll = ScrollOf(scrollView_); scroll && scroll->velocity() != 0) {
                    scroll->Hold();
                    // The row under the finger must not act, but scrollView_ stays set, so this
                    // press can still become a drag.
                    pressed_ = nullptr;
                }
                if (PointerHandler* h = HandlerOf(pressed_))
                    Engine::Guarded("pointer down", [&] { h->OnPointerDown(event.position); });
                break;
            }
            case InputEventType::PointerMove: {
                Vec2 delta = event.position - lastPointer_;
                lastPointer_ = event.position;
                if (!stillThere(pressed_)) pressed_ = nullptr;
                ScrollLayout* scroll = stillThere(scrollView_) ? ScrollOf(scrollView_) : nullptr;
                // With no scroll view the press stays with its handler however far it wanders; the
                // up event tells it whether it ended over the object.
                if (!scroll) break;
                if (!dragging_) {
                    // Measured from the press point, so small steps add up: moves to 20 and then
                    // 40 units away start the drag at the second.
                    if (Distance(event.position, pressPoint_) <= dragSlop) break;
                    dragging_ = true;
                    if (PointerHandler* h = HandlerOf(std::exchange(pressed_, nullptr)))
                        Engine::Guarded("pointer cancel", [&] { h->OnPointerCancel(); });
                    scroll->BeginDrag();
                    // In that case, straight down, Drag first gets 40, not the last step of 20.
                    delta = event.position - pressPoint_;  // the content catches up with the finger
                }
                scroll->Drag(delta.y);
                break;
            }
            case InputEventType::PointerUp: {
                SceneObject* scrollView = std::exchange(scrollView_, nullptr);
                // A drag ends without an up for the handler, which was cancelled when the drag
                // began.
                if (std::exchange(dragging_, false)) {
                    if (ScrollLayout* scroll = stillThere(scrollView) ? ScrollOf(scrollView) : nullptr)
                        scroll->EndDrag();
                    break;
                }
                if (!stillThere(pressed_)) pressed_ = nullptr;
                SceneObject* pressed = std::exchange(pressed_, nullptr);
                if (PointerHandler* h = HandlerOf(pressed)) {
                    // Compares handler objects, not hit objects: a press on a button's label
                    // released on its background still counts as over.
                    bool over = HandlerObject(TargetAt(event.position, true)) == pressed;
                    Engine::Guarded("pointer up", [&] { h->OnPointerUp(event.position, over); });
                }
                break;
            }
            case InputEventType::Wheel:
                // KeyScrollView starts from this point, so turning the wheel also chooses the view
                // that later keys scroll.
                lastPointer_ = event.position;
                if (ScrollLayout* scroll = ScrollViewAt(event.position)) scroll->Wheel(event.wheel);
                break;
            case InputEventType::Back:
                // Only raises a flag, which stays up until the next Dispatch clears it.
                backThisFrame_ = true;
                break;
            case InputEventType::Key: {
                auto listeners = keyListeners_;  // a listener may add or remove listeners
                bool used = false;
                for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
                    Engine::Guarded("key", [&] { used = it->second(event.key); });
                    if (used) break;
                }
                if (!used)
                    if (ScrollLayout* scroll = KeyScrollView()) scroll->ScrollKey(event.key);
                break;
            }
        }
    }
}

}  // namespace engine
