#pragma once

#include "quiz/QuestionMultipleChoiseController.h"

// The multiple-choice screen for picture questions: four answers under the picture on the card.
class QuestionMultipleChoiseImageController : public QuestionMultipleChoiseController {
public:
    static QuestionMultipleChoiseImageController* questionMultipleChoiseImageController;

    void Awake() override;
    void OnDestroy() override;

protected:
    std::vector<ShownAnswer> ShuffledAnswers() const override;
};
