#pragma once

#include <string_view>

namespace engine {

class Animator;

// What a state behaviour is told about the state it is attached to.
struct StateInfo {
    std::string_view name;
    float length = 0;  // seconds
    bool loop = false;
    // 0 on entry, 1 when the state has played once; a looping state goes on past 1.
    float normalizedTime = 0;
};

// Code attached to a state of an animator controller. Each animator gets its own instances.
// For every entry into the state: OnStateEnter once, in the frame of the entry; OnStateUpdate in
// every later frame while the state plays, after its pose is written; OnStateExit once when the
// state is left (by a transition, Play, or the animator stopping). A call may change parameters,
// call Play or switch the animator off; the animator takes it up after the call returns.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const StateInfo& state) {}
    virtual void OnStateUpdate(Animator& animator, const StateInfo& state) {}
    virtual void OnStateExit(Animator& animator, const StateInfo& state) {}
};

}  // namespace engine
