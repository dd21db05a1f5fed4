#pragma once

#include <optional>
#include <string>

#include "foundation/CommunicationController.h"
#include "questions/QuestionState.h"
#include "quiz/QuestionsHeaderInterface.h"
#include "quiz/ResumeQuestionScreenCaller.h"
#include "ui/ScreenPanel.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

// Base of the four question screens: the answer-time countdown, pausing behind the resume
// screen, and the one answer path that reports each outcome to the quiz flow.
class QuestionScreenController : public ScreenPanel,
                                 public QuestionsHeaderInterface,
                                 public ResumeQuestionScreenCaller,
                                 public CommunicationController::GamePausedReceiver {
public:
    // How far below its place the answer input starts when the screen is shown (y grows down).
    static constexpr float inputStartDepth = 1600;

    // The animated container of the answer input, and its animator (bool parameter "inputUp").
    engine::SceneObject* questionScreenAnimWrapper = nullptr;
    engine::Animator* questionScreenAnimator = nullptr;
    // What the ask-a-friend picture moves or hides.
    engine::SceneObject* RectForMovingWhileTakingAskFriendScreen = nullptr;
    engine::SceneObject* GameLabelPart = nullptr;

    // The question this screen last set up.
    std::optional<std::string> lastShownQuestionID;

    void OnEnable() override;
    void OnDisable() override;

    void ActivateScreen(bool activate) override;
    void AnimateUserInputDown();
    // The first of the picture, text, true/false and type-the-answer screens that shows.
    static QuestionScreenController* FindActiveQuestionScreenController();

    void startTimer(bool start);
    void pauseCounting();
    void PauseQuestion();
    void ReturnToQuestionFromResumeScreen() override;
    void GamePaused(bool gamePaused) override;
    void SetCurrentQuestionData();

    void QuestionAnswerdCorrectly();
    void QuestionAnswerdIncorrectly();
    void QuestionSkiped();
    void QuestionTimedOut() override;

    // Fills the answer input from the current question.
    virtual void setUserInput() = 0;

private:
    struct Outcome;
    void FinishQuestion(const Outcome& outcome);
};
