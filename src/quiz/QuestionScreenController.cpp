/*
 * Runs a question from the moment its screen is shown to its recorded outcome. OnEnable fills the
 * input and starts the clock for a new question, but leaves one already seen paused behind the
 * resume screen, from where ReturnToQuestionFromResumeScreen restarts the clock. The four outcome
 * methods differ only in the Outcome they hand to FinishQuestion, which stops the clock, stores
 * the state and then informs the quiz flow. The header, resume screen, blocker and deck are
 * reached through static pointers that may be null, so each use checks first.
 */
#include "quiz/QuestionScreenController.h"

#include <spdlog/spdlog.h>

#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/Store.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionInputDataController.h"
#include "quiz/QuestionMultipleChoiseImageController.h"
#include "quiz/QuestionMultipleChoiseTextController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/QuestionTrueFalseController.h"
#include "quiz/QuestionTypeTextController.h"
#include "quiz/QuestionsHeaderController.h"
#include "quiz/ResumeQuestionScreenController.h"
#include "quiz/UserInputBlockerController.h"
#include "social/AskFriendPart.h"
#include "ui/Hint_Life_Skip_Controller.h"

// What differs between the four ends of a question; the steps are the same.
struct QuestionScreenController::Outcome {
    QuestionState state;
    // Called once the state is stored; being a plain function pointer, it takes only static
    // methods.
    void (*record)();
    bool closesResumeScreen;
    bool costsLife;
};

namespace {

void ShowResumeScreen(bool activate, ResumeQuestionScreenCaller* caller) {
    if (auto* resume = ResumeQuestionScreenController::resumeQuestionScreenController)
        resume->ActivateResumeScreen(activate, caller);
    else
        spdlog::warn("no resume screen");
}

// Null counts as not shown, so callers can pass a screen that has not registered itself.
template <class T>
bool Shows(const T* instance) {
    return instance && instance->shown();
}

}  // namespace

void QuestionScreenController::OnEnable() {
    QuestionModel* question = QuestionsController::currentQuestion;
    if (!question) {
        spdlog::warn("question screen {} shown without a current question", object().name());
        return;
    }
    // A screen enabled again with the question it last set up keeps its input as it was left; only
    // a different question_ID fills it anew.
    if (!lastShownQuestionID || *lastShownQuestionID != question->question_ID) {
        setUserInput();
        startTimer(true);
    }
    lastShownQuestionID = question->question_ID;
    Reach("question header", ShellLinks::links.activateHeaderMode, HeaderMode::QuestionHeader);
    // Must be read before the flag is set below. On a first showing it is still false and the
    // clock runs on; on the next it is true and the question waits behind the resume screen.
    // Setting the flag first would pause each new question at once.
    if (question->QuestionSeen()) PauseQuestion();
    // Durable with the outcome or a pause: a kill before either shows the question afresh.
    const engine::Store::SavesDeferred withTheOutcome(engine::Engine::Get().store());
    question->QuestionSeen(true);
}

void QuestionScreenController::OnDisable() {
    startTimer(false);
    ShowResumeScreen(false, nullptr);
}

void QuestionScreenController::ActivateScreen(bool activate) {
    if (activate) {
        // Set before the panel is shown, so the input starts 1600 below its place and "inputUp"
        // brings it up from there. Hiding the screen leaves the position alone.
        if (questionScreenAnimWrapper) questionScreenAnimWrapper->rect().anchoredPosition.y = inputStartDepth;
        if (questionScreenAnimator) questionScreenAnimator->SetBool("inputUp", true);
    }
    ScreenPanel::ActivateScreen(activate);
}

void QuestionScreenController::AnimateUserInputDown() {
    if (questionScreenAnimator) questionScreenAnimator->SetBool("inputUp", false);
}

QuestionScreenController* QuestionScreenController::FindActiveQuestionScreenController() {
    QuestionScreenController* inOrder[] = {
        QuestionMultipleChoiseImageController::questionMultipleChoiseImageController,
        QuestionMultipleChoiseTextController::questionMultipleChoiseTextController,
        QuestionTrueFalseController::questionTrueFalseController,
        QuestionTypeTextController::questionTypeTextController};
    for (QuestionScreenController* screen : inOrder)
        if (Shows(screen)) return screen;
    return nullptr;
}

