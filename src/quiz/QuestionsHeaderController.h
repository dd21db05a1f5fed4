#pragma once

#include <cstdint>

#include "ui/AbstractHeaderController.h"
#include "ui/Hint_Life_Skip_Controller.h"

class QuestionsHeaderInterface;
namespace engine {
class Animator;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The header over a question: back and shop buttons, the lives count and the answer-time
// countdown on the game clock.
class QuestionsHeaderController : public AbstractHeaderController {
public:
    static constexpr int32_t TIMER_SOUND_TIME_FOR_ACTIVATION = 10000;  // ms

    static QuestionsHeaderController* questionsHeaderController;

    bool timerPaused = true;
    int32_t timerValue_ms = 0;
    double timeWhenTimerWasStarted = 0;  // game clock, s
    double vreme = 0;                    // game clock time of the next tick, s
    double deltaTime = 0.05;             // tick period, s
    int32_t maxTime = 0;                 // ms
    bool timerSoundStarted = false;
    float factorForRadilaImage = 1;
    QuestionsHeaderInterface* questionsHeaderInterface = nullptr;

    // The animated timer (int parameter "scale_switcher" on its animator), its ring and its seconds.
    engine::SceneObject* TimerWrapper = nullptr;
    engine::Animator* timerAnimator = nullptr;
    engine::Image* RadialImage = nullptr;
    engine::Text* RemainingTime = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void LeftHeaderBtnClicked() override;
    void RightHeaderBtnClicked() override;
    void ParrentClass_Start() override {}
    void HeaderShown() override {}
    void HeaderHidden() override;

    // Takes the current question's remaining time and shows it against the question's full time.
    void SetInitialTimerValue();
    void StartQuestionTimer(QuestionsHeaderInterface* callback);
    void PauseQuestionTimer();
    void PauseCounting();
    void QuestionTimerCounter();
    void SetRemainigTime(int32_t maxTime, int32_t remainingTime);
    void QuestionTimedOut();
    void StartLittleTimeLeftSound();
    void StopLittleTimeLeft();

private:
    void SetScaleSwitcher(int value);
};
