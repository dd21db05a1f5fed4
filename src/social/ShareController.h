#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "questions/DetectedCountry.h"

class ShareTargetsWatcher;

// The apps the game shares through: which of them the host reports installed, and the ordered
// list of targets the ask-a-friend dialog offers in the player's country group. Kept alive with
// the start scene's services.
class ShareController : public engine::Component {
public:
    enum class ExternalShareAppIdentifier {
        FACEBOOK = 0,
        TWITTER = 1,
        INSTAGRAM = 2,
        LINE = 3,
        KAKAO_TALK = 4,
        VK = 5,
        OK = 6,
        YOU_TUBE = 7,
        VIBER = 8,
        TELEGRAM = 9,
    };

    // One share target; all but appIsInstaled are scene data.
    struct externalShareApp {
        ExternalShareAppIdentifier externalAppIdentifier = ExternalShareAppIdentifier::FACEBOOK;
        std::string appName;
        std::string shareOptionImage;  // the icon's artwork
        std::string packageName;
        bool appIsInstaled = false;
        bool appCanBeUsedForImageShare = false;
    };

    static ShareController* shareController;
    // Every checked target by its identifier; rebuilt by every check.
    static std::map<ExternalShareAppIdentifier, externalShareApp> externalShareAppsDictionary;
    static void ResetStaticState();
    // Those told when the targets were checked again; a watcher stops before it goes.
    static void Watch(ShareTargetsWatcher& watcher);
    static void StopWatching(ShareTargetsWatcher& watcher);

    std::vector<externalShareApp> externalShareApps;
    std::vector<ExternalShareAppIdentifier> Russian_Setup;
    std::vector<ExternalShareAppIdentifier> Japan_Setup;
    std::vector<ExternalShareAppIdentifier> Korea_Setup;
    std::vector<ExternalShareAppIdentifier> Standard_Setup;

    void Awake() override;
    void OnDestroy() override;
    // A resume checks again and refreshes the screens that show share targets.
    void OnApplicationPause(bool paused) override;

    static bool checkIfAppIsInstalled(const std::string& package);
    // A target whose host call fails counts as not installed, and the check goes on; an
    // identifier listed twice keeps its first record.
    void CheckExternalShareApps();
    std::vector<externalShareApp> ReturnListOfMainOptionsForShare(DetectedCountry detectedCountry) const;

    // The checked record of a target; nullptr when it has none.
    static const externalShareApp* FindShareApp(ExternalShareAppIdentifier identifier);
    // Whether a target is checked and installed: false for one without a record.
    static bool IsAppInstalled(ExternalShareAppIdentifier identifier);

    static const char* IdentifierName(ExternalShareAppIdentifier identifier);
};
