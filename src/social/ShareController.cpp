/*
 * Keeps track of which share apps are installed and builds the ordered list of targets to offer.
 * CheckExternalShareApps asks the host about each listed app and replaces the static dictionary,
 * on Awake and again on each resume; after a resume the watchers and the ask-a-friend dialog are
 * told to refresh. Lookups read that dictionary and not the scene list, so they reflect the latest
 * check.
 */
#include "social/ShareController.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "foundation/CommunicationController.h"
#include "platform/engine/ProcessState.h"
#include "platform/host/HostCallError.h"
#include "questions/QuestionsController.h"
#include "social/AskFriendDialog.h"
#include "social/ShareTargetsWatcher.h"

ShareController* ShareController::shareController = nullptr;
std::map<ShareController::ExternalShareAppIdentifier, ShareController::externalShareApp>
    ShareController::externalShareAppsDictionary;

namespace {
// Not owned. A watcher has to call StopWatching before it is destroyed, or the next resume calls a
// dead object.
std::vector<ShareTargetsWatcher*> watchers;
}  // namespace

void ShareController::ResetStaticState() {
    externalShareAppsDictionary.clear();
    watchers.clear();
}

void ShareController::Watch(ShareTargetsWatcher& watcher) {
    // Registering twice has no effect, so a watcher is told once per resume.
    if (std::find(watchers.begin(), watchers.end(), &watcher) == watchers.end()) watchers.push_back(&watcher);
}

void ShareController::StopWatching(ShareTargetsWatcher& watcher) {
    std::erase(watchers, &watcher);
}

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool resetRegistered = engine::ProcessState::AddReset(&ShareController::ResetStaticState);
}  // namespace

void ShareController::Awake() {
    shareController = this;
    CheckExternalShareApps();
}

void ShareController::OnDestroy() {
    if (shareController == this) shareController = nullptr;
}

void ShareController::OnApplicationPause(bool paused) {
    if (paused) return;
    CheckExternalShareApps();
    // Loops over a copy, so a watcher may call Watch or StopWatching from its callback without
    // invalidating the iteration. The dictionary is already renewed by now, and the callbacks see
    // the new state.
    for (ShareTargetsWatcher* watcher : std::vector(watchers)) watcher->ShareTargetsChanged();
    if (auto* askFriend = AskFriendDialog::askFriendDialog) askFriend->SetUpShareOptions();
}

bool ShareController::checkIfAppIsInstalled(const std::string& package) {
    auto* bridge = CommunicationController::communicationController;
    // CheckExternalShareApps catches this for each app, so with no bridge all targets end up as
    // not installed. Any other caller has to handle the exception itself.
    if (!bridge) throw engine::HostCallError("no host bridge to check " + package);
    return bridge->CheckIfAppIsInstaled(package);
}

void ShareController::CheckExternalShareApps() {
    // Built aside and moved in at the end, so the shared dictionary is replaced in one step rather
    // than filled piece by piece.
    std::map<ExternalShareAppIdentifier, externalShareApp> dictionary;
    for (externalShareApp& app : externalShareApps) {
        if (dictionary.contains(app.externalAppIdentifier)) {
            spdlog::warn("share target {} is listed twice; the first record is kept",
                         IdentifierName(app.externalAppIdentifier));
            continue;
        }
        try {
            app.appIsInstaled = checkIfAppIsInstalled(app.packageName);
        } catch (const engine::HostCallError& error) {
            spdlog::warn("could not check share target {}: {}", app.packageName, error.what());
            app.appIsInstaled = false;
        }
        // Stores a copy, so the flag has to be set on app before this line.
        dictionary.emplace(app.externalAppIdentifier, app);
    }
    externalShareAppsDictionary = std::move(dictionary);
}

