/*
 * Turns pauses and resumes of the app into host calls. On a pause, three schedulers each decide
 * from the state of their own controller whether there is anything to announce, and hand an id, a
 * text and a delay in seconds to ScheduleNotif, the last gate before the host. On a resume the
 * drawn bonus wording is forgotten and the ids are cancelled. The stored switch outranks its
 * static copy, so Awake, OnDisable and the pause read it afresh.
 */
#include "shell/NotificationsController.h"

#include <spdlog/spdlog.h>

#include <array>
#include <chrono>

#include "economy/ChurnGiftController.h"
#include "economy/LifeBonusController.h"
#include "foundation/CommunicationController.h"
#include "foundation/DateTimeUtils.h"
#include "foundation/InterfaceText.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Random.h"
#include "platform/host/HostCallError.h"
#include "platform/store/Store.h"
#include "questions/Language.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"

NotificationsController* NotificationsController::notificationsController = nullptr;
bool NotificationsController::areNotifsEnabled = true;

namespace {
// Initialising this constant is what registers the reset, which puts the switch back to its value
// at program start.
const bool resetRegistered =
    engine::ProcessState::AddReset([] { NotificationsController::areNotifsEnabled = true; });

engine::Store& Prefs() {
    return engine::Engine::Get().store();
}

// A player who never touched the setting counts as switched on, since a missing key reads 1.
bool StoredSwitch() {
    return Prefs().GetInt(PlayerPrefsKeys::SETTINGS_NOTIF_ENABLED, 1) > 0;
}

// The three wordings of the bonus-life notice, by the upper end of their share of 10000 draws.
struct BonusWording {
    // Exclusive and cumulative, so the rows must stay in rising order: the shares are 3000, 3000
    // and 4000 draws.
    int drawsBelow;
    int32_t notifID;
    int text;
};
constexpr std::array<BonusWording, 3> bonusWordings{{
    {3000, NotificationsController::LIFE_BONUS_NOTIF_ID_TEST_VARIANT_1, InterfaceText::BonusLifeReady},
    {6000, NotificationsController::LIFE_BONUS_NOTIF_ID_TEST_VARIANT_2, InterfaceText::BonusLifeWaiting},
    {10000, NotificationsController::LIFE_BONUS_NOTIF_ID_TEST_VARIANT_3, InterfaceText::HourlyBonusReady},
}};

// Throwing on a missing bridge ends the run just as a failing host call does.
CommunicationController& Bridge() {
    if (!CommunicationController::communicationController) throw engine::HostCallError("no host bridge");
    return *CommunicationController::communicationController;
}
}  // namespace

void NotificationsController::EnableNotifs(bool enableNotifs) {
    Prefs().SetInt(PlayerPrefsKeys::SETTINGS_NOTIF_ENABLED, enableNotifs ? 1 : 0);
    Prefs().Save();
    areNotifsEnabled = enableNotifs;
}

void NotificationsController::Awake() {
    notificationsController = this;
    areNotifsEnabled = StoredSwitch();
}

void NotificationsController::OnDestroy() {
    if (notificationsController == this) notificationsController = nullptr;
}

void NotificationsController::OnDisable() {
    // Refreshed first because ScheduleNotif goes by the static copy.
    areNotifsEnabled = StoredSwitch();
    ScheduleAllNotifs();
}

void NotificationsController::OnApplicationPause(bool paused) {
    if (!paused) {
        bonusDraw_.reset();
        CancelAllNotifs();
        return;
    }
    // The stored switch is the settings' word, whoever wrote it last.
    areNotifsEnabled = StoredSwitch();
    if (areNotifsEnabled) ScheduleAllNotifs();
}

void NotificationsController::CancelAllNotifs() {
    // All three wordings are cancelled because the draw that chose one is not consulted here, and
    // on a resume it is already gone.
    for (int32_t id :
         {LIFE_BONUS_NOTIF_ID, LIFE_BONUS_NOTIF_ID_TEST_VARIANT_1, LIFE_BONUS_NOTIF_ID_TEST_VARIANT_2,
          LIFE_BONUS_NOTIF_ID_TEST_VARIANT_3, LAST_QUESTION_ANSWER_NOTIF_ID, CHURN_NOTIF_ID})
        Bridge().UnSqueduleNotif(id);
}

void NotificationsController::ScheduleAllNotifs() {
    ScheduleLifeBonusNotif();
    ScheduleAnswerNotif();
    ScheduleChurnNotif();
}

void NotificationsController::ScheduleLifeBonusNotif() {
    // Only a collected bonus has a waiting time to count down.
    if (LifeBonusController::getBonusState() != LifeBonusController::BonusState::BonusCollected) return;
    const DateTime collected =
        DateTimeUtils::GetDateTimeFromPlayerPrefs(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY)
            .dateTime;
    const auto sinceCollected =
        std::chrono::duration_cast<std::chrono::milliseconds>(DateTimeUtils::Now() - collected);
    // With a waiting time of 3600000 ms and 600500 ms gone by, 2999500 ms remain and the host gets
    // 2999 s, the fraction cut off.
    const int64_t remainingMs = LifeBonusController::BonusWaitingTime - sinceCollected.count();
    if (remainingMs <= 0) return;

    if (!bonusDraw_) bonusDraw_ = engine::Engine::Get().random().Range(0, 10000);
    // A draw of 4500 is not below 3000 but is below 6000, so the second wording goes out and the
    // loop ends.
    for (const BonusWording& wording : bonusWordings) {
        if (*bonusDraw_ >= wording.drawsBelow) continue;
        ScheduleNotif(wording.notifID, XmlParserController::ReturnLocalizedText(wording.text, true),
                      static_cast<int32_t>(remainingMs / 1000));
        return;
    }
}

void NotificationsController::ScheduleAnswerNotif() {
    if (QuestionsController::currentDiplomaState == QuestionsController::DiplomaState::Achieved) return;
    const std::string answer = QuestionsController::ReturnAnswerForNotif();
    if (answer.empty()) return;
    // Read unfixed, since the answer has yet to be put into the line.
    const std::string text = Language::QuestionAnswerReplacer(
        XmlParserController::ReturnLocalizedText(InterfaceText::AnswerTeaser, false), answer);
    ScheduleNotif(LAST_QUESTION_ANSWER_NOTIF_ID, text, TIME_FOR_LAST_QUESTION_CORRECT_ANSWER_NOTIF);
}

void NotificationsController::ScheduleChurnNotif() {
    if (ChurnGiftController::scheduleNotifOnNextPause)
        ScheduleNotif(CHURN_NOTIF_ID,
                      XmlParserController::ReturnLocalizedText(InterfaceText::GiftOfLivesWaiting, true),
                      TIME_FOR_CHURN_NOTIF);
    // Cleared even when ScheduleNotif refused the notice; a throwing host call skips this line, so
    // the request then stands for the next pause.
    ChurnGiftController::scheduleNotifOnNextPause = false;
}

void NotificationsController::ScheduleNotif(int32_t notifID, const std::string& notifText, int32_t seconds) {
    if (!areNotifsEnabled) {
        spdlog::info("notification {} not scheduled: notifications are switched off", notifID);
        return;
    }
    Bridge().SqueduleNotif(notifID, notifText, seconds);
}
