#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "social/ShareController.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One app button of the ask-a-friend dialog: the share target it sends through, with that app's
// icon and name. Without a target it is hidden.
class AskFriendShareBtnController : public engine::Component {
public:
    std::optional<ShareController::externalShareApp> asignedExternalShareApp;
    engine::Button* button = nullptr;
    engine::Image* app_for_shareImage = nullptr;
    engine::Text* app_for_share_name = nullptr;

    const std::optional<ShareController::externalShareApp>& AsignedExternalShareApp() const {
        return asignedExternalShareApp;
    }
    // Stores the target and refreshes the button.
    void AsignedExternalShareApp(std::optional<ShareController::externalShareApp> app);

    void Start() override;

private:
    void Refresh();
    std::string shownIcon_;  // the artwork now in app_for_shareImage
};
