/*
 * Keeps the stored name and picture of the social account in step with the login the SDK reports.
 * Start, a return to the foreground, a login and a logout can all lead to checkFacebookLoginState,
 * which fetches what is missing or deletes what is left over, then refreshes the settings. The SDK
 * answers through call-backs that may come late, so those using the controller hold a weak copy of
 * alive_ and test it first. The picture arrives through a routine that waits for its answer, and a
 * new download replaces a running one.
 */
#include "social/FacebookController.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <optional>

#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/files/DataFiles.h"
#include "platform/sdk/SocialLogin.h"
#include "platform/store/Store.h"

FacebookController* FacebookController::facebookController = nullptr;
std::string FacebookController::FB_USER_IMAGE_DIRECTORY;
const std::string FacebookController::FB_USER_IMAGE_NAME = "fb_user_image.jpg";
const std::string FacebookController::FB_USER_NAME_PREFS_KEY = "FB_USER_NAME_PREFS_KEY";

namespace {

constexpr const char* imageFolder = "FBUserImageDirectory";
constexpr const char* userNameQuery = "/me?fields=name";
constexpr const char* pictureQuery = "/picture?width=120&height=120";
constexpr double checkAfterLogout = 0.5;

const bool resetRegistered = engine::ProcessState::AddReset(&FacebookController::ResetStaticState);

engine::SocialLogin* Sdk() {
    return engine::SocialLogin::Current();
}

bool SdkInitialized() {
    return Sdk() && Sdk()->IsInitialized();
}

engine::Store& Prefs() {
    return engine::Engine::Get().store();
}

engine::DataFiles& Files() {
    return engine::Engine::Get().dataFiles();
}

}  // namespace

void FacebookController::ResetStaticState() {
    facebookController = nullptr;
    FB_USER_IMAGE_DIRECTORY.clear();
}

// Before Awake the full path is made from "FBUserImageDirectory/fb_user_image.jpg" in one go;
// afterwards the file name is added to the folder stored by Awake. Without an engine the stored
// folder is used even when it is empty.
std::string FacebookController::UserImagePath() {
    // Readers may come before the controller: the folder is the same either way.
    if (FB_USER_IMAGE_DIRECTORY.empty() && engine::Engine::Exists())
        return Files().FullPath(std::string(imageFolder) + "/" + FB_USER_IMAGE_NAME);
    return FB_USER_IMAGE_DIRECTORY + "/" + FB_USER_IMAGE_NAME;
}

void FacebookController::Awake() {
    facebookController = this;
    FB_USER_IMAGE_DIRECTORY = Files().FullPath(imageFolder);
}

