#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationTrack.h"
#include "platform/engine/StateBehaviour.h"

namespace engine {

// The description of an animation, shared by every animator that plays it: parameters, named
// states with their tracks and behaviours, and the transitions between them. Built once by a
// scene; a description that names what does not exist is a bug and throws std::logic_error.
class AnimatorController {
public:
    enum class ParameterType { Int, Float, Bool, Trigger };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Int;
    };

    using BehaviourFactory = std::function<std::unique_ptr<StateBehaviour>()>;

    struct State {
        std::string name;
        float length = 0;  // seconds
        bool loop = false;
        std::vector<AnimationTrack> tracks;
        std::vector<BehaviourFactory> behaviours;

        State& Track(AnimationTrack track) {
            tracks.push_back(std::move(track));
            return *this;
        }
        // Each animator playing the state gets its own behaviour, made with these arguments.
        template <class B, class... Args>
        State& Behaviour(Args... args) {
            behaviours.push_back(
                [args...]() -> std::unique_ptr<StateBehaviour> { return std::make_unique<B>(args...); });
            return *this;
        }
    };

    // A test of one parameter; a transition fires when all of its conditions hold.
    struct Condition {
        enum class Test { BoolIs, IntEquals, IntGreater, IntLess, FloatGreater, FloatLess, TriggerSet };

        static Condition BoolIs(std::string parameter, bool value) {
            return {std::move(parameter), Test::BoolIs, 0, 0, value};
        }
        static Condition IntEquals(std::string parameter, int value) {
            return {std::move(parameter), Test::IntEquals, value};
        }
        static Condition IntGreater(std::string parameter, int value) {
            return {std::move(parameter), Test::IntGreater, value};
        }
        static Condition IntLess(std::string parameter, int value) {
            return {std::move(parameter), Test::IntLess, value};
        }
        static Condition FloatGreater(std::string parameter, float value) {
            return {std::move(parameter), Test::FloatGreater, 0, value};
        }
        static Condition FloatLess(std::string parameter, float value) {
            return {std::move(parameter), Test::FloatLess, 0, value};
        }
        static Condition TriggerSet(std::string parameter) {
            return {std::move(parameter), Test::TriggerSet};
        }

        std::string parameter;
        Test test = Test::TriggerSet;
        int intValue = 0;
        float floatValue = 0;
        bool boolValue = false;
        int parameterIndex = -1;  // filled in when the transition is added
    };

    struct Transition {
        int from = -1;  // state index; -1: from any state
        int to = 0;
        std::vector<Condition> conditions;
        // The normalised time of the source state from which the transition may fire.
        std::optional<float> exitTime;
    };

    static constexpr float atEnd = 1;  // exit time: when the source state has played once

    void AddParameter(std::string name, ParameterType type);
    // The first state added is the default one unless SetDefaultState says otherwise.
    State& AddState(std::string name, float length, bool loop = false);
    void SetDefaultState(std::string_view name);
    // A transition needs conditions, an exit time or both. Transitions are tried in the order
    // added, those from any state first; one from any state never re-enters the state it leads to.
    void AddTransition(std::string_view from, std::string_view to, std::vector<Condition> conditions,
                       std::optional<float> exitTime = std::nullopt);
    void AddTransitionFromAnyState(std::string_view to, std::vector<Condition> conditions);

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::deque<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }

    // -1 when there is none of that name.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

private:
    int RequireState(std::string_view name) const;
    void Add(int from, std::string_view to, std::vector<Condition> conditions, std::optional<float> exitTime);

    std::vector<Parameter> parameters_;
    std::deque<State> states_;  // references stay valid while states are added
    std::vector<Transition> transitions_;
    int defaultState_ = 0;
};

}  // namespace engine
