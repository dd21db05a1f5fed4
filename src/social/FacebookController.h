#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

// The social login: logs the player in and out, fetches the account's name and 120x120 picture
// and keeps both on the device (the name in the key-value store, the picture as a PNG file).
// Created anew with its scene; nothing else in the game depends on the login.
class FacebookController : public engine::Component {
public:
    static FacebookController* facebookController;

    // The picture's folder, under the persistent data folder; set when the controller is created.
    static std::string FB_USER_IMAGE_DIRECTORY;
    // The picture's file name; the file holds PNG data despite the ending.
    static const std::string FB_USER_IMAGE_NAME;
    static const std::string FB_USER_NAME_PREFS_KEY;

    // The picture file's full path: FB_USER_IMAGE_DIRECTORY + "/" + FB_USER_IMAGE_NAME.
    static std::string UserImagePath();

    static void ResetStaticState();

    std::vector<std::string> perms{"public_profile"};
    bool isPaused = false;

    void Awake() override;
    // Initialises the social login, or checks the login at once when it already is.
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    // The SDK is initialised and a user is logged in.
    bool IsUserLoggedIn() const;
    void LoginWithFacebook();
    void LogoutFromFacebook();
    // Brings the stored name and picture in line with the login.
    void checkFacebookLoginState();

private:
    void OnInitComplete();
    void OnHideUnity(bool isGameShown);
    void RequestUserName();
    void StartPictureDownload();
    engine::Routine DownloadUserPicture();
    engine::Routine CheckAfterLogout();
    void DeleteStoredUserData();
    void AfterPauseChange();
    void RefreshSettings();

    engine::RoutineId pictureDownload_{};
    // Call-backs of the social login that arrive after the controller is gone find this expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
