#include "quiz/QuestionScreens.h"

#include "quiz/ResumeQuestionScreenController.h"
#include "shell/ScreenPanel.h"

QuestionScreens* QuestionScreens::questionScreens = nullptr;

void QuestionScreens::Awake() { questionScreens = this; }

void QuestionScreens::OnDestroy() {
    if (questionScreens == this) questionScreens = nullptr;
}

void QuestionScreens::deactivateAllQuestionScreens() {
    for (ScreenPanel* screen : screens)
        if (screen) screen->ActivateScreen(false);
    if (auto* resume = ResumeQuestionScreenController::resumeQuestionScreenController)
        resume->ActivateResumeScreen(false, nullptr);
}

void QuestionScreens::ActivateScreenMode(QuestionScreenMode questionScreenMode, bool withCardAnimation) {
    deactivateAllQuestionScreens();
    int index = static_cast<int>(questionScreenMode);
    if (index < 0 || index >= static_cast<int>(screens.size()) || !screens[index]) return;
    screens[index]->ActivateScreen(true);
}

ScreenPanel* QuestionScreens::ShownScreen() const {
    for (ScreenPanel* screen : screens)
        if (screen && screen->shown()) return screen;
    return nullptr;
}
