#pragma once

#include "quiz/QuestionMultipleChoiseController.h"

// The multiple-choice screen for questions without a picture: four text answers.
class QuestionMultipleChoiseTextController : public QuestionMultipleChoiseController {
public:
    static QuestionMultipleChoiseTextController* questionMultipleChoiseTextController;

    void Awake() override;
    void OnDestroy() override;

protected:
    std::vector<ShownAnswer> ShuffledAnswers() const override;
};
