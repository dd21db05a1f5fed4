/*
 * Checks that the wheel of fortune, opened on top of a running question, hands control back
 * correctly. The fixture plays to the point where a wrong answer has used the last life and the
 * out-of-lives dialog covers the question with its clock stopped. From there one test spins for
 * lives and expects the same question to go on, and the other leaves the wheel with no lives and
 * expects the dialog again. The life count, the active dialog and the question's header are shared
 * by the whole game, so their state carries over from one step to the next.
 */
#include <gtest/gtest.h>

#include "economy/AndroidHintTestNotEnoughLivesDialog.h"
#include "economy_wheel/WheelGame.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "quiz/QuestionMultipleChoiseController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/QuestionsHeaderController.h"
#include "shell/DialogsController.h"
#include "ui/Hint_Life_Skip_Controller.h"

namespace {

using DialogMode = DialogsController::DialogMode;

// False as well while the question screens have not been created yet, which lets RunUntil poll it
// from the main menu on.
bool QuestionShown() {
    return QuestionScreens::questionScreens && QuestionScreens::questionScreens->ShownScreen();
}

bool OutOfLivesShown() {
    return DialogsController::dialogsController->IsShown(DialogMode::AndroidHintTestNotEnoughLives);
}

QuestionsHeaderController& Header() {
    return *QuestionsHeaderController::questionsHeaderController;
}

// A player with one life opens the first question and picks a wrong answer: the out-of-lives
// dialog stands over the open question, its clock stopped.
class WheelOverAQuestion : public ::testing::Test {
protected:
    // The game is already at its main menu here, since `g` is built first. The change of lives is
    // relative: with 5 lives it is 1 - 5 = -4, which leaves 1.
    WheelOverAQuestion() {
        WheelGame::EveryFieldPays(2);
        Hint_Life_Skip_Controller::ChangeNumberOfLives(1 - Hint_Life_Skip_Controller::ReturnNumberOfLives());
        g.played.game.Click("Screens/MainMenu/Buttons/PlayBtn");
        EXPECT_TRUE(g.played.RunUntil(QuestionShown, 5));
        g.played.game.Advance(1.5);
        auto* screen = dynamic_cast<QuestionMultipleChoiseController*>(
            QuestionScreenController::FindActiveQuestionScreenController());
        EXPECT_NE(screen, nullptr) << "the first question is a multiple choice";
        // A constructor cannot use the ASSERT macros, which return from the function, so the
        // failure is recorded above and the rest is skipped by hand.
        if (!screen) return;
        Tap(screen->getListofIncorrectAnswerEnabledButtons().front()->object());
        g.played.game.Advance(0.6);
        EXPECT_TRUE(OutOfLivesShown());
        EXPECT_TRUE(Header().timerPaused);
    }
    // Taps the middle of the object's rectangle through the input, then runs a frame so that the
    // tap is handled.
    void Tap(const engine::SceneObject& object) {
        const engine::Rect r = object.WorldRect();
        g.played.game.engine().input().Tap({r.x + r.width / 2, r.y + r.height / 2});
        g.played.game.Frame();
    }
    // The hourly bonus taken from the dialog: the wheel spins and pays.
    void TakeTheBonusOnTheWheel() {
        Tap(AndroidHintTestNotEnoughLivesDialog::androidHintTestNotEnoughLivesDialog->collectBonusBtn
                ->object());
        ASSERT_TRUE(g.played.RunUntil([this] { return g.Shown(WheelGame::screen); }, 10)) << "no wheel";
        ASSERT_TRUE(g.RunUntilReward());
        g.CollectReward();
        ASSERT_TRUE(WheelGame::Wheel().mozeDaIzadje);
        // No lives were left and every field pays 2, so the total is exactly 2 wherever the wheel
        // stops.
        EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), 2);
    }

    WheelGame g;
};

TEST_F(WheelOverAQuestion, ClosedAfterTheRewardItGivesBackTheQuestionWithItsClockRunning) {
    // The pointer is kept to show that the question was not replaced by another while the wheel
    // stood over it.
    const QuestionModel* question = QuestionsController::currentQuestion;
    TakeTheBonusOnTheWheel();
    g.played.game.Click(WheelGame::closeBtn);
    EXPECT_FALSE(g.Shown(WheelGame::screen));
    ASSERT_TRUE(QuestionShown());
    EXPECT_EQ(QuestionsController::currentQuestion, question) << "the same open question";
    EXPECT_FALSE(Header().timerPaused);
    const std::string before = Header().RemainingTime->text;
    g.played.game.Advance(3);
    EXPECT_NE(Header().RemainingTime->text, before) << "the clock stands still";
}

// Without lives, neither way out of the wheel starts play: the out-of-lives dialog comes back.
TEST_F(WheelOverAQuestion, WithoutLivesPlayAndCloseLeadBackToTheOutOfLivesDialog) {
    for (const char* button : {WheelGame::playBtn, WheelGame::closeBtn}) {
        SCOPED_TRACE(button);
        // The dialog left by the fixture, or by the first round, is closed first, so the one
        // checked at the end must have been opened by leaving the wheel.
        DialogsController::dialogsController->DeactivateAllDialogs();
        // A bonus taken a minute ago leaves no free spin waiting, so the wheel stands still and
        // can be left at once.
        WheelGame::TakeBonus(std::chrono::seconds(60));
        WheelGame::Wheel().ActivateScreen(true);
        g.played.game.Advance(0.6);
        ASSERT_TRUE(g.Shown(WheelGame::screen));
        ASSERT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), 0);
        g.played.game.Click(button);
        g.played.game.Advance(0.6);
        EXPECT_FALSE(g.Shown(WheelGame::screen));
        EXPECT_TRUE(OutOfLivesShown());
        EXPECT_TRUE(Header().timerPaused);
        EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), 0);
    }
}

}  // namespace
