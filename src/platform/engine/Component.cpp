/*
 * Keeps OnEnable and OnDisable paired and passes routines and timed calls to the engine with this
 * component as their owner. live_ records that OnEnable has been started without a matching
 * OnDisable, which makes repeated calls harmless.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_ || destroyed_) return;
    // Before awakening or under an inactive object only the flag changes.
    if (enabled && awoken_ && object_->activeInHierarchy())
        RunEnable();
    else if (!enabled)
        RunDisable();
}

void Component::RunEnable() {
    if (live_ || destroyed_) return;
    // Set before the callback, so an OnEnable that disables its own component still gets
    // OnDisable.
    live_ = true;
    object_->engine().TreeChanged();
    Engine::Guarded("OnEnable", [this] { OnEnable(); });
}

void Component::RunDisable() {
    if (!live_) return;
    live_ = false;
    object_->engine().TreeChanged();
    // Routines stop before OnDisable runs; calls made with Invoke are not cancelled here.
    object_->engine().StopRoutines(*this);
    Engine::Guarded("OnDisable", [this] { OnDisable(); });
}

RoutineId Component::StartRoutine(Routine routine) {
    return object_->engine().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
    object_->engine().StopRoutine(id);
}
void Component::StopAllRoutines() {
    object_->engine().StopRoutines(*this);
}

void Component::Invoke(const std::string& name, float seconds, std::function<void()> call) {
    // The interval of -1 stands for a call that does not repeat.
    object_->engine().Invoke(*this, name, seconds, -1, std::move(call));
}
void Component::InvokeRepeating(const std::string& name, float first, float interval,
                                std::function<void()> call) {
    object_->engine().Invoke(*this, name, first, interval, std::move(call));
}
void Component::CancelInvoke(const std::string& name) {
    object_->engine().CancelInvoke(*this, &name);
}
void Component::CancelInvoke() {
    // A null name asks for all of this component's calls instead of one.
    object_->engine().CancelInvoke(*this, nullptr);
}
bool Component::IsInvoking(const std::string& name) const {
    return object_->engine().IsInvoking(*this, name);
}

}  // namespace engine
