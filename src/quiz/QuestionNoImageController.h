#pragma once

#include "quiz/QuestionDataController.h"

// The card face of a question without a picture: number and text only.
class QuestionNoImageController : public QuestionDataController {
protected:
    void AddtionalCardSettings() override {}
    void SetImage(const QuestionModel&) override {}
};
