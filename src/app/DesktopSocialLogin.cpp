/*
 * Plays the part of a social network login: the options fix how a login ends, and profiles and
 * pictures come from a web service as files named after the account. Fetch gets a file, and
 * ReadProfile or ReadPicture turns the response into a result with either data or an error.
 * Call-backs to the game go through Post and run from the frame hook, not from inside the request
 * that caused them. The logged-in account is kept in a session file; Init loads it, so it must run
 * before a Get that relies on an earlier login.
 */
#include "app/DesktopSocialLogin.h"

#include <simdjson.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "app/JsonText.h"
#include "platform/engine/Engine.h"
#include "platform/files/DataFiles.h"
#include "platform/net/WebRequests.h"

namespace engine {

namespace {

constexpr size_t maxUserIdLength = 64;
// Bounds what is read from the session file; one identifier of at most 64 characters fits many
// times over.
constexpr size_t maxSessionBytes = 4096;

// An account identifier names files of the service: letters, digits, '-' and '_' only.
bool ValidUserId(std::string_view id) {
    // Without '.' and '/' an identifier cannot lead to another folder: "../ann" is refused, as is
    // an empty one.
    return !id.empty() && id.size() <= maxUserIdLength && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

// An empty error with `cancelled` false is what marks a login as successful.
SocialLogin::LoginResult LoginEnded(std::string error, std::string raw, bool cancelled = false) {
    SocialLogin::LoginResult result;
    result.error = std::move(error);
    result.cancelled = cancelled;
    result.rawResult = std::move(raw);
    return result;
}

SocialLogin::GraphResult Failed(std::string error, std::string raw = {}) {
    SocialLogin::GraphResult result;
    result.error = std::move(error);
    // Without a raw answer the error text takes its place, so a failed result has a raw text as
    // well.
    result.rawResult = raw.empty() ? result.error : std::move(raw);
    return result;
}

std::string ResponseError(const WebResponse& response) {
    // A network error is tested first because there is then no answer whose status could be told.
    if (response.networkError) return "the profile service could not be reached: " + response.error;
    return "the profile service answered with status " + std::to_string(response.status);
}

}  // namespace

DesktopSocialLogin::DesktopSocialLogin(Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)) {
    // Lets Fetch join address and file name directly. An empty address stays empty, since that is
    // how Fetch knows there is no service.
    if (!options_.serviceAddress.empty() && options_.serviceAddress.back() != '/')
        options_.serviceAddress += '/';
    // The second function asks for a frame at once while calls wait, and for none when the list is
    // empty.
    hook_ = engine_.AddFrameHook(
        FrameHook::BeforeUpdate, [this] { RunPosted(); },
        [this] { return posted_.empty() ? std::numeric_limits<double>::infinity() : 0.0; });
}

DesktopSocialLogin::~DesktopSocialLogin() {
    engine_.RemoveFrameHook(hook_);
}

// Names must match exactly, in small letters. Both "failure" and an unknown name fail the login,
// but only the unknown one is warned about.
DesktopSocialLogin::Outcome DesktopSocialLogin::OutcomeNamed(const std::string& name) {
    if (name == "success") return Outcome::Success;
    if (name == "cancelled") return Outcome::Cancelled;
    if (name != "failure") spdlog::warn("social login: outcome \"{}\" is unknown; logins fail", name);
    return Outcome::Failure;
}

void DesktopSocialLogin::Post(std::function<void()> call) {
    posted_.push_back(std::move(call));
}

// Taking the whole list out first also keeps a Post from a call-back from changing the vector
// being walked. Calls run in the order they were posted.
void DesktopSocialLogin::RunPosted() {
    // Call-backs may post more; those wait for the next frame.
    std::vector<std::function<void()>> calls = std::exchange(posted_, {});
    for (auto& call : calls) Engine::Guarded("social login call-back", call);
}

// The session is read on the first call only, before the completion is posted, so the game finds
// the kept login in place. A later call still replaces onHideGame and gets its completion.
void DesktopSocialLogin::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    onHideGame_ = std::move(onHideGame);
    if (!initialized_) {
        LoadSession();
        initialized_ = true;
    }
    if (onInitComplete) Post(std::move(onInitComplete));
}

