#pragma once

#include "platform/engine/Component.h"
#include "platform/media/Picture.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One look of the diploma, filled in each time it is shown: the player's status line, the app-name
// line and, in the looks for a logged-in player, the account's name and picture. The four looks
// differ only in where the status comes from and whether they carry the account part.
class DiplomaVariant : public engine::Component {
public:
    engine::Text* playerStatus = nullptr;
    engine::Text* appName = nullptr;
    engine::Text* UseFBName = nullptr;          // the account part; nullptr in the no-login looks
    engine::Image* UserFbImage = nullptr;       // shows the account picture whole, centred
    engine::PictureHandle ProfileImageEmpty{};  // shown while there is no account picture

    void OnEnable() override;

    // Whether the player is logged in to the social account; false while there is no login.
    static bool PlayerLoggedIn();
    // The account picture stored on the device, or nullptr when there is none that decodes.
    static engine::PictureHandle StoredUserPicture();

protected:
    enum class StatusLine { PlayerStatus, Explanation };
    DiplomaVariant(StatusLine status, bool withLogin) : status_(status), withLogin_(withLogin) {}

private:
    void FillFacebookPart();

    StatusLine status_;
    bool withLogin_;
};
