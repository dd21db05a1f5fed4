#pragma once

#include "ui/AbstractDialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// A dialog that names how a question ended and its correct answer.
class WrongAnswerDialog : public AbstractDialog {
public:
    static WrongAnswerDialog* wrongAnswerDialog;

    engine::Button* ContinueBtn = nullptr;
    engine::Button* ExitBtn = nullptr;
    engine::Text* Title = nullptr;
    engine::Text* CorrectAnswer = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetupTexts();
    // Both buttons: the click sound only.
    void Continue();
};
