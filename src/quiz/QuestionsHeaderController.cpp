/*
 * Counts down the answer time of the current question and drives the ring, the seconds text and
 * the warning sound from it. StartQuestionTimer loads the remaining time and notes the game clock;
 * Update then ticks about every deltaTime seconds, and each tick subtracts the time since the one
 * before. Both pauses write timerValue_ms back into the question, so the next start continues from
 * there. A tick that falls below zero tells the registered listener and stops the timer. The
 * header buttons play a click and follow shell links.
 */
#include "quiz/QuestionsHeaderController.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <string>

#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/store/Store.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionMultipleChoiseImageModel.h"
#include "questions/QuestionMultipleChoiseTextModel.h"
#include "questions/QuestionTrueFalseModel.h"
#include "questions/QuestionTypeTextModel.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionsHeaderInterface.h"
#include "ui/SoundsController.h"

QuestionsHeaderController* QuestionsHeaderController::questionsHeaderController = nullptr;

namespace {

double Now() {
    return engine::Engine::Get().time().time();
}

// The full answer time of a kind, in ms.
int32_t FullTimeOf(QuestionType type) {
    // There is no default case: a kind not listed here falls through to 0, and
    // SetInitialTimerValue then keeps the maxTime it had.
    switch (type) {
        case QuestionType::QA_JSON:
            return QuestionTypeTextModel::timeToAnswerQuestion;
        case QuestionType::guessThePicture_JSON:
            return QuestionMultipleChoiseImageModel::timeToAnswerQuestion;
        case QuestionType::withoutPicture_JSON:
            return QuestionMultipleChoiseTextModel::timeToAnswerQuestion;
        case QuestionType::trueFalse_JSON:
            return QuestionTrueFalseModel::timeToAnswerQuestion;
    }
    return 0;
}

}  // namespace

void QuestionsHeaderController::Awake() {
    questionsHeaderController = this;
}

// The pointer is cleared only if it still names this object, so a header that awoke later stays
// registered.
void QuestionsHeaderController::OnDestroy() {
    if (questionsHeaderController == this) questionsHeaderController = nullptr;
}

void QuestionsHeaderController::Update() {
    const double now = Now();
    // With a period of 0.05 s and frames 0.033 s apart, every second frame ticks. Late frames lose
    // no time, because the tick measures the real gap itself.
    if (vreme < now && !timerPaused) {
        vreme = now + deltaTime;
        QuestionTimerCounter();
    }
}

void QuestionsHeaderController::LeftHeaderBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    Reach("back from the question header", ShellLinks::links.onBackPressed);
}

void QuestionsHeaderController::RightHeaderBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    Reach("shop entry point", ShellLinks::links.setLastShopEntryPoint, ShopEntryPoints::fromQuestionScreen);
    Reach("shop screen", ShellLinks::links.activateShopScreen);
}

void QuestionsHeaderController::HeaderHidden() {
    StopLittleTimeLeft();
}

void QuestionsHeaderController::SetInitialTimerValue() {
    QuestionModel* question = QuestionsController::currentQuestion;
    if (!question) return;
    timerValue_ms = question->RemainingQuestionTime();
    // The ring and the seconds show the chosen question at once, not the last one's end, while
    // its card comes up.
    if (const int32_t fullTime = FullTimeOf(QuestionsController::currentQuestionType); fullTime > 0)
        maxTime = fullTime;
    SetRemainigTime(maxTime, timerValue_ms);
}

void QuestionsHeaderController::StartQuestionTimer(QuestionsHeaderInterface* callback) {
    SetInitialTimerValue();
    SetScaleSwitcher(1);
    questionsHeaderInterface = callback;
    timerPaused = false;
    // Counting starts from this moment; with an older stamp the first tick would also subtract the
    // time spent paused.
    timeWhenTimerWasStarted = Now();
}

void QuestionsHeaderController::PauseQuestionTimer() {
    timerPaused = true;
    SetScaleSwitcher(2);
    if (QuestionModel* question = QuestionsController::currentQuestion)
        question->RemainingQuestionTime(timerValue_ms);
    // The listener is dropped here, so the next StartQuestionTimer has to pass it again.
    questionsHeaderInterface = nullptr;
    StopLittleTimeLeft();
}

// Stops the clock and saves the remaining time like PauseQuestionTimer, but keeps the listener and
// leaves the timer's scale animation as it is.
void QuestionsHeaderController::PauseCounting() {
    if (QuestionModel* question = QuestionsController::currentQuestion)
        question->RemainingQuestionTime(timerValue_ms);
    timerPaused = true;
    StopLittleTimeLeft();
}

void QuestionsHeaderController::QuestionTimerCounter() {
    const double now = Now();
    // Whole milliseconds since the last tick, the fraction cut off.
    const auto elapsed = static_cast<int32_t>(std::floor((now - timeWhenTimerWasStarted) * 1000));
    const int32_t remaining = timerValue_ms - elapsed;
    // Exactly 0 ms left is still an ordinary tick. With 30 ms left and 50 ms elapsed the result is
    // -20, and the question times out.
    if (remaining < 0) {
        QuestionTimedOut();
        return;
    }
    timerValue_ms = remaining;
    // The flag keeps the sound from restarting on every tick below the threshold. A pause clears
    // it, so a question resumed with 8000 ms left sounds again on its first tick.
    if (remaining <= TIMER_SOUND_TIME_FOR_ACTIVATION && !timerSoundStarted) StartLittleTimeLeftSound();
    timeWhenTimerWasStarted = now;
    SetRemainigTime(maxTime, remaining);
}

void QuestionsHeaderController::SetRemainigTime(int32_t fullTime, int32_t remainingTime) {
    factorForRadilaImage =
        fullTime > 0 ? static_cast<float>(remainingTime) / static_cast<float>(fullTime) : 0.f;
    if (RadialImage) RadialImage->fillAmount = factorForRadilaImage;
    // Seconds are rounded up, so the text reaches 0 only when no time is left: 9001 ms shows 10,
    // 9000 shows 9, and 1 shows 1.
    if (RemainingTime) RemainingTime->text = std::to_string((remainingTime + 999) / 1000);
}

void QuestionsHeaderController::QuestionTimedOut() {
    // The clock at zero and the outcome are one save.
    const engine::Store::SavesHeld oneSave(engine::Engine::Get().store());
    if (QuestionModel* question = QuestionsController::currentQuestion) question->RemainingQuestionTime(0);
    SetRemainigTime(maxTime, 0);
    // The listener must be told before PauseQuestionTimer, which clears the pointer.
    if (questionsHeaderInterface) questionsHeaderInterface->QuestionTimedOut();
    PauseQuestionTimer();
}

void QuestionsHeaderController::StartLittleTimeLeftSound() {
    timerSoundStarted = true;
    SoundsController::Play(SOUND_IDS::TIMER);
}

void QuestionsHeaderController::StopLittleTimeLeft() {
    timerSoundStarted = false;
    if (SoundsController::soundsController) SoundsController::soundsController->StopSound(SOUND_IDS::TIMER);
}

void QuestionsHeaderController::SetScaleSwitcher(int value) {
    if (timerAnimator) timerAnimator->SetInteger("scale_switcher", value);
}
