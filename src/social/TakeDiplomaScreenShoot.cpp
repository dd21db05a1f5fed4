/*
 * Renders the diploma matching the player's login state into a temporary PNG. Activate(true) shows
 * the right variant and starts a routine; at the end of the frame that routine draws the picture,
 * records the result in pictureWritten_ and calls Activate(false), which lifts the blocker and
 * hides the layout.
 */
#include "social/TakeDiplomaScreenShoot.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/DataFiles.h"
#include "social/DiplomaVariant.h"
#include "social/UserShareDiplomaBlocker.h"

TakeDiplomaScreenShoot* TakeDiplomaScreenShoot::takeDiplomaScreenShoot = nullptr;

void TakeDiplomaScreenShoot::Awake() {
    takeDiplomaScreenShoot = this;
    referenceResolution = {engine::Engine::referenceWidth, engine::Engine::referenceHeight};
}

void TakeDiplomaScreenShoot::OnDestroy() {
    if (takeDiplomaScreenShoot == this) takeDiplomaScreenShoot = nullptr;
}

std::string TakeDiplomaScreenShoot::GenerateDiplomaTempImagePath() {
    return engine::Engine::Get().dataFiles().FullPath("diploma_temp_image.png");
}

void TakeDiplomaScreenShoot::Activate(bool activate) {
    UserShareDiplomaBlocker::Activate(activate);
    if (!activate) {
        object().SetActive(false);  // stops a routine still waiting
        return;
    }
    // Cleared first, so a failed attempt is not taken for the success of an earlier one.
    pictureWritten_ = false;
    if (DiplomaWithLogin) DiplomaWithLogin->SetActive(false);
    if (DiplomaNoLogin) DiplomaNoLogin->SetActive(false);
    engine::SceneObject* shown = DiplomaVariant::PlayerLoggedIn() ? DiplomaWithLogin : DiplomaNoLogin;
    if (shown) shown->SetActive(true);
    object().SetActive(true);
    StartRoutine(TakeScreenShoot());
}

engine::Routine TakeDiplomaScreenShoot::TakeScreenShoot() {
    co_await engine::Wait::EndOfFrame();
    // The result is stored before Activate(false), because that call deactivates the object and
    // with it stops its routines.
    pictureWritten_ = RenderDiploma();
    Activate(false);
}

bool TakeDiplomaScreenShoot::RenderDiploma() {
    // Goes by the variant Activate switched on instead of asking for the login state again, so a
    // change in between cannot alter the choice.
    engine::SceneObject* diploma =
        DiplomaNoLogin && DiplomaNoLogin->activeSelf() ? DiplomaNoLogin : DiplomaWithLogin;
    if (!diploma) {
        spdlog::error("diploma picture: no diploma in the screenshot layout");
        return false;
    }
    return SharePicture::RenderAndWrite(*diploma, referenceResolution, GenerateDiplomaTempImagePath(),
                                        "diploma picture");
}
