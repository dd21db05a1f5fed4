#pragma once

#include <string>
#include <vector>

#include "questions/TypeTextGridLayout.h"
#include "quiz/QuestionScreenController.h"

class KeyboardController;
class UserInputController;

// The screen for typed answers: the answer spelled on 20 letter keys into a grid of slots.
class QuestionTypeTextController : public QuestionScreenController {
public:
    static QuestionTypeTextController* questionTypeTextController;
    // A testing switch: every letter's right character shows from the start.
    static bool showCorrectCharTest;

    static constexpr int maxNumberOfCharsInKeyboard = TypeTextGridLayout::maxNumberOfCharsInKeyboard;

    UserInputController* userInputController = nullptr;
    KeyboardController* keyboardController = nullptr;

    bool firstHint = true;
    std::vector<std::string> keyBoardCharArray;
    // The answer's words as laid out: each but a row's last keeps its space, long words carry dashes.
    std::vector<std::string> wordArray;
    std::vector<WordForPrinting> wordArrayForPrinting;
    std::string currentQuestionAnswer;

    void Awake() override;
    void OnDestroy() override;

    void setUserInput() override;
    void ApplyHint();

private:
    void InitializeComponents();
    void SetUpUserKeyboard();
    void SetUpUserInput();
    void GiveUpQuestion(TypeTextGridLayout::Fit fit);
};
