#pragma once

#include "quiz/QuestionScreenController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The screen for true-or-false questions: one pick ends the question.
class QuestionTrueFalseController : public QuestionScreenController {
public:
    static QuestionTrueFalseController* questionTrueFalseController;

    // Each tagged "True" when picking it is right, "False" otherwise.
    engine::Button* answerButtonTrue = nullptr;
    engine::Button* answerButtonFalse = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void setUserInput() override;
    void AnswerTrueClicked() { AnswerClicked(*answerButtonTrue); }
    void AnswerFalseClicked() { AnswerClicked(*answerButtonFalse); }

private:
    void InitializeComponents();
    void setAnswers();
    void AnswerClicked(engine::Button& button);

    // Each button's first child text.
    engine::Text* trueLabel_ = nullptr;
    engine::Text* falseLabel_ = nullptr;
};
