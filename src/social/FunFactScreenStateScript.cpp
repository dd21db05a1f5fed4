#include "social/FunFactScreenStateScript.h"

#include <spdlog/spdlog.h>

#include "quiz/UserInputBlockerController.h"
#include "shell/ScreenController.h"

void FunFactScreenStateScript::AnimationEnded(engine::Animator&, const engine::StateInfo& state) {
    if (state.name == "EntryAnim") {
        if (auto* blocker = UserInputBlockerController::userInputBlockerController)
            blocker->ActivateUserBlocker(false);
    } else if (state.name == "ExitAnim") {
        if (auto* screens = ScreenController::screenController)
            screens->UserExitedFunFactScreen();
        else
            spdlog::warn("fun fact left without a screen controller: no next question");
    } else {
        spdlog::warn("fun fact watcher on the unknown state {}", state.name);
    }
}
