/*
 * Drives the wheel by changing its animation's playback speed in FixedUpdate. okreciTocak says
 * whether the motion is driven at all, and vrtiTocak whether it speeds up or brakes. StartTheWheel
 * leads through SpinUp to driving, StopTheWheel switches to braking, and ComeToRest reports to the
 * screen controller.
 */
#include "economy/wheeloffortune.h"

#include "economy/WheelOfFortuneScreenController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Time.h"
#include "ui/SoundsController.h"

void wheeloffortune::OnEnable() {
    vrtiTocak = true;
    okreciTocak = false;
    if (!animTocka) return;
    animTocka->SetEnabled(false);
    animTocka->speed = 1;
    animTocka->SetBool("pokreniTocak", false);
}

void wheeloffortune::StartTheWheel() {
    LampiceAnimacija(1);
    StopRoutine(startRoutine_);
    startRoutine_ = StartRoutine(SpinUp());
    SoundsController::Play(SOUND_IDS::TIMER);
}

engine::Routine wheeloffortune::SpinUp() {
    LampiceAnimacija(2);
    if (animTocka) {
        animTocka->speed = 1;
        animTocka->SetBool("pokreniTocak", false);
    }
    co_await engine::Wait::Seconds(0.1);
    if (animTocka) {
        animTocka->SetEnabled(true);
        animTocka->SetBool("pokreniTocak", true);
    }
    okreciTocak = true;
}

void wheeloffortune::StopTheWheel() {
    // Ignored before SpinUp has finished and once braking has begun.
    if (!okreciTocak || !vrtiTocak) return;
    vrtiTocak = false;
    if (auto* sounds = SoundsController::soundsController) sounds->StopSound(SOUND_IDS::TIMER);
}

void wheeloffortune::FixedUpdate() {
    if (!okreciTocak || !animTocka) return;
    const float dt = static_cast<float>(engine::Time::fixedDeltaTime);
    // A reference, so each change acts on the animator directly.
    float& speed = animTocka->speed;
    if (vrtiTocak) {
        if (speed < topSpeed)
            speed += ubrzanje * dt * brzina;  // may pass the top speed in one step
        else
            speed = topSpeed;
        if (lampice && lampice->speed <= 2.4f) lampice->speed += speed / 1000;
        return;
    }
    // Braking is five times weaker than speeding up. With a step of 0.02 s and the default factors
    // it takes off 200 * 0.02 * 10 / 5 = 8, so from 10 the speed goes to 2, then -6, and the wheel
    // rests.
    speed -= ubrzanje * dt * brzina / 5;
    if (lampice) lampice->speed = lampice->speed > 0 ? lampice->speed - speed / 2500 : 1;
    if (speed <= 0) ComeToRest();
}

void wheeloffortune::ComeToRest() {
    // Cleared first so that FixedUpdate stops driving before the reward is worked out.
    okreciTocak = false;
    animTocka->SetEnabled(false);
    if (auto* screen = WheelOfFortuneScreenController::wheelOfFortuneScreenController) screen->StaoJeTocak();
    LampiceAnimacija(3);
}

void wheeloffortune::LampiceAnimacija(int stanje) {
    if (!lampice || stanje < 1 || stanje > 3) return;
    // States 1 to 3 become ids 0 to 2.
    lampice->SetInteger("id", stanje - 1);
}
