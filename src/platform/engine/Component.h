#pragma once

#include <functional>
#include <string>

#include "platform/engine/Routine.h"

namespace engine {

class SceneObject;
class Engine;

// Behaviour attached to a SceneObject. The engine calls, in this order:
//   Awake       once, when the object's scene has been built (active or not), or when the
//               component is added to an already built object;
//   OnEnable    each time the component becomes enabled while its object is active in the hierarchy;
//   Start       once, before the first Update the component gets;
//   every frame: FixedUpdate (per 0.02 s fixed step), Update, routines, animators, LateUpdate,
//               end-of-frame routines, render;
//   OnDisable   each time it stops being enabled-and-active (its routines stop then);
//   OnDestroy   once, when the object or component is destroyed (at the end of the frame).
// OnApplicationPause and OnApplicationFocus reach every enabled, active component.
// Invoke and InvokeRepeating run on game time and survive disabling; they end with the component.
class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}

    SceneObject& object() const { return *object_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return live_ && !destroyed_; }

    // Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    void Invoke(const std::string& name, float seconds, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float first, float interval, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Engine;

    void RunEnable();
    void RunDisable();

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable did not
    bool destroyed_ = false;
};

}  // namespace engine
