/*
 * Passes control on when a fun-fact animation ends, lifting the input blocker or reporting that
 * the player left. States are matched by exact name, so one renamed in the animator would only be
 * logged.
 */
#include "social/FunFactScreenStateScript.h"

#include <spdlog/spdlog.h>

#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "quiz/UserInputBlockerController.h"

void FunFactScreenStateScript::AnimationEnded(engine::Animator&, const engine::StateInfo& state) {
    if (state.name == "EntryAnim") {
        if (auto* blocker = UserInputBlockerController::userInputBlockerController)
            blocker->ActivateUserBlocker(false);
    } else if (state.name == "ExitAnim") {
        Reach("fun fact left: the next question", ShellLinks::links.userExitedFunFactScreen);
    } else {
        spdlog::warn("fun fact watcher on the unknown state {}", state.name);
    }
}
