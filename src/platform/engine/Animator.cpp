/*
 * Runs a state machine over a shared controller: each step advances the current state's time,
 * writes its tracks into the scene, updates its behaviours and then looks for a transition. Play
 * and OnEnable only note a pending state, which the next step enters. Behaviours and active tracks
 * can call back into the animator or switch it off in the middle of a step, so such calls raise
 * changes_, and the step stops as soon as it sees a different count. Parameter values belong to
 * each animator and are read when transitions are tested.
 */
#include "platform/engine/Animator.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"

namespace engine {

namespace {

using Type = AnimatorController::ParameterType;
using Test = AnimatorController::Condition::Test;

// Sums of frame times fall a hair short of a round length; a microsecond counts as there.
constexpr double timeTolerance = 1e-6;

// A state without length counts as finished at once. The result is not cut at 1: a looping state
// of 2 s gives 2.5 after 5 s.
double Normalized(const AnimatorController::State& state, double time) {
    return state.length > 0 ? time / state.length : 1;
}

const bool resetRegistered = ProcessState::AddReset(&Animator::ResetStaticState);

}  // namespace

bool Animator::reducedMotion = false;

// Each animator makes its own behaviours, in the order of the controller's states, so behaviours_
// shares its index with them. The default state is only pending here; it is entered in the first
// step.
Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    if (!controller_ || controller_->states().empty()) throw std::logic_error("animator without states");
    for (const auto& state : controller_->states()) {
        auto& own = behaviours_.emplace_back();
        for (const auto& make : state.behaviours) own.push_back(make());
    }
    values_.resize(controller_->parameters().size());
    state_ = pending_ = controller_->defaultState();
}

Animator::~Animator() = default;

// Starts over from the default state but leaves the parameter values, set triggers included, as
// they were.
void Animator::OnEnable() {
    ++changes_;
    pending_ = controller_->defaultState();
}

void Animator::OnDisable() {
    ++changes_;
    pending_ = -1;
    // Inside a call of its own step the exit waits until that call has returned.
    if (entered_ && calling_ == 0) Exit();
}

// The counter tells OnDisable that a step is running, and the guard lowers it even when the step
// throws. If the animator was switched off meanwhile, the exit that OnDisable put off happens
// here, once the outermost step has ended.
void Animator::Animate(double deltaTime) {
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
    };
    {
        Depth depth(calling_);
        Advance(deltaTime);
    }
    if (calling_ == 0 && entered_ && !IsActiveAndEnabled()) Exit();
}

void Animator::Advance(double deltaTime) {
    // Entering takes up the whole step: the frame's time is not added, so a new state shows its
    // starting pose first.
    if (pending_ >= 0) {
        int next = pending_;
        pending_ = -1;
        SwitchTo(next);
        return;
    }
    assert(entered_);
    uint64_t changes = changes_;
    // A negative speed holds the state still instead of running it backwards.
    time_ += deltaTime * std::max(0.f, speed);
    WritePose();
    if (changes_ != changes) return;
    Dispatch(&StateBehaviour::OnStateUpdate);
    if (changes_ != changes) return;
    if (const auto* transition = ReadyTransition()) {
        // Only the triggers of the chosen transition are used up; others stay set. They are
        // cleared before the switch, so a trigger that an exit or enter behaviour sets again
        // survives.
        for (const auto& condition : transition->conditions)
            if (condition.test == Test::TriggerSet) values_[condition.parameterIndex].b = false;
        SwitchTo(transition->to);
    }
}

void Animator::SwitchTo(int state) {
    uint64_t changes = changes_;
    if (entered_) {
        Exit();
        // An exit behaviour asked for another state or switched the animator off, so the state
        // first meant is not entered.
        if (changes_ != changes) return;
    }
    state_ = state;
    // Reduced motion skips a state's movement, not its holds: only a state with a track that
    // moves starts at its end.
    const auto& entered = controller_->states()[state_];
    const bool moves = std::any_of(entered.tracks.begin(), entered.tracks.end(),
                                   [](const AnimationTrack& track) { return track.Moves(); });
    // With reduced motion a moving 2 s state starts at 2 s and shows its last pose, while a state
    // of single-key tracks still waits out its time.
    time_ = reducedMotion && !entered.loop && moves ? entered.length : 0;
    entered_ = true;
    ReportMissingTargets();
    Dispatch(&StateBehaviour::OnStateEnter);
    if (changes_ != changes) return;
    WritePose();
}

