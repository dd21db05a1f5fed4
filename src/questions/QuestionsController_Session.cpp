/*
 * Closes a play session's count of finished questions and reports single finished questions. Awake
 * decides from the stored resume time whether the last session is over;
 * LogQuestionFinishedIfNedeed runs while an outcome is being recorded, before the position moves
 * on.
 */
#include <spdlog/spdlog.h>

#include <chrono>
#include <string>

#include "foundation/CommunicationController.h"
#include "foundation/DateTimeUtils.h"
#include "foundation/EventLogger.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Engine.h"
#include "platform/store/Store.h"
#include "questions/QuestionsController.h"

void QuestionsController::Awake() {
    engine::Store& store = engine::Engine::Get().store();
    // Before any return from a pause, and soon after the last one, the play session goes on.
    if (!store.HasKey(PlayerPrefsKeys::ONE_SESSION)) return;
    const DateTimeResult lastResume = DateTimeUtils::GetDateTimeFromPlayerPrefs(PlayerPrefsKeys::ONE_SESSION);
    // A gap shorter than the allowed pause less one second keeps the count: a limit of 30000 ms
    // would end the session from 29 s on.
    if (DateTimeUtils::Now() - lastResume.dateTime < std::chrono::milliseconds(maxTimeForAppPaused - 1000))
        return;

    const int32_t finished = store.GetInt(PlayerPrefsKeys::NUM_OF_ANSWERED_QUESTIONS, 0);
    if (CommunicationController::communicationController)
        CommunicationController::communicationController->LogEventToFirebaseWithParam(
            std::to_string(finished));
    else
        spdlog::warn("finished count {} of the last session not sent: no host bridge", finished);
    // Cleared even when no bridge took the report, so CountAnsweredQuestions starts again at 1.
    store.SetInt(PlayerPrefsKeys::NUM_OF_ANSWERED_QUESTIONS, 0);
    store.Save();
}

void QuestionsController::LogQuestionFinishedIfNedeed() {
    // Zero-based, while both events carry the number from one.
    const int32_t q = currentQuestionIndex;
    if (CommunicationController::communicationController)
        CommunicationController::communicationController->LogEventUsingFirebaseForTest(q + 1);
    else
        spdlog::warn("test event of question {} not sent: no host bridge", q + 1);

    // Every early question, then ever fewer of them.
    const bool sampled = q < 20 ? true : q < 40 ? q % 2 == 0 : q < 70 ? q % 3 == 0 : q % 5 == 0;
    // Index 21 is odd and dropped, 42 divides by 3 and is sent as question_43_finished, 71 is
    // dropped and 75 sent.
    if (!sampled) return;
    const std::string event = "question_" + std::to_string(q + 1) + "_finished";
    if (EventLogger::eventLogger)
        EventLogger::eventLogger->LogEvent(EventLogger::EVENT_TYPE::FIREBASE_EVENT, event);
    else
        spdlog::warn("event {} not sent: no event logger", event);
}
