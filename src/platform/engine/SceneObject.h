#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"

namespace engine {

class Engine;

// A node of a scene: a name, a rectangle in its parent, children in draw order and components.
class SceneObject {
public:
    SceneObject(std::string name, SceneObject* parent, Engine* engine);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    Engine& engine() const { return *engine_; }

    // Which way the object lays out its children and its own texts and fills: as its parent
    // does (the screen's direction at the root), or pinned to one.
    enum class Direction { Inherit, LeftToRight, RightToLeft };
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction) { direction_ = direction; }
    bool LaysOutRightToLeft() const;
    // The direction of every screen, set with the language: right to left mirrors them all.
    static bool screensRightToLeft;
    static void ResetStaticState() { screensRightToLeft = false; }

    RectTransform& rect() { return rect_; }
    const RectTransform& rect() const { return rect_; }
    // Where the object stands on the canvas: its rectangle in its own unscaled space (`local`),
    // the mapping of that space to the canvas (world = offset + p * scale, the scales of the
    // object and of every ancestor applied about their pivots), and the result (`world`).
    struct Placement {
        Rect local;
        bool rightToLeft = false;  // how the object lays out what it holds
        Vec2 offset{};
        Vec2 scale{1, 1};
        Rect world;
        Vec2 ToWorld(Vec2 p) const { return offset + p * scale; }
    };
    Placement WorldPlacement() const;
    Rect WorldRect() const { return WorldPlacement().world; }
    // A move on the canvas as the change of anchoredPosition that makes it: scaled into the
    // parent's space, and turned round sideways under a parent laid out right to left.
    Vec2 AnchoredMove(Vec2 canvasMove) const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    SceneObject& AddChild(std::string name);
    // Moves this object under a new parent, at the end of its children.
    void SetParent(SceneObject& parent);
    // Moves this object to a place among its siblings (0 draws first); -1 moves it last.
    void SetSiblingIndex(int index);
    int SiblingIndex() const;

    // Finds a descendant by a path of names separated by '/', e.g. "MainMenu/PlayBtn".
    SceneObject* Find(std::string_view path) const;
    // Like Find, but a missing object is a bug in the scene: it throws std::logic_error.
    SceneObject& Require(std::string_view path) const;
    // The path from the root of the scene, for logs.
    std::string Path() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Destroys the object and its subtree at the end of the frame.
    void Destroy();
    bool destroyed() const { return destroyed_; }

private:
    friend class Engine;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool becameActive, bool changedHere);
    void MarkDestroyed();
    // Frees what was destroyed during the frame.
    void Reap();
    std::unique_ptr<SceneObject> Detach();

    std::string name_;
    SceneObject* parent_ = nullptr;
    Engine* engine_ = nullptr;
    RectTransform rect_;
    Direction direction_ = Direction::Inherit;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
