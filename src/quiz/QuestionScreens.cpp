/*
 * Switches the question area by clearing it and then raising one mode's screen together with the
 * card deck. No current mode is stored: ShownScreen finds the answer in the screens' own shown
 * state.
 */
#include "quiz/QuestionScreens.h"

#include "quiz/QuestionInputDataController.h"
#include "quiz/QuestionScreenController.h"
#include "quiz/ResumeQuestionScreenController.h"
#include "social/FunFactScreenController.h"

QuestionScreens* QuestionScreens::questionScreens = nullptr;

void QuestionScreens::Awake() {
    questionScreens = this;
}

void QuestionScreens::OnDestroy() {
    if (questionScreens == this) questionScreens = nullptr;
}

void QuestionScreens::deactivateAllQuestionScreens() {
    for (QuestionScreenController* screen : screens)
        if (screen) screen->ActivateScreen(false);
    if (auto* deck = QuestionInputDataController::questionInputDataController) deck->ActivateScreen(false);
    if (auto* funFact = FunFactScreenController::funFactScreenController) funFact->ActivateScreen(false);
    if (auto* resume = ResumeQuestionScreenController::resumeQuestionScreenController)
        resume->ActivateResumeScreen(false, nullptr);
}

void QuestionScreens::ActivateScreenMode(QuestionScreenMode questionScreenMode, bool withCardAnimation) {
    deactivateAllQuestionScreens();
    const int index = static_cast<int>(questionScreenMode);
    // A mode outside 0 to 3 ends here, after the hiding, and so leaves the area empty.
    if (index < 0 || index >= static_cast<int>(screens.size())) return;
    auto* deck = QuestionInputDataController::questionInputDataController;
    // The deck gets its question data while it is still hidden, so the earlier card is not seen
    // changing.
    if (deck) deck->setInputQuestionData(withCardAnimation);
    if (screens[index]) screens[index]->ActivateScreen(true);
    if (deck) deck->ActivateScreen(true);
}

QuestionScreenController* QuestionScreens::ShownScreen() const {
    for (QuestionScreenController* screen : screens)
        if (screen && screen->shown()) return screen;
    return nullptr;
}
