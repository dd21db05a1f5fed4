/*
 * Takes the place of the card deck in tests: each request from the question screens goes to an
 * optional callback and is dropped when none is set.
 */
#pragma once

#include <functional>

#include "quiz/QuestionInputDataController.h"

// A card deck that only records what the question screens ask of it.
class RecordingDeck : public QuestionInputDataController {
public:
    std::function<void(bool withCardAnimation)> onSetUp;
    std::function<void(bool activate)> onShow;
    std::function<void(bool activate)> onFeedback;
    std::function<void()> onSolved;

    void setInputQuestionData(bool withCardAnimation) override {
        // The check is needed because calling an empty std::function throws
        // std::bad_function_call.
        if (onSetUp) onSetUp(withCardAnimation);
    }
    void ActivateScreen(bool activate) override {
        if (onShow) onShow(activate);
    }
    void ActivateCorrectFalseAnimScreen(bool activate) override {
        if (onFeedback) onFeedback(activate);
    }
    void SolvedQuestionAnimFinished() override {
        if (onSolved) onSolved();
    }
};