void DesktopSocialLogin::ActivateApp() {
    ++activations_;
}

void DesktopSocialLogin::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                  std::function<void(const LoginResult&)> done) {
    // The login covers the game while it runs.
    auto hide = [this](bool shown) {
        if (onHideGame_) onHideGame_(shown);
    };
    // Posted ahead of any result, so the game is told of hiding first, then of being shown again,
    // and only then gets the login result.
    Post([hide] { hide(false); });
    auto finish = [this, hide, done](LoginResult result) {
        Post([hide, done, result] {
            hide(true);
            if (done) done(result);
        });
    };
    switch (options_.outcome) {
        case Outcome::Cancelled:
            finish(LoginEnded({}, "{\"cancelled\":true}", true));
            return;
        case Outcome::Failure:
            finish(LoginEnded("the login was refused", "{\"error\":\"refused\"}"));
            return;
        case Outcome::Success:
            break;
    }
    // Checked before the request because the identifier becomes part of the address.
    if (!ValidUserId(options_.userId)) {
        finish(LoginEnded("the account \"" + options_.userId + "\" is no valid identifier", {}));
        return;
    }
    const std::string userId = options_.userId;
    // A login succeeds only when the profile can be read. If it cannot, loggedInUser_ and the
    // session file stay as they were.
    FetchProfile(userId, [this, userId, finish](GraphResult profile) {
        if (!profile.error.empty()) {
            finish(LoginEnded(profile.error, profile.rawResult));
            return;
        }
        // Set before the result is posted, so `done` can call Get straight away.
        loggedInUser_ = userId;
        StoreSession();
        finish(LoginEnded({}, profile.rawResult));
    });
}

void DesktopSocialLogin::LogOut() {
    // Cleared first, because StoreSession removes the file when nobody is logged in.
    loggedInUser_.clear();
    StoreSession();
}

// Knows two requests, the player's own profile and an account's picture. Failures found at once
// are posted like the others, so `done` does not run before Get returns.
void DesktopSocialLogin::Get(const std::string& query, std::function<void(const GraphResult&)> done) {
    auto answer = [this, done](GraphResult result) {
        if (!result.error.empty()) spdlog::info("social login: {}", result.error);
        Post([done, result = std::move(result)] {
            if (done) done(result);
        });
    };
    if (loggedInUser_.empty()) {
        answer(Failed("no access token: nobody is logged in"));
        return;
    }
    std::string_view path = query;
    if (path.starts_with('/')) path.remove_prefix(1);
    // Drops the parameters: "/ann/picture?width=100" becomes "ann/picture", and the account is
    // then "ann". Without a '?' find gives npos and the whole path stays.
    path = path.substr(0, path.find('?'));

    if (path == "me") {
        FetchProfile(loggedInUser_, answer);
        return;
    }
    constexpr std::string_view pictureEnding = "/picture";
    if (path.ends_with(pictureEnding)) {
        std::string_view userId = path.substr(0, path.size() - pictureEnding.size());
        if (!ValidUserId(userId)) {
            answer(Failed("no such account: " + std::string(userId)));
            return;
        }
        FetchPicture(std::string(userId), answer);
        return;
    }
    answer(Failed("unknown request: " + query));
}

// No request is made: the refresh succeeds, with an empty error, whenever somebody is logged in.
void DesktopSocialLogin::RefreshCurrentAccessToken(
    std::function<void(const AccessTokenRefreshResult&)> done) {
    AccessTokenRefreshResult result;
    if (loggedInUser_.empty()) result.error = "no access token to refresh";
    Post([done, result] {
        if (done) done(result);
    });
}

void DesktopSocialLogin::Fetch(const std::string& path, size_t maxBytes,
                               std::function<void(const WebResponse&)> done) {
    // A missing service is reported as a network error, so the readers handle it like one that
    // cannot be reached. It is posted to keep the answer from arriving inside the call.
    if (options_.serviceAddress.empty() || !WebRequests::Exists()) {
        WebResponse none;
        none.networkError = true;
        none.error = "no profile service";
        Post([done, none] { done(none); });
        return;
    }
    // The response may come after this object is gone, and `done` leads to functions that use it.
    // The weak pointer has then expired and the response is dropped.
    std::weak_ptr<bool> alive = alive_;
    WebRequests::Current().Get(
        options_.serviceAddress + path,
        [alive, done](const WebResponse& response) {
            if (!alive.expired()) done(response);
        },
        WebRequestOptions{.timeoutSeconds = options_.timeoutSeconds, .maxBytes = maxBytes});
}

