/*
 * Switches a whole screen's object; shown() asks for its state within the hierarchy, not just its
 * own switch.
 */
#include "ui/ScreenPanel.h"

#include "platform/engine/SceneObject.h"

void ScreenPanel::ActivateScreen(bool activate) {
    object().SetActive(activate);
}

bool ScreenPanel::shown() const {
    return object().activeInHierarchy();
}
