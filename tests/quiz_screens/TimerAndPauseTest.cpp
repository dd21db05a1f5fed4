/*
 * Exercises the question countdown and the ways a question is paused, left and taken up again. A
 * test builds a scene with a question, often one with a chosen remaining time, then steps frames
 * or seconds of game time and reads the header's counter, text, ring and warning sound. Pausing
 * and leaving are judged by the time stored in the question, which must agree with the header's
 * counter and must not shrink until the player presses resume. Objects are addressed by scene
 * path, so renaming or moving one breaks these tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/CommunicationController.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Broadcast.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/QuestionsHeaderController.h"
#include "quiz_screens/QuizScreensScene.h"
#include "shell/DialogsController.h"
#include "shell/EscapeController.h"

namespace {

using quiz_screens::QuizScreensScene;

// Paths from the scene's root; the tests append child names to the first three, beginning with a
// slash.
const std::string kTrueFalse = "Canvas/QuestionScreens/QuestionTrueFalse";
const std::string kText = "Canvas/QuestionScreens/QuestionMultipleChoiseText";
const std::string kResume = "Canvas/ResumeQuestionScreen";
const std::string kSeconds = "Canvas/Headers/QuestionsHeader/Timer/RemainingTime";

class TimerAndPause : public QuizScreensScene {
public:
    // Not owned: it points at the question the scene helper returned and is null until
    // BuildTrueFalse runs. It is read again after another question was added and the scene was
    // built, so the helper's storage must keep its address.
    QuestionModel* question = nullptr;

    void BuildTrueFalse(int remainingMs) {
        question = &AddTrueFalseQuestion("1", true);
        // The remaining time is set before the scene is built and the question starts, so the
        // header begins counting from it.
        question->RemainingQuestionTime(remainingMs);
        AddTrueFalseQuestion("2", false);
        Build();
    }
    void SetUpTrueFalse(int remainingMs = 30000) {
        BuildTrueFalse(remainingMs);
        StartQuestion();
    }
    // For the clock's own tests: from the frame the question starts in.
    void BeginTrueFalse(int remainingMs = 30000) {
        BuildTrueFalse(remainingMs);
        BeginQuestion();
    }
    // Lets the resume screen grow in, then clicks one of its buttons.
    void ClickOnResumeScreen(const std::string& button) {
        // The wait also makes game time pass while the question is paused, which the tests use to
        // show that the countdown stands still.
        Advance(0.35);
        Click(kResume + "/DialogWrap/" + button);
    }
    // What the bridge sends to the question screens when the app is paused or resumed.
    void BridgeSendsGamePaused(bool paused) {
        // The message goes to the receivers on the question screens' object, with the flag
        // captured by value, and the frame after it lets the screens react before a test looks.
        engine::Broadcast<CommunicationController::GamePausedReceiver>(
            QuestionScreens::questionScreens->object(),
            [paused](auto& receiver) { receiver.GamePaused(paused); });
        game.Frame();
    }
};

TEST_F(TimerAndPause, CountsDownOnTheGameClockInWholeMillisecondsAtMostEvery50ms) {
    BeginTrueFalse();
    // Seconds are rounded up, so a counter just under 30000 ms still reads 30.
    EXPECT_EQ(TextOf(kSeconds), "30");
    // Less than one 50 ms step may be gone in the frame the question starts in.
    EXPECT_GT(header().timerValue_ms, 29950);
    EXPECT_FLOAT_EQ(header().RadialImage->fillAmount, header().timerValue_ms / 30000.0f);

    int last = header().timerValue_ms;
    // The first tick is measured from the moment the header itself noted as the start, later ones
    // from the tick before.
    double lastTick = header().timeWhenTimerWasStarted;
    int ticks = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game.Frame();
        // Frames between two ticks leave the counter alone and are passed over; only a change is
        // measured.
        if (header().timerValue_ms == last) continue;
        const double now = game.engine().time().time();
        // The tiny allowance covers rounding when two times held as doubles are subtracted.
        EXPECT_GE(now - lastTick, 0.05 - 1e-9) << "a tick at most every 50 ms";
        // The fraction of a millisecond is dropped: a tick 0.0667 s after the last one takes off
        // 66 ms.
        EXPECT_EQ(last - header().timerValue_ms, static_cast<int>(std::floor((now - lastTick) * 1000)))
            << "each tick takes the whole milliseconds since the one before";
        last = header().timerValue_ms;
        lastTick = now;
        ++ticks;
    }
    EXPECT_GT(ticks, 20);
    // With rounding up, 29 stands for 28001 to 29000 ms, so between one and two seconds have been
    // counted.
    EXPECT_EQ(TextOf(kSeconds), "29") << "whole seconds counted upward";
    EXPECT_NEAR(header().RadialImage->fillAmount, header().timerValue_ms / 30000.0f, 1e-6);

    // Frames still run at time scale 0, so this shows that the countdown follows game time and not
    // the number of frames.
    game.engine().time().SetTimeScale(0);
    for (int frame = 0; frame < 60; ++frame) game.Frame();
    EXPECT_EQ(header().timerValue_ms, last) << "a stopped game clock stops the countdown";
}

TEST_F(TimerAndPause, TheSecondsShowOneUntilTheTimeIsUpAndZeroAfter) {
    BeginTrueFalse(1200);
    // 1200 ms is 1.2 s, rounded up to 2.
    EXPECT_EQ(TextOf(kSeconds), "2");
    // Steps single frames so that no displayed value is missed, and ends when the counter runs out
    // or the question gets an outcome, whichever comes first.
    while (header().timerValue_ms > 0 &&
           QuestionsController::currentQuestion->Question_State() == QuestionState::QuestionUnanswered) {
        game.Frame();
        const bool open =
            QuestionsController::currentQuestion->Question_State() == QuestionState::QuestionUnanswered;
        // The state is read again after the frame, because that frame may have closed the
        // question, and a closed one is allowed to show 0.
        if (open && header().timerValue_ms <= 1000) {
            EXPECT_EQ(TextOf(kSeconds), "1") << header().timerValue_ms;
        }
    }
    // Leaves time for the time-out to be settled before the final state is read.
    Advance(0.2);
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(), QuestionState::QuestionTimedOut);
    EXPECT_EQ(TextOf(kSeconds), "0");
    EXPECT_FLOAT_EQ(header().RadialImage->fillAmount, 0.0f);
}

TEST_F(TimerAndPause, TheWarningSoundStartsAtTenSecondsStopsWithAPauseAndStartsAgainAfterIt) {
    // Starting 300 ms above the limit puts the two waits on either side of it: about 10100 ms are
    // left after the first 0.2 s and about 9900 after the second.
    BeginTrueFalse(10300);
    EXPECT_FALSE(SoundPlaying(SOUND_IDS::TIMER));
    Advance(0.2);
    EXPECT_FALSE(SoundPlaying(SOUND_IDS::TIMER)) << "more than 10 s are left";
    Advance(0.2);
    EXPECT_TRUE(SoundPlaying(SOUND_IDS::TIMER));
    EXPECT_TRUE(header().timerSoundStarted);

    BridgeSendsGamePaused(true);
    EXPECT_TRUE(Shown(kResume));
    EXPECT_FALSE(SoundPlaying(SOUND_IDS::TIMER));
    // Called without an argument, this reads the stored time; with one, as in BuildTrueFalse, it
    // sets it.
    const int stored = question->RemainingQuestionTime();
    EXPECT_EQ(stored, header().timerValue_ms) << "the remaining time is kept in the question";
    Advance(5);
    EXPECT_EQ(header().timerValue_ms, stored) << "no ticks while paused";

    BridgeSendsGamePaused(false);
    EXPECT_TRUE(Shown(kResume)) << "coming back to the app never resumes by itself";
    ClickOnResumeScreen("ResumeBtn");
    EXPECT_FALSE(Shown(kResume));
    Advance(0.1);
    EXPECT_TRUE(SoundPlaying(SOUND_IDS::TIMER)) << "the next tick starts the warning again";
    EXPECT_LT(header().timerValue_ms, stored);
    // The wait before the click on resume is 0.35 s, so a clock that ran behind the resume screen
    // would already have lost more than the 200 ms allowed here.
    EXPECT_GT(header().timerValue_ms, stored - 200) << "the clock goes on from where it stopped";
}

TEST_F(TimerAndPause, APauseOpensTheResumeScreenOnlyOverAnOpenQuestionWithNothingInFront) {
    SetUpTrueFalse();
    DialogsController::dialogsController->ActivateDialog(DialogsController::DialogMode::WatchVideoAdDialog);
    BridgeSendsGamePaused(true);
    EXPECT_FALSE(Shown(kResume)) << "a dialog shows";
    // The dialog has to go before the second half, or it would be the reason the resume screen
    // stays away there too.
    DialogsController::dialogsController->DeactivateAllDialogs();

    Click(kTrueFalse + "/Input/Answers/True");
    // The blocker marks the feedback phase; without it the check below would not be testing that
    // phase.
    ASSERT_TRUE(Shown("Canvas/UserInputBlocker"));
    BridgeSendsGamePaused(true);
    EXPECT_FALSE(Shown(kResume)) << "during the feedback";
}

TEST_F(TimerAndPause, APauseWithoutACurrentQuestionLeavesForTheMainScreen) {
    SetUpTrueFalse();
    QuestionsController::currentQuestion = nullptr;
    // The flag is false, the message for coming back to the app, and it alone is enough to close
    // the question screen.
    BridgeSendsGamePaused(false);
    EXPECT_FALSE(Shown(kTrueFalse));
    EXPECT_FALSE(Shown(kResume));
}

TEST_F(TimerAndPause, LeavingForTheShopKeepsTheInputAndComingBackStartsPausedBehindTheResumeScreen) {
    AddTextQuestion("1", {{"Oslo", true}, {"Bergen", false}, {"Narvik", false}, {"Tromso", false}});
    Build();
    StartQuestion();
    // The slot is found by the text it shows and remembered, so the same place can be checked
    // after the visit to the shop.
    const std::string wrong = AnswerSlotShowing("QuestionMultipleChoiseText", "Bergen");
    Click(kText + "/Input/Answers/" + wrong);
    Advance(1);
    // The wrong pick cost one life but left the question open, which the rest of the test relies
    // on.
    ASSERT_EQ(Lives(), 9);

    Click("Canvas/Headers/QuestionsHeader/ShopBtn");
    EXPECT_EQ(EscapeController::lastShopEntryPoint, EscapeController::ShopEntryPoints::fromQuestionScreen);
    EXPECT_FALSE(Shown(kText));
    EXPECT_FALSE(Shown("Canvas/Headers/QuestionsHeader"));
    const int stored = QuestionsController::currentQuestion->RemainingQuestionTime();
    // About one second was played. Counted from 30000 ms, the bounds allow between 900 and 1500 ms
    // to have gone.
    EXPECT_LT(stored, 29100);
    EXPECT_GT(stored, 28500);
    // Three seconds away from the question must not be charged to it; the stored value is compared
    // again below.
    Advance(3);

    // The question has no outcome yet, so starting again brings back the same one and not a next
    // one.
    StartQuestion();
    EXPECT_TRUE(Shown(kText));
    EXPECT_TRUE(Shown(kResume)) << "a question seen before starts paused";
    EXPECT_EQ(AnswerSlotShowing("QuestionMultipleChoiseText", "Bergen"), wrong)
        << "the answers keep their places";
    EXPECT_FALSE(game.Find(kText + "/Input/Answers/" + wrong)->GetComponent<engine::Button>()->interactable())
        << "the wrong pick stays picked";
    Advance(2);
    EXPECT_EQ(header().timerValue_ms, stored) << "the clock waits for the player";

    ClickOnResumeScreen("ResumeBtn");
    // Half a second is enough for several ticks, which proves that the button restarted the clock.
    Advance(0.5);
    EXPECT_LT(header().timerValue_ms, stored);
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(), QuestionState::QuestionUnanswered);
}

TEST_F(TimerAndPause, HomeOnTheResumeScreenAndTheHeaderBackButtonLeaveWithoutAnOutcome) {
    SetUpTrueFalse();
    BridgeSendsGamePaused(true);
    ClickOnResumeScreen("HomeBtn");
    EXPECT_FALSE(Shown(kTrueFalse));
    EXPECT_FALSE(Shown(kResume));

    StartQuestion();
    // The question was seen before and so comes back paused; the resume screen has to be closed
    // before the header's button can be tried.
    ClickOnResumeScreen("ResumeBtn");
    Click("Canvas/Headers/QuestionsHeader/BackBtn");
    EXPECT_FALSE(Shown(kTrueFalse)) << "the back button is the back key: to the main menu";
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(), QuestionState::QuestionUnanswered);
    // Leaving must not be booked as any kind of result, so all four outcome counters are read, in
    // addition to the state above.
    for (const auto* key :
         {&PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS, &PlayerPrefsKeys::NUM_OF_SKIPED_QUESTIONS,
          &PlayerPrefsKeys::NUM_OF_TIMED_OUT_QUESTIONS,
          &PlayerPrefsKeys::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS})
        EXPECT_EQ(StoredCounter(*key), 0) << *key;
}

TEST_F(TimerAndPause, TheHeaderShowsTheLivesAndFollowsEveryChange) {
    // The single life is set before the scene is built, so the header's first text already shows
    // it and one wrong pick brings it to 0.
    SetLives(1);
    AddTextQuestion("1", {{"Oslo", true}, {"Bergen", false}, {"Narvik", false}, {"Tromso", false}});
    Build();
    StartQuestion();
    const std::string lives = "Canvas/Headers/QuestionsHeader/Lives/LivesNumber";
    EXPECT_EQ(TextOf(lives), "1");
    Click(kText + "/Input/Answers/" + AnswerSlotShowing("QuestionMultipleChoiseText", "Narvik"));
    EXPECT_EQ(TextOf(lives), "0") << "at once when a wrong pick takes the last life";
}

}  // namespace
