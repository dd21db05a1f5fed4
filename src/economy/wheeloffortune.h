#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Animator;
}

// The wheel's motion: it speeds up, turns, and on StopTheWheel brakes until it rests. The speed
// is the playback speed of the turning animation. Sits on the rotating part of the wheel, so that
// showing the wheel again resets its motion.
class wheeloffortune : public engine::Component {
public:
    engine::Animator* animTocka = nullptr;  // bool parameter "pokreniTocak"
    engine::Animator* lampice = nullptr;    // integer parameter "id"
    bool okreciTocak = false;               // the motion is being driven
    bool vrtiTocak = true;                  // true: speeding up or turning; false: braking
    float brzina = 10;                      // speed factor
    float ubrzanje = 200;                   // acceleration factor

    static constexpr float topSpeed = 10;

    void OnEnable() override;
    void FixedUpdate() override;

    void StartTheWheel();
    // Braking begins, if the wheel is turning.
    void StopTheWheel();
    // 1: spin requested, 2: spin under way, 3: wheel at rest; any other value changes nothing.
    void LampiceAnimacija(int stanje);

private:
    engine::Routine SpinUp();
    void ComeToRest();

    engine::RoutineId startRoutine_ = 0;
};