// Installed apps of the country's setup come first, in setup order. If there are fewer than three,
// every other installed app that can share images follows in random order. With two preferred apps
// installed and four others suitable, the list has six entries: the two in fixed order, then the
// four shuffled.
std::vector<ShareController::externalShareApp> ShareController::ReturnListOfMainOptionsForShare(
    DetectedCountry detectedCountry) const {
    // COUNTRY_CODE_NOT_FOUND, like any value without its own case, keeps the standard setup.
    const std::vector<ExternalShareAppIdentifier>* preferred = &Standard_Setup;
    switch (detectedCountry) {
        case DetectedCountry::RUSSIA:
            preferred = &Russian_Setup;
            break;
        case DetectedCountry::JAPAN:
            preferred = &Japan_Setup;
            break;
        case DetectedCountry::KOREA:
            preferred = &Korea_Setup;
            break;
        case DetectedCountry::COUNTRY_CODE_NOT_FOUND:
            break;
    }

    std::vector<externalShareApp> result;
    auto inResult = [&result](ExternalShareAppIdentifier identifier) {
        return std::any_of(result.begin(), result.end(), [identifier](const externalShareApp& app) {
            return app.externalAppIdentifier == identifier;
        });
    };
    for (ExternalShareAppIdentifier identifier : *preferred) {
        const externalShareApp* app = FindShareApp(identifier);
        // Preferred apps are not tested for appCanBeUsedForImageShare; only the fill-up below asks
        // for it.
        if (app && app->appIsInstaled && !inResult(identifier)) result.push_back(*app);
    }
    // Three is the point at which no filling up is needed, not a limit: five installed preferred
    // apps are all returned.
    if (result.size() >= 3) return result;

    std::vector<externalShareApp> remaining;
    for (const externalShareApp& listed : externalShareApps) {
        // The checked record is used because a duplicate entry in externalShareApps is skipped by
        // the check and its own flag is not refreshed.
        const externalShareApp* app = FindShareApp(listed.externalAppIdentifier);
        if (!app || !app->appIsInstaled || !app->appCanBeUsedForImageShare ||
            inResult(app->externalAppIdentifier))
            continue;
        const bool taken = std::any_of(remaining.begin(), remaining.end(), [app](const externalShareApp& r) {
            return r.externalAppIdentifier == app->externalAppIdentifier;
        });
        if (!taken) remaining.push_back(*app);
    }
    // Only the fill-up is shuffled; the preferred order must stay as configured.
    if (remaining.size() > 1) QuestionsController::randomizeList(remaining);
    result.insert(result.end(), remaining.begin(), remaining.end());
    return result;
}

const ShareController::externalShareApp* ShareController::FindShareApp(
    ExternalShareAppIdentifier identifier) {
    auto it = externalShareAppsDictionary.find(identifier);
    if (it == externalShareAppsDictionary.end()) {
        spdlog::warn("share target {} has no record; it counts as not available", IdentifierName(identifier));
        return nullptr;
    }
    // Points into the static dictionary, which the next check replaces; use it at once or copy the
    // record, but do not store the pointer.
    return &it->second;
}

bool ShareController::IsAppInstalled(ExternalShareAppIdentifier identifier) {
    const externalShareApp* app = FindShareApp(identifier);
    return app && app->appIsInstaled;
}

const char* ShareController::IdentifierName(ExternalShareAppIdentifier identifier) {
    switch (identifier) {
        case ExternalShareAppIdentifier::FACEBOOK:
            return "FACEBOOK";
        case ExternalShareAppIdentifier::TWITTER:
            return "TWITTER";
        case ExternalShareAppIdentifier::INSTAGRAM:
            return "INSTAGRAM";
        case ExternalShareAppIdentifier::LINE:
            return "LINE";
        case ExternalShareAppIdentifier::KAKAO_TALK:
            return "KAKAO_TALK";
        case ExternalShareAppIdentifier::VK:
            return "VK";
        case ExternalShareAppIdentifier::OK:
            return "OK";
        case ExternalShareAppIdentifier::YOU_TUBE:
            return "YOU_TUBE";
        case ExternalShareAppIdentifier::VIBER:
            return "VIBER";
        case ExternalShareAppIdentifier::TELEGRAM:
            return "TELEGRAM";
    }
    // Reached only by a value outside the enumerators, such as a cast from a bad number.
    return "UNKNOWN";
}