void Animator::Exit() {
    // Cleared before the behaviours run, so that the exit is not sent a second time if one of them
    // switches the animator off.
    entered_ = false;
    Dispatch(&StateBehaviour::OnStateExit);
}

void Animator::Dispatch(void (StateBehaviour::*operation)(Animator&, const StateInfo&)) {
    // Every behaviour of the state gets the call, so that each entry pairs with one exit.
    const StateInfo info = Info();
    for (const auto& behaviour : behaviours_[state_])
        Engine::Guarded("state behaviour", [&] { ((*behaviour).*operation)(*this, info); });
}

// A looping 2 s state at 5 s shows the pose of 1 s; one that doesn't loop stays at its end.
// Targets are looked up by path on each call, and missing ones are passed over silently because
// entry has already reported them.
void Animator::WritePose() {
    const auto& state = controller_->states()[state_];
    double time = state.loop && state.length > 0 ? std::fmod(time_, state.length)
                                                 : std::min<double>(time_, state.length);
    uint64_t changes = changes_;
    for (const auto& track : state.tracks) {
        SceneObject* target = object().Find(track.target());
        if (!target || !track.CanAnimate(*target)) continue;
        track.Apply(*target, static_cast<float>(time));
        if (changes_ != changes) return;  // an active track switched this animator off
    }
}

void Animator::ReportMissingTargets() const {
    const auto& state = controller_->states()[state_];
    for (const auto& track : state.tracks) {
        const SceneObject* target = object().Find(track.target());
        if (!target)
            spdlog::warn("{}: animator state '{}' animates '{}', which does not exist", object().Path(),
                         state.name, track.target());
        else if (!track.CanAnimate(*target))
            spdlog::warn("{}: animator state '{}' animates the colour of '{}', which has no graphic",
                         object().Path(), state.name, track.target());
    }
}

// Transitions from any state (from below 0) go before those of the current state, and within each
// group the controller's order decides. An any-state transition never re-enters the current state,
// which would otherwise restart on every step while its conditions hold.
const AnimatorController::Transition* Animator::ReadyTransition() const {
    const auto& state = controller_->states()[state_];
    double normalized = Normalized(state, time_ + timeTolerance);
    auto ready = [&](const AnimatorController::Transition& t) {
        // For a looping state an exit time above 1 counts whole rounds: 2.5 means halfway through
        // the third. A transition without conditions needs only this test.
        if (t.exitTime && normalized < *t.exitTime) return false;
        return std::all_of(t.conditions.begin(), t.conditions.end(),
                           [this](const auto& c) { return Holds(c); });
    };
    for (const auto& t : controller_->transitions())
        if (t.from < 0 && t.to != state_ && ready(t)) return &t;
    for (const auto& t : controller_->transitions())
        if (t.from == state_ && ready(t)) return &t;
    return nullptr;
}

// Integer and float comparisons are strict, so a value equal to the limit does not pass. Testing a
// trigger does not clear it; Advance does that when the transition is taken.
bool Animator::Holds(const AnimatorController::Condition& condition) const {
    const Value& value = values_[condition.parameterIndex];
    switch (condition.test) {
        case Test::BoolIs:
            return value.b == condition.boolValue;
        case Test::IntEquals:
            return value.i == condition.intValue;
        case Test::IntGreater:
            return value.i > condition.intValue;
        case Test::IntLess:
            return value.i < condition.intValue;
        case Test::FloatGreater:
            return value.f > condition.floatValue;
        case Test::FloatLess:
            return value.f < condition.floatValue;
        case Test::TriggerSet:
            return value.b;
    }
    return false;
}

