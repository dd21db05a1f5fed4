/*
 * Keeps a tree in which each parent owns its children and each object its components. Placement is
 * worked out afresh on request by walking up to the root, while activation and destruction walk
 * down and call the components. Those calls can run arbitrary component code, so activation
 * rechecks the object's state after each one. Destruction has two stages: Destroy marks a subtree
 * and notifies its components at once, and Reap later frees the marked children.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"

namespace engine {

bool SceneObject::screensRightToLeft = false;

namespace {
const bool resetRegistered = ProcessState::AddReset(&SceneObject::ResetStaticState);
}

SceneObject::SceneObject(std::string name, SceneObject* parent, Engine* engine)
    : name_(std::move(name)), parent_(parent), engine_(engine) {}

SceneObject::~SceneObject() = default;

SceneObject::Placement SceneObject::WorldPlacement() const {
    Placement parent;
    if (parent_) {
        parent = parent_->WorldPlacement();
    } else {
        // A root is laid out in the canvas rectangle as if that were its parent, with no offset
        // and a scale of 1.
        parent.local = engine_->canvasRect();
        parent.world = parent.local;
        parent.rightToLeft = screensRightToLeft;
    }
    Placement p;
    p.local = rect_.LocalRect(parent.local, parent.rightToLeft);
    p.rightToLeft =
        direction_ == Direction::Inherit ? parent.rightToLeft : direction_ == Direction::RightToLeft;
    Vec2 pivotPoint{p.local.x + rect_.pivot.x * p.local.width, p.local.y + rect_.pivot.y * p.local.height};
    // world(q) = parent(pivot + (q - pivot) * scale)
    p.scale = rect_.scale * parent.scale;
    // Chosen so that the pivot stays put under the object's own scale: with the pivot at 100, a
    // scale of 0.5 and an unscaled parent, the offset is 100 - 50 = 50, and 50 + 100 * 0.5 gives
    // 100 again.
    p.offset = parent.offset + (pivotPoint - pivotPoint * rect_.scale) * parent.scale;
    Vec2 a = p.ToWorld(p.local.Min()), b = p.ToWorld(p.local.Max());
    // A negative scale swaps the corners, so the minimum and the absolute size keep the rectangle
    // upright.
    p.world = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    return p;
}

Vec2 SceneObject::AnchoredMove(Vec2 canvasMove) const {
    if (!parent_) return canvasMove;
    const Placement space = parent_->WorldPlacement();
    // A canvas move of 10 to the right under a parent of scale 2 laid out right to left becomes
    // -5.
    return {(space.rightToLeft ? -canvasMove.x : canvasMove.x) / space.scale.x, canvasMove.y / space.scale.y};
}

bool SceneObject::LaysOutRightToLeft() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->direction_ != Direction::Inherit) return o->direction_ == Direction::RightToLeft;
    return screensRightToLeft;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return !destroyed_;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent only the flag changes, since the object's effective activity stays
    // the same.
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    if (parentActive && !destroyed_) PropagateActivation(active, true);
}

// Tells this object's components first and then the children's. During a build no component is
// called, though the walk still goes down.
void SceneObject::PropagateActivation(bool becameActive, bool changedHere) {
    // Below the object that changed, a child inactive by itself was and stays off.
    if (!changedHere && !activeSelf_) return;
    if (!engine_->building()) {
        // Walked by index because a component's call may add components and reallocate the vector.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.destroyed_) continue;
            if (becameActive && c.enabled_ && c.awoken_)
                c.RunEnable();
            else if (!becameActive)
                c.RunDisable();
            // A call may have changed our activity again; stop following a stale change.
            if (activeInHierarchy() != becameActive) return;
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActivation(becameActive, false);
}

SceneObject& SceneObject::AddChild(std::string name) {
    children_.push_back(std::make_unique<SceneObject>(std::move(name), this, engine_));
    return *children_.back();
}

// Hands ownership from the parent to the caller, who must keep the result or the object is freed.
// A root gives null, as no parent owns it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject& parent) {
    if (&parent == parent_) return;
    bool wasActive = activeInHierarchy();
    std::unique_ptr<SceneObject> self = Detach();
    if (!self) throw std::logic_error("SetParent on a root object: " + name_);
    parent_ = &parent;
    parent.children_.push_back(std::move(self));
    engine_->TreeChanged();
    bool nowActive = activeInHierarchy();
    // Components hear of the move only if it changed the effective activity, as when going from an
    // active parent to an inactive one.
    if (wasActive != nowActive && activeSelf_) PropagateActivation(nowActive, true);
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C. Anything out
    // of range means last.
    if (index < 0 || index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
    siblings.insert(siblings.begin() + index, std::move(self));
    engine_->TreeChanged();
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

// Takes the first live child matching each name and doesn't go back to try a later sibling of the
// same name. An empty path gives the object itself.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (const auto& child : current->children_)
            if (child->name_ == part && !child->destroyed_) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

SceneObject& SceneObject::Require(std::string_view path) const {
    SceneObject* found = Find(path);
    if (!found) throw std::logic_error("scene object missing: " + Path() + "/" + std::string(path));
    return *found;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // Set before the engine hears of the component, so that its object is already known by then.
    component->object_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    engine_->ComponentAttached(c);
}

void SceneObject::Destroy() {
    if (destroyed_) return;
    MarkDestroyed();
    engine_->ObjectDestroyed();
}

void SceneObject::MarkDestroyed() {
    // Children go first, so their components get OnDestroy before the parent's do.
    for (auto& child : children_) child->MarkDestroyed();
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        // Disabling, stopping routines and cancelling invokes come before OnDestroy. The component
        // is marked only afterwards, so GetComponent can still find it during these calls.
        c->RunDisable();
        engine_->StopRoutines(*c);
        engine_->CancelInvoke(*c, nullptr);
        if (c->awoken_) Engine::Guarded("OnDestroy", [&c] { c->OnDestroy(); });
        c->destroyed_ = true;
    }
    destroyed_ = true;
}

// Erasing a child frees its whole subtree; only survivors are searched further. The object it is
// called on is never freed here.
void SceneObject::Reap() {
    std::erase_if(children_, [](const auto& child) { return child->destroyed_; });
    for (auto& child : children_) child->Reap();
}

}  // namespace engine