void DesktopSocialLogin::FetchProfile(const std::string& userId, std::function<void(GraphResult)> done) {
    Fetch(userId + ".json", options_.maxProfileBytes,
          [this, done](const WebResponse& response) { done(ReadProfile(response, options_)); });
}

void DesktopSocialLogin::FetchPicture(const std::string& userId, std::function<void(GraphResult)> done) {
    Fetch(userId + ".png", options_.maxPictureBytes,
          [this, done](const WebResponse& response) { done(ReadPicture(response, options_)); });
}

SocialLogin::GraphResult DesktopSocialLogin::ReadProfile(const WebResponse& response,
                                                         const Options& options) {
    if (!response.succeeded()) return Failed(ResponseError(response));
    // The parser owns the memory behind `profile` and `name`, so it must live until the texts are
    // copied into the result.
    simdjson::dom::parser parser;
    simdjson::dom::object profile;
    if (parser.parse(response.body).get_object().get(profile))
        return Failed("the account's profile is not a JSON object");
    std::string_view name;
    // get returns an error code, so a true condition means the name is missing or no text. The
    // name is required, while a missing "id" below is simply left out.
    if (profile["name"].get_string().get(name)) return Failed("the account's profile has no text name");
    // The limit counts bytes, not letters: in UTF-8 an accented or Cyrillic letter takes two or
    // more.
    if (name.size() > options.maxNameBytes) return Failed("the account's name is too long");
    GraphResult result;
    result.rawResult = response.body;
    result.resultDictionary["name"] = std::string(name);
    std::string_view id;
    if (!profile["id"].get_string().get(id)) result.resultDictionary["id"] = std::string(id);
    return result;
}

SocialLogin::GraphResult DesktopSocialLogin::ReadPicture(const WebResponse& response,
                                                         const Options& options) {
    if (!response.succeeded()) return Failed(ResponseError(response));
    // The size is read from the header first, so a picture with too large a side is refused before
    // memory is spent on decoding it.
    const std::optional<Picture::Header> header = Picture::ReadHeader(response.body);
    if (!header) return Failed("the account's picture is no JPEG or PNG");
    if (header->width > options.maxPictureSide || header->height > options.maxPictureSide)
        return Failed("the account's picture is " + std::to_string(header->width) + "x" +
                      std::to_string(header->height) + ", larger than allowed");
    if (!Picture::Acceptable(response.body, "account picture"))
        return Failed("the account's picture is damaged");
    PictureHandle picture = Picture::Decode(response.body, "account picture");
    if (!picture) return Failed("the account's picture could not be decoded");
    GraphResult result;
    // Must come before the next line, which moves the picture away.
    result.rawResult = "picture " + std::to_string(picture->width) + "x" + std::to_string(picture->height);
    result.texture = std::move(picture);
    return result;
}

void DesktopSocialLogin::StoreSession() {
    DataFiles& files = engine_.dataFiles();
    if (loggedInUser_.empty()) {
        files.Remove(sessionFile);
        return;
    }
    // A failed write costs only the next start its login; the player stays logged in for this run.
    if (!files.WriteAtomically(sessionFile, "{\"userId\": " + JsonText::Quote(loggedInUser_) + "}\n"))
        spdlog::warn("social login: the session could not be kept");
}

void DesktopSocialLogin::LoadSession() {
    const std::optional<std::string> text = engine_.dataFiles().ReadAll(sessionFile, maxSessionBytes);
    // No file is the ordinary case of nobody logged in, so there is no warning.
    if (!text) return;
    simdjson::dom::parser parser;
    std::string_view userId;
    // The identifier is checked again because the file may have been changed since it was written.
    // An error in parsing or a missing field carries through the chain to get.
    if (parser.parse(*text)["userId"].get_string().get(userId) || !ValidUserId(userId)) {
        spdlog::warn("social login: the kept session is unreadable; nobody is logged in");
        return;
    }
    loggedInUser_ = userId;
}

}  // namespace engine