StateInfo Animator::Info() const {
    const auto& state = controller_->states()[state_];
    return {state.name, state.length, state.loop, static_cast<float>(Normalized(state, time_))};
}

const std::string& Animator::CurrentStateName() const {
    return controller_->states()[CurrentIndex()].name;
}

// A pending state has not started yet, so it reports 0.
float Animator::NormalizedTime() const {
    if (pending_ >= 0) return 0;
    return static_cast<float>(Normalized(controller_->states()[state_], time_));
}

// Behaviours expect an update in each step, so a state that has any is not at rest. A moving state
// must also have finished, which a looping one never does. Last, no exit time may still lie ahead,
// since passing it could make a transition ready with no call from the game.
bool Animator::AtRest() const {
    if (pending_ >= 0 || !behaviours_[state_].empty() || ReadyTransition()) return false;
    const auto& state = controller_->states()[state_];
    const bool moves = std::any_of(state.tracks.begin(), state.tracks.end(),
                                   [](const AnimationTrack& t) { return t.Moves(); });
    if (moves && !Finished()) return false;
    const double normalized = Normalized(state, time_ + timeTolerance);
    return std::none_of(controller_->transitions().begin(), controller_->transitions().end(),
                        [&](const AnimatorController::Transition& t) {
                            return (t.from == state_ || t.from < 0) && t.exitTime && normalized < *t.exitTime;
                        });
}

// Uses the same tolerance as the transitions, so an exit time of 1 and this check agree on when
// the end is reached.
bool Animator::Finished() const {
    if (pending_ >= 0) return false;
    const auto& state = controller_->states()[state_];
    return !state.loop && Normalized(state, time_ + timeTolerance) >= 1;
}

// The switch waits for the next step. Naming the current state restarts it, and a second call
// before that step replaces the first.
void Animator::Play(std::string_view stateName) {
    int index = controller_->FindState(stateName);
    if (index < 0) {
        spdlog::warn("{}: Play of unknown animator state '{}'", object().Path(), stateName);
        return;
    }
    ++changes_;
    pending_ = index;
}

// Bool and trigger parameters share one field of the value, so this type check is what keeps
// SetBool from touching a trigger.
const Animator::Value* Animator::Parameter(std::string_view name, Type type, const char* operation) const {
    int index = controller_->FindParameter(name);
    if (index < 0) {
        spdlog::warn("{}: {} of unknown animator parameter '{}'", object().Path(), operation, name);
        return nullptr;
    }
    if (controller_->parameters()[index].type != type) {
        spdlog::warn("{}: {} of animator parameter '{}', which has another type", object().Path(), operation,
                     name);
        return nullptr;
    }
    return &values_[index];
}

// Removing const is allowed here because the value belongs to this animator, which is not const in
// this overload.
Animator::Value* Animator::Parameter(std::string_view name, Type type, const char* operation) {
    return const_cast<Value*>(std::as_const(*this).Parameter(name, type, operation));
}

// The setters do not raise changes_, so they don't cut a step short. A value set from
// OnStateUpdate already counts for the transition test of the same step.
void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Parameter(name, Type::Int, "SetInteger")) v->i = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Parameter(name, Type::Float, "SetFloat")) v->f = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Parameter(name, Type::Bool, "SetBool")) v->b = value;
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Parameter(name, Type::Trigger, "SetTrigger")) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Parameter(name, Type::Trigger, "ResetTrigger")) v->b = false;
}

// An unknown name or a wrong type gives 0, which the caller can't tell from a stored 0; only the
// log shows the difference.
int Animator::GetInteger(std::string_view name) const {
    const Value* v = Parameter(name, Type::Int, "GetInteger");
    return v ? v->i : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const Value* v = Parameter(name, Type::Float, "GetFloat");
    return v ? v->f : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const Value* v = Parameter(name, Type::Bool, "GetBool");
    return v && v->b;
}

// Reads the trigger without using it up.
bool Animator::GetTrigger(std::string_view name) const {
    const Value* v = Parameter(name, Type::Trigger, "GetTrigger");
    return v && v->b;
}

}  // namespace engine
