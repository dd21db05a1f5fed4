/*
 * Builds the description that animators play and checks it as it is built. Names are resolved to
 * indices when a transition is added, so stepping an animator need not look them up by string.
 * That fixes the order of calls: parameters and states first, then the transitions and the default
 * state that name them. A duplicate or unknown name throws std::logic_error at the call that
 * introduced it.
 */
#include "platform/engine/AnimatorController.h"

#include <stdexcept>

namespace engine {

namespace {

AnimatorController::ParameterType TypeTested(AnimatorController::Condition::Test test) {
    using Test = AnimatorController::Condition::Test;
    using Type = AnimatorController::ParameterType;
    switch (test) {
        case Test::BoolIs:
            return Type::Bool;
        case Test::IntEquals:
        case Test::IntGreater:
        case Test::IntLess:
            return Type::Int;
        case Test::FloatGreater:
        case Test::FloatLess:
            return Type::Float;
        case Test::TriggerSet:
            return Type::Trigger;
    }
    // Reached only by a value outside the enumeration, since the cases above cover every test.
    return Type::Trigger;
}

}  // namespace

void AnimatorController::AddParameter(std::string name, ParameterType type) {
    if (FindParameter(name) >= 0) throw std::logic_error("animator parameter added twice: " + name);
    parameters_.push_back({std::move(name), type});
}

AnimatorController::State& AnimatorController::AddState(std::string name, float length, bool loop) {
    if (FindState(name) >= 0) throw std::logic_error("animator state added twice: " + name);
    // Negated rather than written as length < 0 so that NaN is refused as well; a length of 0 is
    // accepted.
    if (!(length >= 0)) throw std::logic_error("animator state with a negative length: " + name);
    State& state = states_.emplace_back();
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    return state;
}

void AnimatorController::SetDefaultState(std::string_view name) {
    // An unknown name throws before the assignment, so the former default stays.
    defaultState_ = RequireState(name);
}

void AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                       std::vector<Condition> conditions, std::optional<float> exitTime) {
    Add(RequireState(from), to, std::move(conditions), exitTime);
}

void AnimatorController::AddTransitionFromAnyState(std::string_view to, std::vector<Condition> conditions) {
    // With no exit time to pass on, an empty condition list is refused in Add.
    Add(-1, to, std::move(conditions), std::nullopt);
}

void AnimatorController::Add(int from, std::string_view to, std::vector<Condition> conditions,
                             std::optional<float> exitTime) {
    int target = RequireState(to);
    if (conditions.empty() && !exitTime)
        throw std::logic_error("animator transition to " + std::string(to) +
                               " has neither conditions nor exit time");
    // The conditions are this call's own copy and are stored only after all of them pass, so a
    // throw leaves transitions_ as it was.
    for (Condition& condition : conditions) {
        condition.parameterIndex = FindParameter(condition.parameter);
        if (condition.parameterIndex < 0)
            throw std::logic_error("animator transition tests an unknown parameter: " + condition.parameter);
        // The animator reads one field of a value according to its type, so an IntGreater test on
        // a Float parameter is refused here.
        if (parameters_[condition.parameterIndex].type != TypeTested(condition.test))
            throw std::logic_error("animator transition tests parameter " + condition.parameter +
                                   " as another type");
    }
    transitions_.push_back({from, target, std::move(conditions), exitTime});
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::RequireState(std::string_view name) const {
    int index = FindState(name);
    if (index < 0) throw std::logic_error("animator state missing: " + std::string(name));
    return index;
}

}  // namespace engine
