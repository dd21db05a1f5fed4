#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Animated.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Component.h"

namespace engine {

// Plays a controller's states on its object and the object's descendants, one state at a time.
// Switching it on (or activating its object) restarts it from the default state at the next
// animation step; switching it off sends OnStateExit and leaves the animated properties where
// they are. Parameters keep their values across restarts. Each animation step, in this order:
//   after a restart or Play: the state left gets OnStateExit, the new one starts at time 0,
//   gets OnStateEnter and writes its pose; nothing else that step;
//   otherwise time advances by deltaTime x speed, the pose is written, OnStateUpdate runs, and
//   the first ready transition fires, consuming its triggers: exit, then entry as above.
class Animator : public Component, public Animated {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    void OnEnable() override;
    void OnDisable() override;
    void Animate(double deltaTime) override;
    // No state about to start, no behaviour to run, no track moving and no transition ready or
    // waiting for its exit time.
    bool AtRest() const override;

    // Multiplies the time of the states; 0 freezes them, below 0 counts as 0.
    float speed = 1;

    // Reduced motion, for every animator: a state that does not loop and has a moving track
    // starts at its end, so its properties reach their final pose in the step it begins. Looping
    // states and holds (states whose tracks keep one value) play as before.
    static bool reducedMotion;
    static void ResetStaticState() { reducedMotion = false; }

    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool GetTrigger(std::string_view name) const;

    // Starts a state from its beginning at the next animation step.
    void Play(std::string_view stateName);

    // The state playing, or the one about to start.
    const std::string& CurrentStateName() const;
    bool IsPlaying(std::string_view stateName) const { return CurrentStateName() == stateName; }
    // Seconds into the current state over its length; a looping state goes on past 1.
    float NormalizedTime() const;
    // Whether the current state does not loop and has played to its end.
    bool Finished() const;

    const AnimatorController& controller() const { return *controller_; }

private:
    // A parameter's value; the controller says which field is used.
    struct Value {
        int i = 0;
        float f = 0;
        bool b = false;
    };

    int CurrentIndex() const { return pending_ >= 0 ? pending_ : state_; }
    StateInfo Info() const;
    Value* Parameter(std::string_view name, AnimatorController::ParameterType type, const char* operation);
    const Value* Parameter(std::string_view name, AnimatorController::ParameterType type,
                           const char* operation) const;

    void Advance(double deltaTime);
    void SwitchTo(int state);
    void Exit();
    // Calls a behaviour operation on every behaviour of the current state.
    void Dispatch(void (StateBehaviour::*operation)(Animator&, const StateInfo&));
    void WritePose();
    void ReportMissingTargets() const;
    const AnimatorController::Transition* ReadyTransition() const;
    bool Holds(const AnimatorController::Condition& condition) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;  // per state
    std::vector<Value> values_;                                             // per parameter
    int state_ = 0;
    double time_ = 0;       // seconds into state_
    bool entered_ = false;  // state_ got OnStateEnter and not yet OnStateExit
    int pending_ = -1;      // the state to start at the next step
    uint64_t changes_ = 0;  // counts switching on and off and Play, to notice them during calls
    int calling_ = 0;       // depth of calls into the game during a step
};

}  // namespace engine
