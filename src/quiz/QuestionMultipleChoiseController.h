#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "questions/QuestionsController.h"
#include "quiz/MultipleChoiseQuestionBtn.h"
#include "quiz/QuestionScreenController.h"

// What the picture and the text multiple-choice screens share: four answer buttons, a life for
// each wrong pick, and hints that remove wrong answers.
class QuestionMultipleChoiseController : public QuestionScreenController {
public:
    MultipleChoiseQuestionBtn answer_1_BtnMultipleChoise;
    MultipleChoiseQuestionBtn answer_2_BtnMultipleChoise;
    MultipleChoiseQuestionBtn answer_3_BtnMultipleChoise;
    MultipleChoiseQuestionBtn answer_4_BtnMultipleChoise;

    void Start() override;

    void setUserInput() override;
    void Answer1Clicked() { AnswerClicked(0); }
    void Answer2Clicked() { AnswerClicked(1); }
    void Answer3Clicked() { AnswerClicked(2); }
    void Answer4Clicked() { AnswerClicked(3); }
    void ApplyHint();

    void CheckIfUserCanContinueWithQuestion();
    // The answer buttons, in slot order, that can still be picked and are wrong.
    std::vector<engine::Button*> getListofIncorrectAnswerEnabledButtons() const;
    engine::Button* findCorrectAnswerButton() const;

protected:
    struct ShownAnswer {
        std::string answerText;
        bool answerCorrectness = false;
    };
    // Shuffles the current question's own answer list and gives it in its new order.
    virtual std::vector<ShownAnswer> ShuffledAnswers() const = 0;

    template <class Model>
    static std::vector<ShownAnswer> ShuffleAnswersOf(QuestionModel* question) {
        auto* model = dynamic_cast<Model*>(question);
        if (!model) return {};
        QuestionsController::randomizeList(model->answers);
        KeepCorrectAnswerInSlots(model->answers);
        std::vector<ShownAnswer> shown;
        for (const auto& answer : model->answers)
            shown.push_back({std::string(answer.answerText), answer.answerCorrectness});
        return shown;
    }

private:
    static constexpr size_t answerSlots = 4;

    // Only the first answers fit the slots: a right answer shuffled past them swaps places with
    // one in a random slot.
    template <class Answer>
    static void KeepCorrectAnswerInSlots(std::vector<Answer>& answers) {
        if (answers.size() <= answerSlots) return;
        for (size_t i = 0; i < answerSlots; ++i)
            if (answers[i].answerCorrectness) return;
        for (size_t i = answerSlots; i < answers.size(); ++i)
            if (answers[i].answerCorrectness) {
                std::swap(answers[i], answers[RandomSlot()]);
                return;
            }
    }
    static size_t RandomSlot();

    std::array<MultipleChoiseQuestionBtn*, 4> Slots();
    std::array<const MultipleChoiseQuestionBtn*, 4> Slots() const;
    void InitializeComponents();
    void setAnswers();
    void AnswerClicked(int slot);
    void RemoveAnswer(engine::Button& button);
    MultipleChoiseQuestionBtn* SlotOf(const engine::Button& button);
};
