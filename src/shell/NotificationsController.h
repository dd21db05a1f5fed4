#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Component.h"

// The local notifications that call the player back: scheduled through the host when the app
// goes to the background, all cancelled when it comes back. Kept alive with the start scene's
// services.
//
// A failing host call ends the run of scheduling or cancelling that made it; the next pause or
// resume tries again.
class NotificationsController : public engine::Component {
public:
    static constexpr int32_t LIFE_BONUS_NOTIF_ID = 1000;  // never scheduled; cancelled with the others
    static constexpr int32_t LIFE_BONUS_NOTIF_ID_TEST_VARIANT_1 = 1003;
    static constexpr int32_t LIFE_BONUS_NOTIF_ID_TEST_VARIANT_2 = 1004;
    static constexpr int32_t LIFE_BONUS_NOTIF_ID_TEST_VARIANT_3 = 1005;
    static constexpr int32_t LAST_QUESTION_ANSWER_NOTIF_ID = 1001;
    static constexpr int32_t CHURN_NOTIF_ID = 1002;
    static constexpr int32_t TIME_FOR_LAST_QUESTION_CORRECT_ANSWER_NOTIF = 259200;  // s, three days
    static constexpr int32_t TIME_FOR_CHURN_NOTIF = 3600;                           // s, one hour

    static NotificationsController* notificationsController;
    static bool areNotifsEnabled;

    // Stores the switch (1 or 0), saves, and takes it from the next pause on.
    static void EnableNotifs(bool enableNotifs);

    void Awake() override;
    void OnDestroy() override;
    // Switched off, as when the app closes: schedules whether or not notifications are on
    // (each one is still refused while they are off).
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void ScheduleAllNotifs();
    void CancelAllNotifs();

private:
    void ScheduleLifeBonusNotif();
    void ScheduleAnswerNotif();
    void ScheduleChurnNotif();
    void ScheduleNotif(int32_t notifID, const std::string& notifText, int32_t seconds);

    // The bonus-life wording drawn in this stay in the background: closing the app after a pause
    // schedules the same one again, so that the host replaces it instead of showing two.
    std::optional<int> bonusDraw_;
};
