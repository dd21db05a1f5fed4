#pragma once

#include "quiz/QuestionDataController.h"

// The card face of a picture question; on the front card its picture is revealed by the face's
// animation, on the next card it waits unseen.
class QuestionWithImageController : public QuestionDataController {
protected:
    void AddtionalCardSettings() override;
    void SetImage(const QuestionModel& question) override;
};