// Each way through ends in a login check: at once without an SDK or with one already initialised,
// otherwise from OnInitComplete. Stored data of an account is therefore cleared even on a device
// without social login.
void FacebookController::Start() {
    engine::SocialLogin* sdk = Sdk();
    if (!sdk) {
        spdlog::info("facebook: the device offers no social login");
        checkFacebookLoginState();
        return;
    }
    if (sdk->IsInitialized()) {
        sdk->ActivateApp();
        checkFacebookLoginState();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    sdk->Init(
        [this, alive] {
            // Must come before any use of this: the captured pointer dangles once the controller
            // is destroyed, while the weak pointer can still be asked.
            if (alive.expired()) return;
            OnInitComplete();
        },
        [this, alive](bool isGameShown) {
            if (alive.expired()) return;
            OnHideUnity(isGameShown);
        });
}

void FacebookController::OnDestroy() {
    // Drops the one strong reference, so the weak copies held by pending call-backs expire from
    // here on.
    alive_.reset();
    if (facebookController == this) facebookController = nullptr;
}

void FacebookController::OnInitComplete() {
    if (SdkInitialized())
        Sdk()->ActivateApp();
    else
        spdlog::warn("facebook: the social login did not initialise");
    checkFacebookLoginState();
}

void FacebookController::OnHideUnity(bool isGameShown) {
    // A scale of 0 halts scaled game time while the SDK covers the game, and 1 sets it running
    // again.
    engine::Engine::Get().time().SetTimeScale(isGameShown ? 1 : 0);
}

void FacebookController::OnApplicationFocus(bool focused) {
    isPaused = !focused;
    AfterPauseChange();
}

void FacebookController::OnApplicationPause(bool paused) {
    isPaused = paused;
    AfterPauseChange();
}

void FacebookController::AfterPauseChange() {
    // Acts on the return to the game, not on leaving it. Focus and pause signals share isPaused,
    // so the latest one decides.
    if (isPaused || !SdkInitialized()) return;
    std::weak_ptr<bool> alive = alive_;
    Sdk()->RefreshCurrentAccessToken(
        [this, alive](const engine::SocialLogin::AccessTokenRefreshResult& result) {
            if (alive.expired()) return;
            if (!result.error.empty()) spdlog::info("facebook: token refresh: {}", result.error);
            checkFacebookLoginState();
        });
}

bool FacebookController::IsUserLoggedIn() const {
    return SdkInitialized() && Sdk()->IsLoggedIn();
}

void FacebookController::checkFacebookLoginState() {
    if (IsUserLoggedIn()) {
        // Name and picture are tested separately, so a failed fetch of one is tried again at the
        // next check without fetching the other.
        if (!Files().Exists(UserImagePath())) StartPictureDownload();
        if (!Prefs().HasKey(FB_USER_NAME_PREFS_KEY)) RequestUserName();
    } else {
        DeleteStoredUserData();
    }
    RefreshSettings();
}

void FacebookController::LoginWithFacebook() {
    // Clears the previous account's data first; otherwise the checks for existing data would keep
    // the old name and picture under a new login.
    DeleteStoredUserData();
    if (!Sdk()) {
        spdlog::warn("facebook: no social login to log in with");
        checkFacebookLoginState();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    Sdk()->LogInWithReadPermissions(perms, [this, alive](const engine::SocialLogin::LoginResult& result) {
        if (alive.expired()) return;
        // The SDK's own login state decides success; the result is used just to explain a failure
        // in the log.
        if (IsUserLoggedIn()) {
            StartPictureDownload();
            RequestUserName();
        } else if (result.cancelled) {
            spdlog::info("facebook: login cancelled");
        } else {
            spdlog::warn("facebook: login failed: {}",
                         result.error.empty() ? result.rawResult : result.error);
        }
        checkFacebookLoginState();
    });
}

void FacebookController::LogoutFromFacebook() {
    DeleteStoredUserData();
    if (Sdk()) Sdk()->LogOut();
    StartRoutine(CheckAfterLogout());
}

engine::Routine FacebookController::CheckAfterLogout() {
    // The login state is read again after half a second. Were the SDK still to report a login
    // then, the check would fetch the deleted data anew.
    co_await engine::Wait::Seconds(checkAfterLogout);
    checkFacebookLoginState();
}

void FacebookController::RequestUserName() {
    if (!Sdk()) return;
    std::weak_ptr<bool> alive = alive_;
    Sdk()->Get(userNameQuery, [this, alive](const engine::SocialLogin::GraphResult& result) {
        if (alive.expired()) return;
        if (result.error.empty()) {
            auto name = result.resultDictionary.find("name");
            if (name != result.resultDictionary.end())
                Prefs().SetString(FB_USER_NAME_PREFS_KEY, name->second);
            else
                spdlog::warn("facebook: the account's answer has no name: {}", result.rawResult);
        } else {
            spdlog::warn("facebook: name request failed: {}", result.error);
        }
        // Runs after a failed request too, so the settings are refreshed whatever the answer was.
        RefreshSettings();
    });
}

void FacebookController::StartPictureDownload() {
    // A login starts the download, and its closing check starts it again while the file is absent.
    // Stopping the older routine first keeps two from writing the same file.
    if (pictureDownload_) StopRoutine(pictureDownload_);
    pictureDownload_ = StartRoutine(DownloadUserPicture());
}

engine::Routine FacebookController::DownloadUserPicture() {
    if (!Files().MakeFolder(FB_USER_IMAGE_DIRECTORY))
        spdlog::error("facebook: picture folder {} could not be made", FB_USER_IMAGE_DIRECTORY);
    co_await engine::Wait::NextFrame();
    engine::SocialLogin* sdk = Sdk();
    if (!sdk) co_return;

    // The answer outlives this routine when a newer download stops it first.
    auto answer = std::make_shared<std::optional<engine::SocialLogin::GraphResult>>();
    // The user id goes in front of the query: an id of 42 asks for
    // "42/picture?width=120&height=120".
    sdk->Get(sdk->CurrentUserId() + pictureQuery,
             [answer](const engine::SocialLogin::GraphResult& result) { *answer = result; });
    // A plain pointer is enough for the wait, because the routine's own shared pointer keeps the
    // answer alive while it is suspended.
    const auto* ended = answer.get();
    co_await engine::Wait::Until([ended] { return ended->has_value(); });

    // The first star follows the shared pointer, the second opens the optional, which the wait
    // above guarantees to be filled.
    const engine::SocialLogin::GraphResult& result = **answer;
    if (!result.error.empty()) {
        spdlog::warn("facebook: picture request failed: {}",
                     result.rawResult.empty() ? result.error : result.rawResult);
        co_return;
    }
    if (!result.texture) {
        spdlog::warn("facebook: the picture answer holds no picture");
        co_return;
    }
    // The received texture is encoded as PNG whatever format it came in. The settings are
    // refreshed after the file is stored, so they can find it there.
    std::optional<std::string> png = result.texture->EncodePng();
    if (!png || !Files().WriteAtomically(UserImagePath(), *png)) {
        spdlog::error("facebook: the picture could not be stored at {}", UserImagePath());
        co_return;
    }
    RefreshSettings();
}

void FacebookController::DeleteStoredUserData() {
    if (Prefs().HasKey(FB_USER_NAME_PREFS_KEY)) {
        Prefs().DeleteKey(FB_USER_NAME_PREFS_KEY);
        Prefs().Save();
    }
    const std::string picture = UserImagePath();
    // Testing for the file first keeps the ordinary case of no stored picture from being logged as
    // an error.
    if (Files().Exists(picture) && !Files().Remove(picture))
        spdlog::error("facebook: the stored picture {} could not be removed", picture);
}

void FacebookController::RefreshSettings() {
    Reach("facebook: settings' login part", ShellLinks::links.setupFacebookPart);
}
