/*
 * Wires the button on its own object to QuestionsController::JumpToSomeQuestion; without a button
 * it logs an error and adds no listener.
 */
#include "quiz/JumpToLastQuestion.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "questions/QuestionsController.h"

void JumpToLastQuestion::Start() {
    auto* button = object().GetComponent<engine::Button>();
    if (!button) {
        spdlog::error("{}: the jump needs a button", object().Path());
        return;
    }
    button->AddListener([] { QuestionsController::JumpToSomeQuestion(); });
}
