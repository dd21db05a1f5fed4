#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/WebResponse.h"
#include "platform/sdk/SocialLogin.h"

namespace engine {

class Engine;

// The desktop's social login: accounts of a profile service over HTTP, each <id>.json (an object
// with its "name") and <id>.png (its picture) under the service's address. A login ends as the
// host settings say; a successful one checks that the account is there. The session is kept in
// the data folder, so a player stays logged in across starts. Answers of the service are bounded
// and checked: too large, not JSON, without a text name, not a JPEG or PNG, or a picture with a
// side over the limit are refused as errors.
//
// Create it after the engine and the web requests and destroy it before them.
class DesktopSocialLogin : public SocialLogin {
public:
    enum class Outcome { Success, Cancelled, Failure };

    struct Options {
        std::string serviceAddress;  // the folder of the accounts, ending in '/' or not
        std::string userId = "10001";
        Outcome outcome = Outcome::Success;
        size_t maxProfileBytes = 64 * 1024;
        size_t maxPictureBytes = 1024 * 1024;
        int maxPictureSide = 1024;
        size_t maxNameBytes = 256;
        double timeoutSeconds = 15;
    };

    static constexpr const char* sessionFile = "social-session.json";

    DesktopSocialLogin(Engine& engine, Options options);
    ~DesktopSocialLogin() override;

    // "success", "cancelled" or "failure"; anything else is a failure (logged).
    static Outcome OutcomeNamed(const std::string& name);
    // The service's answers, checked within the bounds of `options`: an account's profile, and
    // its picture.
    static GraphResult ReadProfile(const WebResponse& response, const Options& options);
    static GraphResult ReadPicture(const WebResponse& response, const Options& options);

    void Init(std::function<void()> onInitComplete,
              std::function<void(bool isGameShown)> onHideGame) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return !loggedInUser_.empty(); }
    void ActivateApp() override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> done) override;
    void LogOut() override;
    void Get(const std::string& query, std::function<void(const GraphResult&)> done) override;
    void RefreshCurrentAccessToken(std::function<void(const AccessTokenRefreshResult&)> done) override;
    std::string CurrentUserId() const override { return loggedInUser_; }

    int activations() const { return activations_; }

private:
    // Runs a call-back in the next frame, unless this is gone by then.
    void Post(std::function<void()> call);
    void RunPosted();
    // Fetches an address of the service; `done` runs in a later frame, unless this is gone.
    void Fetch(const std::string& path, size_t maxBytes, std::function<void(const WebResponse&)> done);
    void FetchProfile(const std::string& userId, std::function<void(GraphResult)> done);
    void FetchPicture(const std::string& userId, std::function<void(GraphResult)> done);
    void StoreSession();
    void LoadSession();

    Engine& engine_;
    Options options_;
    int hook_ = 0;
    std::vector<std::function<void()>> posted_;
    std::function<void(bool)> onHideGame_;
    bool initialized_ = false;
    std::string loggedInUser_;
    int activations_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
