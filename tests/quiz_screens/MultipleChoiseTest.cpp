/*
 * Checks how the two multiple-choice screens deal answers into four slots and react to picks and
 * hints. Answers are shuffled, so the tests find them by text: a label gives the slot, and the
 * slot gives the button or cover to look at. Lives and hints are stored before the question
 * starts, and results are read back from the scene and the current question's state. A second,
 * parameterised fixture deals a six-answer question 200 times per screen to see which answers
 * appear and where.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/QuestionMultipleChoiseTextModel.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionMultipleChoiseImageController.h"
#include "quiz/QuestionMultipleChoiseTextController.h"
#include "quiz/QuestionScreens.h"
#include "quiz/QuestionsHeaderController.h"
#include "quiz_screens/QuizScreensScene.h"
#include "shell/DialogsController.h"
#include "ui/Hint_Life_Skip_Controller.h"

namespace {

using quiz_screens::QuizScreensScene;

const std::string kScreen = "QuestionMultipleChoiseText";

// Runs a question on the text screen with a true/false question scheduled behind it. The helpers
// look an answer's slot up at each call, so its text must be on one of the four slots.
class MultipleChoise : public QuizScreensScene {
public:
    // Points into the question bank, which owns the model; null until SetUpQuestion has run.
    QuestionMultipleChoiseTextModel* question = nullptr;

    void SetUpQuestion(std::vector<std::pair<std::string, bool>> answers = {
                           {"Mercury", false}, {"Venus", false}, {"Jupiter", true}, {"Saturn", false}}) {
        question = static_cast<QuestionMultipleChoiseTextModel*>(&AddTextQuestion("1", answers));
        AddTrueFalseQuestion("2", true);
        Build();
        StartQuestion();
    }
    std::string SlotPath(const std::string& slot) const {
        return ScreenPath(kScreen, "/Input/Answers/" + slot);
    }
    engine::Button& ButtonShowing(std::string_view answer) const {
        return *game.Find(SlotPath(AnswerSlotShowing(kScreen, std::string(answer))))
                    ->GetComponent<engine::Button>();
    }
    engine::Text& LabelOf(std::string_view answer) const {
        return *game.Find(SlotPath(AnswerSlotShowing(kScreen, std::string(answer)) + "/Label"))
                    ->GetComponent<engine::Text>();
    }
    bool CoverShown(std::string_view answer) const {
        return Shown(SlotPath(AnswerSlotShowing(kScreen, std::string(answer)) + "/Cover"));
    }
    void Pick(const std::string& answer) { Click(SlotPath(AnswerSlotShowing(kScreen, std::string(answer)))); }
    void Hint() { Click(ScreenPath(kScreen, "/Input/HelpBar/HintBtn")); }
    const QuestionScreens& palette() const { return *QuestionScreens::questionScreens; }
    // The answers still open, by text.
    std::vector<std::string> Open() const {
        std::vector<std::string> open;
        for (const auto& answer : question->answers)
            if (ButtonShowing(answer.answerText).interactable()) open.emplace_back(answer.answerText);
        return open;
    }
};

TEST_F(MultipleChoise, ShowsTheQuestionsOwnAnswersInTheirShuffledOrderTaggedByCorrectness) {
    SetUpQuestion();
    std::vector<std::string> fileOrder = {"Mercury", "Venus", "Jupiter", "Saturn"};
    // Slots count from 1 and list entries from 0, so entry 2 belongs on Answer3, whatever order
    // the shuffle produced.
    for (int slot = 0; slot < 4; ++slot) {
        const auto& answer = question->answers[slot];
        const std::string path = SlotPath("Answer" + std::to_string(slot + 1));
        EXPECT_EQ(TextOf(path + "/Label"), answer.answerText)
            << "slot " << slot + 1 << " shows entry " << slot;
        EXPECT_EQ(game.Find(path)->GetComponent<engine::Button>()->tag,
                  answer.answerCorrectness ? "True" : "False");
        EXPECT_TRUE(game.Find(path)->GetComponent<engine::Button>()->interactable());
        EXPECT_FALSE(Shown(path + "/Cover"));
        EXPECT_EQ(game.Find(path + "/Label")->GetComponent<engine::Text>()->color,
                  palette().ActiveBtnTextColor);
    }
    std::vector<std::string> shown;
    for (const auto& answer : question->answers) shown.emplace_back(answer.answerText);
    // Four answers have 24 orders and one of them is the file order, so this holds only for a seed
    // that gives one of the other 23.
    EXPECT_NE(shown, fileOrder) << "the question's own list is shuffled (seeded run)";
}

TEST_F(MultipleChoise, EachWrongPickCostsALifeAndLeavesTheQuestionOpenWithTheClockRunning) {
    SetUpQuestion();
    Pick("Venus");
    EXPECT_EQ(Lives(), 9);
    EXPECT_EQ(LastEffect(), "LIFE_LOST");
    EXPECT_FALSE(ButtonShowing("Venus").interactable());
    EXPECT_EQ(ButtonShowing("Venus").colors.disabledColor, palette().FalseAnswerBtnColor);
    EXPECT_TRUE(CoverShown("Venus"));
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(), QuestionState::QuestionUnanswered);
    EXPECT_FALSE(header().timerPaused);

    // The cover lies over the picked button and takes the click, so a second tap costs no second
    // life.
    Click(SlotPath(AnswerSlotShowing(kScreen, "Venus") + "/Cover"));
    EXPECT_EQ(LastEffect(), "LOCKED_BUTTON_CLICK") << "a picked answer only plays the locked sound";
    EXPECT_EQ(Lives(), 9);

    Pick("Jupiter");
    EXPECT_EQ(ButtonShowing("Jupiter").colors.disabledColor, palette().CorrectAnswerBtnColor);
    EXPECT_FALSE(ButtonShowing("Jupiter").interactable());
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(), QuestionState::QuestionAnswerd);
    EXPECT_EQ(Lives(), 9) << "the right pick costs nothing";
}

TEST_F(MultipleChoise, AWrongPickTakingTheLastLifeStopsTheClockAndOffersLivesWithTheQuestionOpen) {
    // Stored before the scene is built, so the pick brings lives from 1 to 0. Mercury and Venus
    // are still open, so the question does not end and the deck gets no feedback call.
    SetLives(1);
    SetUpQuestion();
    Pick("Saturn");
    EXPECT_EQ(Lives(), 0);
    EXPECT_TRUE(DialogShown(static_cast<int>(DialogsController::DialogMode::AndroidHintTestNotEnoughLives)));
    EXPECT_TRUE(header().timerPaused);
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(), QuestionState::QuestionUnanswered);
    EXPECT_TRUE(feedback.empty());
}

TEST_F(MultipleChoise, TheLastWrongPickEndsTheQuestionEvenWithNoLivesLeft) {
    SetLives(2);
    SetUpQuestion();
    Pick("Saturn");
    Pick("Venus");
    // The two picks take lives from 2 to 0, which opens the not-enough-lives dialog. It is closed
    // before the third click, which is meant for the answers beneath it.
    DialogsController::dialogsController->DeactivateAllDialogs();
    Pick("Mercury");
    EXPECT_EQ(Lives(), 0) << "never below 0";
    // Mercury is the third of three wrong answers, so only Jupiter is left and the question ends
    // as incorrect, with one feedback call.
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(),
              QuestionState::QuestionAnswerdIncorectly);
    EXPECT_EQ(feedback.size(), 1u);
}

TEST_F(MultipleChoise, AHintRemovesTwoWrongAnswersAndASecondHintWins) {
    SetHints(5);
    SetUpQuestion();
    Hint();
    EXPECT_EQ(LastEffect(), "HINT_GAIN");
    // Four open answers less two wrong ones leave Jupiter and one wrong answer.
    EXPECT_EQ(Open().size(), 2u);
    EXPECT_TRUE(ButtonShowing("Jupiter").interactable()) << "the right answer stays";
    for (const auto& answer : question->answers) {
        if (ButtonShowing(answer.answerText).interactable()) continue;
        EXPECT_EQ(ButtonShowing(answer.answerText).colors.disabledColor,
                  palette().HintDisabledAnswerBtnColor);
        EXPECT_EQ(LabelOf(answer.answerText).color, palette().DisabledBtnTextColor);
        EXPECT_TRUE(CoverShown(answer.answerText));
    }
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(), QuestionState::QuestionUnanswered);

    // Only one wrong answer is left, so this hint solves the question and Jupiter's button closes
    // too, in the correct colour. Two hints bring 5 down to 3.
    Hint();
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(ButtonShowing("Jupiter").colors.disabledColor, palette().CorrectAnswerBtnColor);
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(), QuestionState::QuestionAnswerd);
    EXPECT_EQ(Lives(), 10);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfHints(), 3);
}

TEST_F(MultipleChoise, AfterOneWrongPickAHintLeavesTheRightAnswerAndOneWrong) {
    SetHints(5);
    SetUpQuestion();
    Pick("Mercury");
    // Three answers are open here. Removing two would leave Jupiter alone, so the hint takes only
    // one: 4 - 1 - 1 = 2 stay open.
    Hint();
    EXPECT_EQ(Open().size(), 2u) << "the right answer and one wrong one";
    EXPECT_TRUE(ButtonShowing("Jupiter").interactable());
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(), QuestionState::QuestionUnanswered);
}

TEST_F(MultipleChoise, AfterTwoWrongPicksAHintWins) {
    SetHints(5);
    SetUpQuestion();
    Pick("Mercury");
    Pick("Saturn");
    // Jupiter and Venus are open, as many as after a first hint on a fresh question, so this one
    // wins. The two wrong picks took lives from 10 to 8.
    Hint();
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(), QuestionState::QuestionAnswerd);
    EXPECT_EQ(Lives(), 8);
}

TEST_F(MultipleChoise, AQuestionWithFewerAnswersHidesTheEmptySlots) {
    SetUpQuestion({{"Yes", true}, {"No", false}});
    EXPECT_TRUE(Shown(SlotPath("Answer1")));
    EXPECT_TRUE(Shown(SlotPath("Answer2")));
    EXPECT_FALSE(Shown(SlotPath("Answer3")));
    EXPECT_FALSE(Shown(SlotPath("Answer4")));
    // With a single wrong answer the first wrong pick is also the last, so the question ends at
    // once although lives remain.
    Pick("No");
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(),
              QuestionState::QuestionAnswerdIncorectly)
        << "its only wrong answer picked";
}

// A question of six answers on either multiple-choice screen, shown again and again.
class MultipleChoiseOfSix : public QuizScreensScene, public ::testing::WithParamInterface<std::string> {
public:
    const std::vector<std::pair<std::string, bool>> answers = {{"Mercury", false}, {"Venus", false},
                                                               {"Earth", false},   {"Mars", false},
                                                               {"Saturn", false},  {"Jupiter", true}};
    // The parameter picks the kind of question and is also the screen's name in scene paths.
    // Returning the base type lets one test body drive either screen.
    QuestionScreenController& SetUpScreen() {
        if (GetParam() == "QuestionMultipleChoiseText")
            AddTextQuestion("1", answers);
        else
            AddImageQuestion("1", answers);
        AddTrueFalseQuestion("2", true);
        Build();
        StartQuestion();
        if (GetParam() == "QuestionMultipleChoiseText")
            return *QuestionMultipleChoiseTextController::questionMultipleChoiseTextController;
        return *QuestionMultipleChoiseImageController::questionMultipleChoiseImageController;
    }
    engine::Button& Slot(int slot) const {
        return *game.Find(ScreenPath(GetParam(), "/Input/Answers/Answer" + std::to_string(slot)))
                    ->GetComponent<engine::Button>();
    }
};

TEST_P(MultipleChoiseOfSix, ShowsFourAnswersOneOfThemAlwaysTheRightOne) {
    QuestionScreenController& screen = SetUpScreen();
    std::map<std::string, int> rightAnswerInSlot;
    std::set<std::string> wrongAnswersShown;
    for (int showing = 0; showing < 200; ++showing) {
        // The first showing is the one StartQuestion produced; the later ones deal the same
        // question anew.
        if (showing) screen.setUserInput();
        const std::string right = AnswerSlotShowing(GetParam(), "Jupiter");
        // Stops at the first showing without the right answer, since the empty slot name would
        // otherwise be counted as a slot of its own.
        ASSERT_FALSE(right.empty()) << "showing " << showing << " left the right answer out";
        ++rightAnswerInSlot[right];
        std::set<std::string> shown;
        for (int slot = 1; slot <= 4; ++slot) {
            const std::string label =
                TextOf(ScreenPath(GetParam(), "/Input/Answers/Answer" + std::to_string(slot) + "/Label"));
            shown.insert(label);
            EXPECT_EQ(Slot(slot).tag, label == "Jupiter" ? "True" : "False") << label;
            if (label != "Jupiter") wrongAnswersShown.insert(label);
        }
        // The set drops repeated labels, so a size of 4 means that no answer is on two slots.
        ASSERT_EQ(shown.size(), 4u) << "four different answers";
    }
    // Both sizes count distinct entries over all showings, so each has to turn up at least once,
    // in no particular order.
    EXPECT_EQ(rightAnswerInSlot.size(), 4u) << "the right answer takes every slot in turn";
    EXPECT_EQ(wrongAnswersShown.size(), 5u) << "every wrong answer gets its turn";
}

// Cuts the 8 characters of "Question", so the runs are named MultipleChoiseText and
// MultipleChoiseImage. GoogleTest needs these names to be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Screens, MultipleChoiseOfSix,
                         ::testing::Values("QuestionMultipleChoiseText", "QuestionMultipleChoiseImage"),
                         [](const auto& info) { return info.param.substr(std::string("Question").size()); });

}  // namespace
