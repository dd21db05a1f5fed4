#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/DateTimeResult.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The hourly bonus as a screen shows it, shared by every screen that shows it (the main-menu,
// shop and diploma headers, the out-of-lives dialog, the wheel's button bar).
//
// The screen owns one, sets the fields below when its scene is built, calls Start() once when it
// first runs and Update() every frame while it is shown. While the bonus waits, the collect part
// shows; while it counts down, the timer part shows with "HH:MM:SS" (after the prefix, if any).
// Both buttons play the click sound before their action.
class BonusCountdown {
public:
    engine::SceneObject* collectPart = nullptr;
    engine::SceneObject* timerPart = nullptr;
    engine::Text* timerText = nullptr;
    engine::Button* collectButton = nullptr;  // may be absent
    engine::Button* timerButton = nullptr;    // may be absent
    // What the collect button does, and what the timer button does.
    std::function<void()> onCollect;
    std::function<void()> onTimer;
    // Put before the countdown with no space added, e.g. interface text 102 and a space; empty when unset.
    std::function<std::string()> timerPrefix;

    static constexpr double refreshInterval = 0.5;  // s of game time

    // Wires the buttons.
    void Start();
    // Runs SetUpBonusScreen when the game clock has passed the last run plus refreshInterval; the
    // first call always runs it.
    void Update();
    // Shows the bonus state as of now.
    void SetUpBonusScreen();
    // The same as of an instant; turns the state over when the hour is up.
    void SetUpBonusScreenAt(DateTime now);
    void setUpBonusWaitingTimerValues(int64_t remainingTimeUntillBonus);

    // Hours (whole days dropped), minutes and seconds of a span of milliseconds, each at least two
    // digits: 00:59:07.
    static std::string FormatRemainingTime(int64_t milliseconds);

private:
    double lastUpdateTime_ = 0;
    bool ran_ = false;
};
