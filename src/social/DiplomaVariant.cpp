/*
 * Fills one look of the diploma whenever its object is enabled, so a changed status, language or
 * account appears at the next showing. Two constructor values steer it: one picks the source of
 * the status line, the other decides whether the account part is filled. Unset text and image
 * fields are skipped, so a look may lack any of them.
 */
#include "social/DiplomaVariant.h"

#include <spdlog/spdlog.h>

#include "foundation/InterfaceText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/files/DataFiles.h"
#include "platform/media/PictureLoader.h"
#include "platform/store/Store.h"
#include "questions/Language.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "social/FacebookController.h"

namespace {
// An account picture is small; anything larger is not one.
constexpr size_t maxUserPictureBytes = 4 << 20;
}  // namespace

bool DiplomaVariant::PlayerLoggedIn() {
    // The controller lives and ends with its scene, so its absence counts as logged out.
    return FacebookController::facebookController && FacebookController::facebookController->IsUserLoggedIn();
}

engine::PictureHandle DiplomaVariant::StoredUserPicture() {
    engine::DataFiles& files = engine::Engine::Get().dataFiles();
    const std::string path = FacebookController::UserImagePath();
    if (!files.Exists(path)) return nullptr;
    // The limit passed here is 4 << 20, which is 4,194,304 bytes.
    return engine::PictureLoader::Load(files, path, maxUserPictureBytes);
}

void DiplomaVariant::OnEnable() {
    if (withLogin_) FillFacebookPart();
    if (playerStatus)
        playerStatus->text = status_ == StatusLine::PlayerStatus ? QuestionsController::ReturnPlayerStatus()
                                                                 : XmlParserController::ReturnLocalizedText(
                                                                       InterfaceText::StatusGenius, true);
    if (appName)
        appName->text = Language::AppNameReplacer(
            XmlParserController::ReturnLocalizedText(InterfaceText::DiplomaAppName, false));
}

void DiplomaVariant::FillFacebookPart() {
    if (UserFbImage) {
        engine::PictureHandle picture = StoredUserPicture();
        // Assigned on both paths, so after a logout the placeholder replaces a picture left from
        // an earlier showing.
        UserFbImage->picture = picture ? picture : ProfileImageEmpty;
        UserFbImage->preserveAspect = true;
    }
    if (UseFBName)
        UseFBName->text = engine::Engine::Get().store().GetString(FacebookController::FB_USER_NAME_PREFS_KEY);
}
