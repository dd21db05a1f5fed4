/*
 * Shows either the collect part or a running countdown for the timed bonus, and changes the bonus
 * state once the wait is over. Update limits how often this runs by game time, while the wait
 * itself is the difference between DateTimeUtils::Now and the stored collection time. The buttons
 * must be set before Start, which wires them once.
 */
#include "economy/BonusCountdown.h"

#include <chrono>
#include <cstdio>

#include "economy/LifeBonusController.h"
#include "foundation/DateTimeUtils.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "ui/SoundsController.h"

namespace {
void ShowPart(engine::SceneObject* part, bool show) {
    if (part) part->SetActive(show);
}

void Wire(engine::Button* button, const std::function<void()>& action) {
    if (!button) return;
    // The listener refers to the countdown's own callback field, so the callback can be replaced
    // after wiring. The countdown must therefore stay in place for as long as the button can call
    // it.
    button->AddListener([&action] {
        SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
        if (action) action();
    });
}
}  // namespace

void BonusCountdown::Start() {
    Wire(collectButton, onCollect);
    Wire(timerButton, onTimer);
}

void BonusCountdown::Update() {
    const double now = engine::Engine::Get().time().time();
    // ran_ lets the first call through whatever the clock reads; later calls wait until it has
    // passed lastUpdateTime_.
    if (ran_ && now <= lastUpdateTime_) return;
    ran_ = true;
    lastUpdateTime_ = now + refreshInterval;
    SetUpBonusScreen();
}

void BonusCountdown::SetUpBonusScreen() {
    SetUpBonusScreenAt(DateTimeUtils::Now());
}

void BonusCountdown::SetUpBonusScreenAt(DateTime now) {
    using State = LifeBonusController::BonusState;
    if (LifeBonusController::getBonusState() == State::BonusNotCollected) {
        ShowPart(timerPart, false);
        ShowPart(collectPart, true);
        return;
    }
    ShowPart(collectPart, false);
    ShowPart(timerPart, true);
    const DateTime lastCollected =
        DateTimeUtils::GetDateTimeFromPlayerPrefs(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY)
            .dateTime;
    const int64_t elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - lastCollected).count();
    // A clock set back gives a negative span: the wait then lasts until the clock catches up.
    if (elapsed > LifeBonusController::BonusWaitingTime - 1000) {
        // Reached with less than 1000 ms left, when the text would already read 00:00:00. The
        // state is changed first, so that the repeated call takes the collect branch instead of
        // coming back here.
        LifeBonusController::setBonusState(State::BonusNotCollected);
        SetUpBonusScreenAt(now);
        return;
    }
    setUpBonusWaitingTimerValues(LifeBonusController::BonusWaitingTime - elapsed);
}

void BonusCountdown::setUpBonusWaitingTimerValues(int64_t remainingTimeUntillBonus) {
    if (!timerText) return;
    timerText->text =
        (timerPrefix ? timerPrefix() : std::string()) + FormatRemainingTime(remainingTimeUntillBonus);
}

std::string BonusCountdown::FormatRemainingTime(int64_t milliseconds) {
    // Part seconds are dropped, not rounded: 3725900 ms becomes 3725 s and reads 01:02:05. Hours
    // wrap at 24, so 25 hours would read 01:00:00.
    const int64_t seconds = milliseconds / 1000;
    const int64_t hours = seconds / 3600 % 24, minutes = seconds / 60 % 60, rest = seconds % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(rest));
    return text;
}
