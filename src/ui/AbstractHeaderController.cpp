/*
 * Routes a header's two buttons to the derived class's handlers and writes the stored lives count
 * into its text, both on enabling and on each notice.
 */
#include "ui/AbstractHeaderController.h"

#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "ui/Hint_Life_Skip_Controller.h"

void AbstractHeaderController::Start() {
    if (leftHeaderBtn) leftHeaderBtn->AddListener([this] { LeftHeaderBtnClicked(); });
    if (rightHeaderBtn) rightHeaderBtn->AddListener([this] { RightHeaderBtnClicked(); });
    // Comes after both listeners are attached.
    ParrentClass_Start();
}

void AbstractHeaderController::OnEnable() {
    // Read before HeaderShown, so the derived class's hook runs with the count already refreshed.
    SetNumberOfLives();
    HeaderShown();
}

void AbstractHeaderController::OnDisable() {
    HeaderHidden();
}

void AbstractHeaderController::Show(bool show) {
    object().SetActive(show);
}

void AbstractHeaderController::SetNumberOfLives() {
    if (livesNumberTxt)
        livesNumberTxt->text = std::to_string(Hint_Life_Skip_Controller::ReturnNumberOfLives());
}
