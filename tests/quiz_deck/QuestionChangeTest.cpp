#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "platform/engine/SceneObject.h"
#include "questions/QuestionMultipleChoiseTextModel.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionScreenController.h"
#include "quiz/QuestionsHeaderController.h"
#include "quiz_deck/DeckScene.h"

namespace quiz_deck {
namespace {

const std::string kSeconds = "Canvas/Headers/QuestionsHeader/Timer/RemainingTime";
const std::string kInput = "Canvas/QuestionScreens/QuestionMultipleChoiseText/Input";

enum class Ending { Right, Skipped, TimedOut };

struct Case {
    const char* name;
    Ending ending;
    double wait;  // s from the start of the question to the answer
};

class QuestionChange : public DeckScene, public ::testing::WithParamInterface<Case> {
protected:
    // A text question whose answers name it: "2: Right", "2: Wrong"...
    void AddNamedQuestion(const std::string& id) {
        auto& question = static_cast<QuestionMultipleChoiseTextModel&>(AddTextQuestion(id, "Question " + id));
        for (auto& answer : question.answers)
            answer.answerText = QuestionsController::questionTexts.Keep({id, ": ", answer.answerText});
    }
    // The labels of the answer input while any of it is on screen; empty when none is.
    std::set<std::string> AnswersOnScreen() {
        if (!Shown(kInput)) return {};
        const float screenBottom = game.engine().canvasRect().height;
        if (game.Find(kInput)->WorldRect().y >= screenBottom) return {};
        std::set<std::string> labels;
        for (int i = 1; i <= 4; ++i)
            if (const std::string slot = kInput + "/Answers/Answer" + std::to_string(i); Shown(slot))
                labels.insert(TextOf(slot + "/Label"));
        return labels;
    }
};

// From the frame the next question's card is at the front, the header shows that question's full
// time and the answer input shows its answers, or nothing, never the ones before.
TEST_P(QuestionChange, TheNextQuestionShowsItsFullTimeAndItsOwnAnswersFromTheChangeOn) {
    const Case& c = GetParam();
    AddTextQuestion("1", "Question 1");  // answered by its "Right"
    AddNamedQuestion("2");
    AddNamedQuestion("3");
    Build();
    StartQuestion();
    Advance(c.wait);
    if (c.ending != Ending::TimedOut) Answer(c.ending == Ending::Right);  // a second after the wait
    FinishFeedback();
    ASSERT_TRUE(FunFactShown());
    const std::string before = TextOf(kSeconds);

    Advance(1);  // the fun fact has flown in
    game.Click("Canvas/FunFact/from_question_no_image/funFactParrent/ContinueBtn");
    const std::set<std::string> next = {"2: Right", "2: Wrong", "2: Also wrong", "2: Not this"};
    std::ostringstream timeline;
    bool changed = false, answersSeen = false, ok = true;
    for (int frame = 0; frame < 240 && ok; ++frame) {
        game.Frame();
        changed = changed || TextOf(ShownFacePath(2) + "/QuestionText") == "Question 2";
        if (!changed) continue;
        const std::set<std::string> answers = AnswersOnScreen();
        timeline << frame << ": " << TextOf(kSeconds) << " [";
        for (const auto& a : answers) timeline << a << ";";
        timeline << "]\n";
        // Until the first second of the new question has gone by, it reads its full time.
        if (answersSeen && QuestionsHeaderController::questionsHeaderController->timerValue_ms < 29000) break;
        ok = TextOf(kSeconds) == "30" && (answers.empty() || answers == next);
        answersSeen = answersSeen || answers == next;
    }
    EXPECT_TRUE(changed) << "the next card never came to the front";
    EXPECT_TRUE(ok) << "before the change the header read " << before << "\n" << timeline.str();
    EXPECT_TRUE(answersSeen) << timeline.str();
}

INSTANTIATE_TEST_SUITE_P(EachEnding, QuestionChange,
                         ::testing::Values(Case{"RightAtOnce", Ending::Right, 0},
                                           Case{"SkippedWithSevenSecondsLeft", Ending::Skipped, 22},
                                           Case{"TimedOut", Ending::TimedOut, 31}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quiz_deck
