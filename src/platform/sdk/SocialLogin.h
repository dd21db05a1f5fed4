#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/media/Picture.h"

namespace engine {

// The social-login service the device offers: log in and out, requests about the logged-in
// account and its access token. At most one exists at a time; the game reaches it through
// Current() at every call. Every call-back arrives on the main thread, in a later frame.
class SocialLogin {
public:
    struct LoginResult {
        std::string error;  // empty when the service answered
        bool cancelled = false;
        std::string rawResult;
    };

    // The answer to a request about the account.
    struct GraphResult {
        std::string error;                                    // empty on success
        std::string rawResult;                                // the answer as the service sent it
        std::map<std::string, std::string> resultDictionary;  // its text fields
        PictureHandle texture;                                // a picture request's decoded picture
    };

    struct AccessTokenRefreshResult {
        std::string error;  // empty when the token is valid again
    };

    SocialLogin();
    virtual ~SocialLogin();
    SocialLogin(const SocialLogin&) = delete;
    SocialLogin& operator=(const SocialLogin&) = delete;

    // The running service, or nullptr when the device offers none.
    static SocialLogin* Current();

    // onHideGame(false) while the service covers the game with its own screens, true when the
    // game shows again.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const LoginResult&)> done) = 0;
    virtual void LogOut() = 0;
    // A GET request about the account, such as "/me?fields=name".
    virtual void Get(const std::string& query, std::function<void(const GraphResult&)> done) = 0;
    virtual void RefreshCurrentAccessToken(std::function<void(const AccessTokenRefreshResult&)> done) = 0;
    // The logged-in account's identifier; empty when nobody is logged in.
    virtual std::string CurrentUserId() const = 0;

private:
    static SocialLogin* current_;
};

}  // namespace engine
