/*
 * Ties one share target to one button: storing a target redraws the button at once, and a click
 * plays the sound and hands the dialog whichever target is stored at that moment, so a target may
 * be assigned before or after Start.
 */
#include "social/AskFriendShareBtnController.h"

#include <utility>

#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/media/PictureLoader.h"
#include "social/AskFriendDialog.h"
#include "ui/SoundsController.h"

void AskFriendShareBtnController::AsignedExternalShareApp(
    std::optional<ShareController::externalShareApp> app) {
    asignedExternalShareApp = std::move(app);
    Refresh();
}

void AskFriendShareBtnController::Start() {
    if (button)
        button->AddListener([this] {
            SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
            if (auto* dialog = AskFriendDialog::askFriendDialog)
                dialog->ShareBtnClicked(asignedExternalShareApp);
        });
}

void AskFriendShareBtnController::Refresh() {
    object().SetActive(asignedExternalShareApp.has_value());
    if (!asignedExternalShareApp) return;
    if (app_for_share_name) app_for_share_name->text = asignedExternalShareApp->appName;
    const std::string& icon = asignedExternalShareApp->shareOptionImage;
    // Assigning an app with the same artwork again keeps the loaded picture; a different artwork
    // name is what causes a new load from the packed files.
    if (app_for_shareImage && icon != shownIcon_) {
        app_for_shareImage->picture = engine::PictureLoader::Load(engine::Engine::Get().packedFiles(), icon);
        shownIcon_ = icon;
    }
}