void QuestionScreenController::startTimer(bool start) {
    QuestionsHeaderController* header = QuestionsHeaderController::questionsHeaderController;
    if (!header) {
        spdlog::warn("no question header: the clock is not {}", start ? "started" : "stopped");
        return;
    }
    if (start)
        header->StartQuestionTimer(this);
    else
        header->PauseQuestionTimer();
}

void QuestionScreenController::pauseCounting() {
    if (auto* header = QuestionsHeaderController::questionsHeaderController) header->PauseCounting();
}

void QuestionScreenController::PauseQuestion() {
    startTimer(false);
    ShowResumeScreen(true, this);
}

void QuestionScreenController::ReturnToQuestionFromResumeScreen() {
    startTimer(true);
}

void QuestionScreenController::GamePaused(bool gamePaused) {
    QuestionModel* question = QuestionsController::currentQuestion;
    if (!question) {
        QuestionsController::QuestionNotFound();
        return;
    }
    // Only the start of a game pause counts, since the player comes back through the resume
    // screen. A question that already has an outcome has nothing left to pause.
    if (!gamePaused || question->Question_State() != QuestionState::QuestionUnanswered) return;
    const bool dialogShown = Reach("dialogs shown", ShellLinks::links.dialogContainerShown);
    // With the input blocker, the ask-a-friend part or a dialog up, the resume screen is not
    // raised and the clock is left as it is.
    if (Shows(UserInputBlockerController::userInputBlockerController) ||
        Shows(AskFriendPart::askFriendPart) || dialogShown)
        return;
    PauseQuestion();
}

// Sets the input up unconditionally, where OnEnable does so only when the question_ID differs from
// the last one.
void QuestionScreenController::SetCurrentQuestionData() {
    setUserInput();
    startTimer(true);
}

// Works through one Outcome. For a skip: the clock stops, QuestionSkiped is stored, the quiz flow
// records it, input is blocked, the feedback is raised and 1 life goes. Without a current question
// nothing changes, not even the clock.
void QuestionScreenController::FinishQuestion(const Outcome& outcome) {
    QuestionModel* question = QuestionsController::currentQuestion;
    if (!question) {
        spdlog::warn("an answer without a current question is ignored");
        return;
    }
    // The outcome and all that changes with it reach the file in one save, at the end.
    const engine::Store::SavesHeld oneSave(engine::Engine::Get().store());
    startTimer(false);
    // The quiz flow and the feedback read the state back: it is stored first.
    question->Question_State(outcome.state);
    outcome.record();
    if (auto* blocker = UserInputBlockerController::userInputBlockerController)
        blocker->ActivateUserBlocker(true);
    if (auto* deck = QuestionInputDataController::questionInputDataController)
        deck->ActivateCorrectFalseAnimScreen(true);
    if (outcome.closesResumeScreen) ShowResumeScreen(false, nullptr);
    // A skip or a timeout pays here. A wrong pick has paid already, so a second -1 would charge 2
    // lives for it.
    if (outcome.costsLife) Hint_Life_Skip_Controller::ChangeNumberOfLives(-1);
}

// The two flags are closesResumeScreen and costsLife, in that order: a right answer closes the
// resume screen and is free.
void QuestionScreenController::QuestionAnswerdCorrectly() {
    FinishQuestion(
        {QuestionState::QuestionAnswerd, &QuestionsController::QuestionAnswerdCorrectly, true, false});
}

void QuestionScreenController::QuestionAnswerdIncorrectly() {
    // The wrong picks were charged when they were made.
    FinishQuestion({QuestionState::QuestionAnswerdIncorectly,
                    &QuestionsController::QuestionAnswerdIncorrectly, false, false});
}

void QuestionScreenController::QuestionSkiped() {
    FinishQuestion({QuestionState::QuestionSkiped, &QuestionsController::QuestionSkiped, false, true});
}

void QuestionScreenController::QuestionTimedOut() {
    FinishQuestion({QuestionState::QuestionTimedOut, &QuestionsController::QuestionTimedOut, false, true});
}
