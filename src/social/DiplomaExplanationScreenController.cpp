/*
 * Previews the diploma in the look that fits the current login, choosing it anew at each opening
 * because the player may have logged in or out since the last one.
 */
#include "social/DiplomaExplanationScreenController.h"

#include "platform/engine/SceneObject.h"
#include "social/DiplomaVariant.h"

DiplomaExplanationScreenController* DiplomaExplanationScreenController::diplomaExplanationScreenController =
    nullptr;

void DiplomaExplanationScreenController::Awake() {
    diplomaExplanationScreenController = this;
}

void DiplomaExplanationScreenController::OnDestroy() {
    if (diplomaExplanationScreenController == this) diplomaExplanationScreenController = nullptr;
}

void DiplomaExplanationScreenController::ActivateScreen(bool activate) {
    // The look is settled before the base class shows the screen, so the previous one does not
    // appear first. Hiding leaves the chosen look as it is.
    if (activate) {
        if (DiplomaExplanation_WithLoginObject) DiplomaExplanation_WithLoginObject->SetActive(false);
        if (DiplomaExplanation_NoLoginObject) DiplomaExplanation_NoLoginObject->SetActive(false);
        engine::SceneObject* shown = DiplomaVariant::PlayerLoggedIn() ? DiplomaExplanation_WithLoginObject
                                                                      : DiplomaExplanation_NoLoginObject;
        if (shown) shown->SetActive(true);
    }
    ScreenPanel::ActivateScreen(activate);
}
