/*
 * Holds the links through which the quiz rules reach screens, dialogs and sounds. Each starts
 * empty, and an empty one makes Send or Ask log the skipped step.
 */
#include "quiz/QuizEvents.h"

#include <spdlog/spdlog.h>

std::function<void()> QuizEvents::activateMainScreen;
std::function<void()> QuizEvents::activateCertificateScreen;
std::function<void(int32_t, bool)> QuizEvents::activateQuestionScreen;
std::function<void(QuizEvents::Dialog)> QuizEvents::activateDialog;
std::function<void()> QuizEvents::setInitialTimerValue;
std::function<engine::SceneObject*()> QuizEvents::headerTree;
std::function<engine::SceneObject*()> QuizEvents::mainMenuTree;
std::function<engine::SceneObject*()> QuizEvents::questionScreensTree;
std::function<void(int32_t)> QuizEvents::playSound;

// Assigning nullptr empties a std::function, so later calls take the logged path instead of
// running a stale target.
void QuizEvents::Clear() {
    activateMainScreen = nullptr;
    activateCertificateScreen = nullptr;
    activateQuestionScreen = nullptr;
    activateDialog = nullptr;
    setInitialTimerValue = nullptr;
    headerTree = nullptr;
    mainMenuTree = nullptr;
    questionScreensTree = nullptr;
    playSound = nullptr;
}

// Defined here so that the header's templates need no logging include.
void QuizEvents::LogSkipped(const char* what) { spdlog::warn("{} skipped: not linked yet", what); }
