/*
 * Declares the screen that covers a paused question and hands control back to the caller given to
 * ActivateResumeScreen.
 */
#pragma once

#include "ui/ScreenPanel.h"

class ResumeQuestionScreenCaller;
namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The screen over a paused question: resume it or go home.
class ResumeQuestionScreenController : public ScreenPanel {
public:
    static ResumeQuestionScreenController* resumeQuestionScreenController;

    engine::SceneObject* DialogWrap = nullptr;
    engine::Button* ResumeButton = nullptr;
    engine::Button* HomeButton = nullptr;
    engine::Button* BackgroundButton = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ActivateResumeScreen(bool activate, ResumeQuestionScreenCaller* callback);
    void ResumeClicked();
    void HomeClicked();
    void BackgroundClicked();

private:
    // Not owned: it must stay alive until it is replaced, since ResumeClicked calls through it.
    ResumeQuestionScreenCaller* caller_ = nullptr;
};
