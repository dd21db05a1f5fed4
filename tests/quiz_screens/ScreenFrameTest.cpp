/*
 * Checks what the question screens have in common, using two true/false questions: the order in
 * which screen and deck are switched, the movement of the answer input, and the fresh set-up for a
 * following question. The deck's callbacks write a log of text entries, which a test compares with
 * the expected sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionScreenController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/QuestionTrueFalseController.h"
#include "quiz_screens/QuizScreensScene.h"
#include "quiz_screens/RecordingDeck.h"

namespace {

using quiz_screens::QuizScreensScene;
using Mode = QuestionScreens::QuestionScreenMode;

const std::string kTrueFalse = "Canvas/QuestionScreens/QuestionTrueFalse";

class ScreenFrame : public QuizScreensScene {
public:
    std::vector<std::string> deckCalls;

    void SetUp() override {
        AddTrueFalseQuestion("1", true);
        AddTrueFalseQuestion("2", false);
        Build();
        // Set after Build, which creates the deck, so calls made while the scene loads are not
        // logged. Shown is asked inside the callback to note whether the screen was already up at
        // that moment.
        deck->onSetUp = [this](bool animated) {
            deckCalls.push_back(std::string("set-up ") + (animated ? "animated" : "still") +
                                (Shown(kTrueFalse) ? " (screen shown)" : ""));
        };
        deck->onShow = [this](bool show) {
            deckCalls.push_back(std::string(show ? "show" : "hide") +
                                (Shown(kTrueFalse) ? " (screen shown)" : ""));
        };
    }
    float InputHeight() const { return game.Find(kTrueFalse + "/Input")->rect().anchoredPosition.y; }
};

TEST_F(ScreenFrame, AModeHidesTheQuestionAreaThenSetsUpTheDeckShowsItsScreenAndThenTheDeck) {
    // An entry without "(screen shown)" was made while the screen was off, so the log gives the
    // order of the screen's own switch as well as that of the deck calls.
    StartQuestion();
    // Hidden once with all screens by the screen controller, once more by the mode's switch.
    EXPECT_EQ(deckCalls, (std::vector<std::string>{"hide", "hide", "set-up still", "show (screen shown)"}));
    EXPECT_EQ(QuestionScreenController::FindActiveQuestionScreenController(),
              QuestionTrueFalseController::questionTrueFalseController);

    deckCalls.clear();
    QuestionScreens::questionScreens->ActivateScreenMode(Mode::QuestionAllScreensOffMode, false);
    EXPECT_EQ(deckCalls, std::vector<std::string>{"hide"}) << "the last mode only hides";
    EXPECT_FALSE(Shown(kTrueFalse));
    EXPECT_EQ(QuestionScreenController::FindActiveQuestionScreenController(), nullptr);
}

TEST_F(ScreenFrame, TheAnswerInputRisesIntoViewAndSlidesAwayWhenTheCardsChange) {
    BeginQuestion();
    EXPECT_GT(InputHeight(), 1000) << "it starts below the screen";
    Advance(0.6);
    EXPECT_FLOAT_EQ(InputHeight(), 0);
    QuestionScreenController::FindActiveQuestionScreenController()->AnimateUserInputDown();
    Advance(0.4);
    // The slide down ends at the depth the input starts from, so the next rise begins at the same
    // place.
    EXPECT_FLOAT_EQ(InputHeight(), QuestionScreenController::inputStartDepth);
}

TEST_F(ScreenFrame, ANewQuestionIsSetUpAfreshAndRunsAtOnce) {
    StartQuestion();
    // Copied into a string so that the first ID can still be compared after currentQuestion has
    // moved on.
    const std::string first(QuestionsController::currentQuestion->question_ID);
    auto* screen = QuestionTrueFalseController::questionTrueFalseController;
    EXPECT_EQ(screen->lastShownQuestionID, first);
    Click(kTrueFalse + "/Input/Answers/False");  // wrong: the question ends
    StartQuestion();
    EXPECT_NE(QuestionsController::currentQuestion->question_ID, first);
    EXPECT_EQ(screen->lastShownQuestionID, QuestionsController::currentQuestion->question_ID);
    EXPECT_FALSE(Shown("Canvas/ResumeQuestionScreen")) << "a new question runs at once";
    EXPECT_FALSE(Shown("Canvas/UserInputBlocker")) << "hidden with the screens";
    // The same button was wrong for question 1 and is right for question 2, whose answer is false.
    // Buttons still set up for question 1 would fail here.
    Click(kTrueFalse + "/Input/Answers/False");
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(), QuestionState::QuestionAnswerd)
        << "the buttons were set up for the new statement";
}

}  // namespace
