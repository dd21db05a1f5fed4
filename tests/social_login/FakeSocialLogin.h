/*
 * Stands in for the platform's social login with no network. Each asynchronous call is recorded or
 * counted at once, and its answer goes into one queue through Post. A frame hook empties that
 * queue before each update unless hold is set; then the answers wait for a direct call of Release.
 * The public fields are both script and log: tests set the outcomes and read the counters.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/sdk/SocialLogin.h"

// A social login the test steers: how init and login end, what the account answers, and whether
// answers arrive in the next frame or wait until the test releases them. Records every request.
class FakeSocialLogin : public engine::SocialLogin {
public:
    enum class Outcome { Success, Cancelled, Failure };

    explicit FakeSocialLogin(engine::Engine& engine) : engine_(engine) {
        // The hook captures this, so the destructor has to remove it before the object's memory
        // goes.
        hook_ = engine_.AddFrameHook(engine::FrameHook::BeforeUpdate, [this] {
            if (!hold) Release();
        });
    }
    ~FakeSocialLogin() override { engine_.RemoveFrameHook(hook_); }

    // Runs the answers waiting so far, in the order asked or the newest first.
    void Release(bool newestFirst = false) {
        // Takes the queue out before running it. An answer may ask for something new, as a
        // finished login does for the name, and that call appends to pending_. The new entry waits
        // for the next release and can't disturb this loop.
        auto answers = std::exchange(pending_, {});
        if (newestFirst) std::reverse(answers.begin(), answers.end());
        for (auto& answer : answers) answer();
    }
    size_t waiting() const { return pending_.size(); }

    bool initialized = false;
    bool initSucceeds = true;
    // Set by a login's answer and by LogOut; tests also write it directly to imitate a login that
    // has lapsed.
    bool loggedIn = false;
    bool hold = false;
    Outcome outcome = Outcome::Success;
    std::string userId = "4242";
    std::string name = "Ada Quill";  // empty: the answer has no name
    bool nameFails = false;
    bool pictureFails = false;
    int pictureSide = 120;
    uint32_t pictureColor = 0x3366ccff;

    int inits = 0;
    int activations = 0;
    int logouts = 0;
    int refreshes = 0;
    std::vector<std::vector<std::string>> logins;  // the permissions of each
    std::vector<std::string> requests;
    // Empty until Init hands it over, which is why the login checks it before calling.
    std::function<void(bool)> hideGame;

    int RequestsFor(const std::string& query) const {
        int n = 0;
        // Counts exact matches of the whole query text: the comparison adds 1 or 0.
        for (const auto& r : requests) n += r == query;
        return n;
    }

    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override {
        ++inits;
        hideGame = std::move(onHideGame);
        Post([this, onInitComplete] {
            // The completion callback runs after a failed init too, so the caller has to ask
            // IsInitialized to learn the result.
            initialized = initSucceeds;
            onInitComplete();
        });
    }
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return loggedIn; }
    void ActivateApp() override { ++activations; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> done) override {
        logins.push_back(permissions);
        if (hideGame) hideGame(false);
        Post([this, done] {
            LoginResult result;
            // The outcome is read when the answer runs, not when the login is asked for. Anything
            // but Success also ends a login that existed before. The state is set ahead of done,
            // so the callback already sees it.
            loggedIn = outcome == Outcome::Success;
            result.cancelled = outcome == Outcome::Cancelled;
            if (outcome == Outcome::Failure) result.error = "scripted failure";
            if (hideGame) hideGame(true);
            done(result);
        });
    }
    void LogOut() override {
        ++logouts;
        loggedIn = false;
    }
    // Every query other than the name query gets a picture answer. The failure flags, the name and
    // the side length are read when the answer runs; just the colour is fixed at the call.
    void Get(const std::string& query, std::function<void(const GraphResult&)> done) override {
        requests.push_back(query);
        // The picture is the one of the moment asked.
        Post([this, query, done, color = pictureColor] {
            GraphResult result;
            if (query == "/me?fields=name") {
                if (nameFails)
                    result.error = "scripted name failure";
                else if (!name.empty())
                    result.resultDictionary["name"] = name;
            } else if (pictureFails) {
                result.error = "scripted picture failure";
                result.rawResult = "{\"error\":\"scripted picture failure\"}";
            } else {
                result.texture = engine::Picture::Solid(pictureSide, pictureSide, color);
            }
            done(result);
        });
    }
    void RefreshCurrentAccessToken(std::function<void(const AccessTokenRefreshResult&)> done) override {
        ++refreshes;
        Post([done] { done({}); });
    }
    // Empty while logged out, even though userId keeps its value for the next login.
    std::string CurrentUserId() const override { return loggedIn ? userId : std::string{}; }

private:
    void Post(std::function<void()> answer) { pending_.push_back(std::move(answer)); }

    engine::Engine& engine_;
    int hook_ = 0;
    std::vector<std::function<void()>> pending_;
};
