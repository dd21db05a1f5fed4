#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/HostSettings.h"
#include "app/ScheduledNotifications.h"
#include "platform/host/HostActivity.h"

namespace engine {

class Engine;

// The desktop game's stand-in for the phone's host activity. It answers the start with the
// remote values and the language, shows interstitials and rewarded videos as full-screen
// overlays of its own, writes analytics events to analytics.jsonl and every call and message to
// host-log.jsonl, keeps scheduled notifications, copies shared and saved pictures into the
// user's pictures folder, opens pages with the desktop's opener and shows toasts.
//
// The overlays are state of the host until a renderer draws them. Create it after the engine and
// destroy it before; it advances its overlays once a frame on the unscaled clock.
class DesktopHost : public HostActivity {
public:
    struct Options {
        std::string language;                    // overrides the settings' language
        std::filesystem::path picturesFolder{};  // empty: pictures/ in the data folder
        bool keepPictures = true;                // false: a share or save is logged, its picture not copied
        uint32_t seed = 0;                       // for the fill-rate draws; 0: from the clock
    };

    struct Overlay {
        enum class Kind { Interstitial, RewardedVideo, Toast, Notification };
        Kind kind = Kind::Toast;
        std::string text;  // the ad's location, or the text shown
        double secondsLeft = 0;
    };

    static constexpr double interstitialSeconds = 4;
    static constexpr double videoSeconds = 6;
    static constexpr double toastSeconds = 2.5;
    static constexpr double notificationSeconds = 4;
    static constexpr const char* analyticsFile = "analytics.jsonl";
    static constexpr const char* logFile = "host-log.jsonl";
    // How often the host settings file is looked at for a change while the game runs.
    static constexpr double settingsCheckSeconds = 1;

    // A full-screen ad the host showed: an interstitial as it opens, a video as it ends.
    struct AdSeen {
        enum class Kind { Interstitial, RewardedVideo };
        Kind kind = Kind::Interstitial;
        std::string location;  // as the game asked for it
        bool watched = false;  // a video played to its end
    };
    std::function<void(const AdSeen&)> onAd;

    explicit DesktopHost(Engine& engine);
    DesktopHost(Engine& engine, Options options);
    ~DesktopHost() override;

    std::optional<HostValue> Call(const std::string& method, const HostArgs& args) override;

    // The player closes the full-screen ad early: an interstitial is closed, a video is not finished.
    void CloseFullScreenAd();
    // Shows the kept notifications that have come due, as the phone does while the game is away.
    void ShowDueNotifications();
    // Asks the game to show its native ad view, as the developer key does.
    void ShowNativeAd();

    const HostSettings& settings() const { return settings_; }
    const std::optional<Overlay>& fullScreenAd() const { return fullScreenAd_; }
    // Toasts and notifications on screen, oldest first.
    const std::vector<Overlay>& notices() const { return notices_; }
    bool startOverlayShown() const { return startOverlayShown_; }
    bool playerSoundOn() const { return playerSoundOn_; }
    bool nativeAdLoaded() const { return nativeAdLoaded_; }
    // An interstitial point is showing the game's native ad view instead of the host's overlay.
    bool nativeInterstitialShown() const { return nativeInterstitialShown_; }
    int64_t adRevenue() const { return adRevenue_; }
    const std::filesystem::path& picturesFolder() const { return picturesFolder_; }
    // The user's pictures folder: $XDG_PICTURES_DIR, then user-dirs.dirs, then ~/Pictures.
    static std::filesystem::path UserPicturesFolder();
    static constexpr int maxPicturesASecond = 1000;
    const ScheduledNotifications& notifications() const { return notifications_; }
    // Every notification shown since the host started, in order.
    const std::vector<ScheduledNotifications::Notification>& shownNotifications() const {
        return shownNotifications_;
    }

private:
    using Signature = std::vector<HostValueType>;
    struct Method {
        Signature signature;
        std::function<std::optional<HostValue>(const HostArgs&)> run;
    };

    void AddMethods();
    void Add(const std::string& name, Signature signature,
             std::function<std::optional<HostValue>(const HostArgs&)> run);
    void AddPage(const std::string& name, Signature signature, std::string url);

    void Tick();
    // Seconds until Tick has something to do: an ad, a notice or a notification ends or comes due.
    double SecondsToNextTick() const;
    void Answer(const std::string& name, const std::string& text = {});
    void Toast(std::string text);
    void FrontHasStarted();
    void ShowInterstitial(const std::string& location);
    void PlayVideo(const std::string& location);
    void EndFullScreenAd(bool completed);
    void EndNativeInterstitial();
    void CopyPicture(const std::string& imagePath, const std::string& why);
    void LogAnalytics(const std::string& channel, const std::string& name, const std::string& param = {});
    void AppendLine(const char* file, const std::string& json) const;
    // Reads the host settings again when their file has changed since it was last read.
    void ReadChangedSettings();
    // Tells the desktop device the network the settings force, if the engine runs on one.
    void ApplyNetwork();
    std::string StartLanguage() const;

    Engine& engine_;
    Options options_;
    std::filesystem::path dataFolder_;
    std::filesystem::path picturesFolder_;
    HostSettings settings_;
    ScheduledNotifications notifications_;
    std::map<std::string, Method> methods_;
    std::mt19937 random_;
    int frameHook_ = 0;
    std::filesystem::file_time_type settingsWritten_{};
    double settingsCheckIn_ = settingsCheckSeconds;

    std::optional<Overlay> fullScreenAd_;
    std::vector<Overlay> notices_;
    std::vector<ScheduledNotifications::Notification> shownNotifications_;
    bool startOverlayShown_ = true;
    bool playerSoundOn_ = true;
    bool nativeAdLoaded_ = false;
    bool nativeInterstitialShown_ = false;
    int64_t adRevenue_ = 0;
};

}  // namespace engine
