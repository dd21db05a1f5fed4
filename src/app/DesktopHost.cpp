/*
 * Serves the calls the game makes to its host by name, through a table that maps each name to one
 * signature and a function. Call checks the argument types against the table, runs the function
 * and logs the outcome; news for the game that is no return value goes back as a message through
 * Answer, which logs it too. Ads and notices are timed state: Tick counts them down before each
 * update, and SecondsToNextTick tells the engine how long nothing will change. The host's own
 * interstitials and videos share fullScreenAd_, so it holds one at a time. Settings are reread
 * when their file's write time changes.
 */
#include "app/DesktopHost.h"

#include <spdlog/fmt/chrono.h>
#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>

#include "ads/InterstitialController.h"
#include "app/JsonText.h"
#include "foundation/ContentAddresses.h"
#include "platform/engine/DesktopDevice.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/host/HostCallError.h"

namespace engine {

namespace {

using T = HostValueType;

// The language names the game knows; the host answers with one of them.
constexpr std::array<std::string_view, 17> kLanguages{
    "ENGLISH", "FRENCH",  "SPANISH",  "RUSSIAN", "PORTUGUESE", "GERMAN",  "ARABIC", "ITALIAN", "THAI",
    "POLISH",  "SERBIAN", "CROATIAN", "CHINESE", "BULGARIAN",  "TURKISH", "KOREAN", "JAPANESE"};

// The makers' pages that the host opens.
constexpr const char* kPagesHome = "https://www.example.com/trivia-trail/";

// Cutting the time to milliseconds leaves three decimals in the seconds: 03:04:05.6789 is written
// as 03:04:05.678Z.
std::string Stamp(const WallClock& clock) {
    return fmt::format("{:%FT%TZ}", std::chrono::floor<std::chrono::milliseconds>(clock.Now()));
}

// The lambda takes unsigned char because toupper is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The text holds just the bracket until the first value is in, so a size above 1 means a comma is
// due. No arguments give [].
std::string ArgumentsJson(const HostArgs& args) {
    std::string json = "[";
    for (const auto& arg : args) json += (json.size() > 1 ? ", " : "") + JsonText::Value(arg);
    return json + "]";
}

// Type names for an error text; no arguments give "()".
std::string SignatureText(const HostArgs& args) {
    std::string text;
    for (const auto& arg : args)
        text += (text.empty() ? "" : ", ") + std::string(HostValueTypeName(TypeOf(arg)));
    return "(" + text + ")";
}

}  // namespace

// The XDG pictures folder: $XDG_PICTURES_DIR, then user-dirs.dirs, then ~/Pictures.
std::filesystem::path DesktopHost::UserPicturesFolder() {
    // Without HOME the paths below are relative to the working directory.
    const char* homeVariable = std::getenv("HOME");
    const std::string home = homeVariable ? homeVariable : ".";
    // A variable that is set but empty counts as unset.
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) return pictures;

    const char* config = std::getenv("XDG_CONFIG_HOME");
    // When the file cannot be opened, the first getline fails and the search ends at the Pictures
    // folder.
    std::ifstream dirs(std::filesystem::path(config && *config ? config : home + "/.config") /
                       "user-dirs.dirs");
    for (std::string line; std::getline(dirs, line);) {
        constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
        // rfind with position 0 tests the start of the line only, so a commented-out entry is
        // passed over. A line that passes it is not empty, which back() needs.
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        // Takes what stands between the quotes. With HOME as /home/ann, a value of $HOME/Images
        // becomes /home/ann/Images below, since "$HOME" is five characters long.
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // An empty or relative value is ignored and the search goes on with the next line.
        if (!value.empty() && value.front() == '/') return value;
    }
    return std::filesystem::path(home) / "Pictures";
}

DesktopHost::DesktopHost(Engine& engine) : DesktopHost(engine, Options{}) {}

// Members are initialised in the order the class declares them: options_ and dataFolder_ must stay
// ahead of picturesFolder_, which reads both, and dataFolder_ ahead of the settings and
// notifications loaded from it.
DesktopHost::DesktopHost(Engine& engine, Options options)
    : engine_(engine),
      options_(std::move(options)),
      dataFolder_(engine.persistentDataPath()),
      picturesFolder_(options_.picturesFolder.empty() ? dataFolder_ / "pictures" : options_.picturesFolder),
      settings_(HostSettings::LoadOrCreate(dataFolder_)),
      notifications_(dataFolder_),
      random_(options_.seed
                  ? options_.seed
                  : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
    AddMethods();
    // Notifications already due at the start are shown now, without waiting for the first frame.
    ShowDueNotifications();
    std::error_code ec;
    // Taken after LoadOrCreate, so a settings file created just now does not count as a change at
    // the first check. The error code keeps a missing file from throwing.
    settingsWritten_ = std::filesystem::last_write_time(dataFolder_ / HostSettings::fileName, ec);
    // The cast gives null when the engine runs on another kind of device, and the step is left
    // out.
    if (auto* device = dynamic_cast<DesktopDevice*>(&engine_.device()))
        device->SetContentServer(ContentAddresses::Current().pictureHost);
    ApplyNetwork();
    // Both functions capture this, so the hook must not outlive the host; the destructor removes
    // it.
    frameHook_ = engine_.AddFrameHook(
        FrameHook::BeforeUpdate, [this] { Tick(); }, [this] { return SecondsToNextTick(); });
}

DesktopHost::~DesktopHost() {
    engine_.RemoveFrameHook(frameHook_);
}

std::optional<HostValue> DesktopHost::Call(const std::string& method, const HostArgs& args) {
    // The fields are built without the outer braces so that an error or a result can still be
    // added. The time is that of the call's start, but the line is written after the method ran,
    // so messages sent by the method stand above it in the log.
    const std::string line =
        fmt::format(R"("time": {}, "direction": "call", "name": {}, "arguments": {})",
                    JsonText::Quote(Stamp(engine_.clock())), JsonText::Quote(method), ArgumentsJson(args));
    // Logs the refusal and throws. The code after each use relies on that: past the first check,
    // `it` points to a real method.
    auto fail = [&](const std::string& reason) {
        AppendLine(logFile, fmt::format("{{{}, \"error\": {}}}", line, JsonText::Quote(reason)));
        throw HostCallError(method + ": " + reason);
    };

    auto it = methods_.find(method);
    if (it == methods_.end()) fail("no such method");
    Signature given;
    for (const auto& arg : args) given.push_back(TypeOf(arg));
    // Number, order and types must match exactly, with no conversion: an Int32 given where Int64
    // is declared is refused.
    if (given != it->second.signature) fail("no method with the arguments " + SignatureText(args));

    std::optional<HostValue> result = it->second.run(args);
    AppendLine(logFile, result ? fmt::format("{{{}, \"result\": {}}}", line, JsonText::Value(*result))
                               : fmt::format("{{{}}}", line));
    return result;
}

void DesktopHost::Add(const std::string& name, Signature signature,
                      std::function<std::optional<HostValue>(const HostArgs&)> run) {
    // A name has one signature; adding it again would replace the earlier method, so overloads are
    // not possible.
    methods_[name] = {std::move(signature), std::move(run)};
}

void DesktopHost::AddPage(const std::string& name, Signature signature, std::string url) {
    // The address is moved into the function, which keeps it as long as the table does. The game's
    // arguments, where the signature has one, do not change the page.
    Add(name, std::move(signature),
        [this, url = std::move(url)](const HostArgs&) -> std::optional<HostValue> {
            engine_.device().OpenURL(url);
            return std::nullopt;
        });
}

void DesktopHost::AddMethods() {
    // Wraps an action without a result into the form the table needs. The empty optional makes
    // Call log the line without a "result" field.
    auto none = [](auto action) {
        return [action](const HostArgs& args) -> std::optional<HostValue> {
            action(args);
            return std::nullopt;
        };
    };
    // Relies on Call having compared the signature first; with a missing argument the index would
    // be out of range. The reference is good only while the call's arguments live.
    auto text = [](const HostArgs& args, size_t i) -> const std::string& {
        return std::get<std::string>(args[i]);
    };
    const std::string home = kPagesHome;

    Add("FrontHasStarted", {}, none([this](const HostArgs&) { FrontHasStarted(); }));
    Add("StopFakeFlash", {}, none([this](const HostArgs&) { startOverlayShown_ = false; }));
    Add("SoundEnabled", {T::Text}, none([this](const HostArgs&) { playerSoundOn_ = true; }));
    Add("SoundDisabled", {T::Text}, none([this](const HostArgs&) { playerSoundOn_ = false; }));

    AddPage("MoreApps", {}, home + "more-apps");
    AddPage("PrivacyPolicy", {}, home + "privacy");
    AddPage("FAQ", {}, home + "faq");
    AddPage("Credits", {}, home + "credits");
    AddPage("RateApp", {}, home + "rate");
    AddPage("VisitCompanyPage", {T::Text}, home + "company");
    AddPage("VisitGamePage", {T::Text}, home + "game");
    AddPage("CallSubscribeYoutube", {T::Text}, home + "youtube");
    AddPage("CallFollowOnTwitter", {T::Text}, home + "twitter");
    AddPage("CallSubscribeViber", {T::Text}, home + "viber");
    AddPage("CallFollowVK", {T::Text}, home + "vk");
    AddPage("CallFollowLine", {T::Text}, home + "line");
    AddPage("CallFollowInstagram", {T::Text}, home + "instagram");
    AddPage("CallFollowTelegram", {T::Text}, home + "telegram");

    Add("GoToWifiSettings", {},
        none([this](const HostArgs&) { Toast("Open your network settings to connect."); }));
    Add("ToastMessage", {T::Text}, none([this, text](const HostArgs& a) { Toast(text(a, 0)); }));
    Add("AskUserForReview", {T::Text},
        none([this](const HostArgs&) { Toast("Enjoying the game? Rate it!"); }));
    // True only for the host's own interstitial: neither a video nor the game's native view
    // counts.
    Add("WasChartBoostActive", {}, [this](const HostArgs&) -> std::optional<HostValue> {
        return fullScreenAd_ && fullScreenAd_->kind == Overlay::Kind::Interstitial;
    });
    Add("CheckIfAppIsInstaled", {T::Text}, [this, text](const HostArgs& a) -> std::optional<HostValue> {
        const auto& apps = settings_.installedApps;
        return std::find(apps.begin(), apps.end(), text(a, 0)) != apps.end();
    });

    // The function keeps only the pointer to the name, which is enough because string literals
    // live as long as the program.
    for (const char* share : {"ShareDiploma", "ShareFunFactScreen", "ShareImageForAskFriend"})
        Add(share, {T::Text, T::Text, T::Text},
            none([this, text, share](const HostArgs& a) { CopyPicture(text(a, 0), share); }));
    Add("SaveDiploma", {T::Text},
        none([this, text](const HostArgs& a) { CopyPicture(text(a, 0), "SaveDiploma"); }));
    // The toast stands for the sharing itself, and the answer is sent at once, before the call
    // returns.
    Add("ShareOnFacebook", {T::Text}, none([this](const HostArgs&) {
            Toast("Shared on Facebook");
            Answer("ShopFacebookOfferFinished");
        }));
    Add("ShareOnTwitter", {T::Text}, none([this](const HostArgs&) {
            Toast("Shared on Twitter");
            Answer("ShopTwitterOfferFinished");
        }));
    Add("ShareOnInstagram", {T::Text}, none([this](const HostArgs&) { Toast("Shared on Instagram"); }));
    Add("DefaultShare", {T::Text}, none([this](const HostArgs&) {
            Toast("Shared");
            Answer("ShopDeafultOfferFinished");
        }));
    Add("CallGoogleInvite", {T::Text}, none([this](const HostArgs&) {
            Toast("Invitation sent");
            Answer("FriendOnGoogleInvited");
        }));

    // The arguments are an identifier, the text and a delay in seconds: 3600 makes it due one hour
    // from now on the engine's clock. UnSqueduleNotif cancels by the same identifier.
    Add("SqueduleNotif", {T::Int32, T::Text, T::Int32}, none([this, text](const HostArgs& a) {
            notifications_.Schedule(std::get<int32_t>(a[0]), text(a, 1),
                                    engine_.clock().Now() + std::chrono::seconds(std::get<int32_t>(a[2])));
        }));
    Add("UnSqueduleNotif", {T::Int32},
        none([this](const HostArgs& a) { notifications_.Cancel(std::get<int32_t>(a[0])); }));

    Add("LogEventUsingFlurry", {T::Text},
        none([this, text](const HostArgs& a) { LogAnalytics("flurry", text(a, 0)); }));
    Add("LogEventUsingFirebase", {T::Text},
        none([this, text](const HostArgs& a) { LogAnalytics("firebase", text(a, 0)); }));
    Add("LogEventToFirebaseWithParam", {T::Text}, none([this, text](const HostArgs& a) {
            LogAnalytics("firebase", "answered_questions", text(a, 0));
        }));
    Add("LogEventForFirebaseRVTest", {T::Int32}, none([this](const HostArgs& a) {
            LogAnalytics("firebase", "question_finished", std::to_string(std::get<int32_t>(a[0])));
        }));

    Add("ShowInterstitial", {T::Text},
        none([this, text](const HostArgs& a) { ShowInterstitial(text(a, 0)); }));
    Add("PlayVideoAds", {T::Text}, none([this, text](const HostArgs& a) { PlayVideo(text(a, 0)); }));
    // The answer is a message with "true" or "false", not a return value.
    Add("CheckVideoAds", {}, none([this](const HostArgs&) {
            Answer("VideoAdsChecked", settings_.videosAvailable ? "true" : "false");
        }));

    Add("ReturnNativeInterstitialID", {}, [](const HostArgs&) -> std::optional<HostValue> {
        return std::string("desktop-native-interstitial");
    });
    Add("ReturnAdmobAppID", {},
        [](const HostArgs&) -> std::optional<HostValue> { return std::string("desktop-app"); });
    // The game says "not ready" when it could not show its view, and on closing it.
    Add("NativeFullScreenLoaded", {T::Bool}, none([this](const HostArgs& a) {
            nativeAdLoaded_ = std::get<bool>(a[0]);
            // The call does nothing unless a native interstitial is showing, so a plain "not
            // ready" sends the game no closing messages.
            if (!nativeAdLoaded_) EndNativeInterstitial();
        }));
    Add("NativeInterstitialClosed", {}, none([this](const HostArgs&) { EndNativeInterstitial(); }));
    // These notices need no action, but they must be in the table: Call throws for a name it does
    // not find.
    for (const char* notice : {"NativeInterstitialClicked", "FacebookNativeClicked"})
        Add(notice, {}, none([](const HostArgs&) {}));
    for (const char* notice : {"ActivateNativeAdMob", "ActivateNativeAdMobExpress"})
        Add(notice, {T::Bool}, none([](const HostArgs&) {}));
    Add("AddRevenueFromAds", {T::Int64},
        none([this](const HostArgs& a) { adRevenue_ += std::get<int64_t>(a[0]); }));
}

// The line is written before the message goes out, so the log keeps its order even when handling
// the message leads to further calls. A message without text carries an empty one.
void DesktopHost::Answer(const std::string& name, const std::string& text) {
    AppendLine(
        logFile,
        fmt::format(R"({{"time": {}, "direction": "message", "name": {}, "arguments": [{}]}})",
                    JsonText::Quote(Stamp(engine_.clock())), JsonText::Quote(name), JsonText::Quote(text)));
    SendMessage(name, text);
}

std::string DesktopHost::StartLanguage() const {
    // The start option wins over the settings, and the device's language is asked for only when
    // both are empty.
    std::string language = !options_.language.empty()    ? options_.language
                           : !settings_.language.empty() ? settings_.language
                                                         : engine_.device().systemLanguage();
    // The known names are in capitals, so "French" and "french" both match FRENCH. An unknown one
    // such as "Dutch" falls through to English.
    language = Upper(language);
    if (std::find(kLanguages.begin(), kLanguages.end(), language) != kLanguages.end()) return language;
    spdlog::info("no game language for \"{}\"; starting in English", language);
    return "ENGLISH";
}

void DesktopHost::FrontHasStarted() {
    // The remote values first, so that they are in place when play starts.
    Answer("SetInitialNumOfLives", std::to_string(settings_.initialLives));
    Answer("SetInitialNumOfHints", std::to_string(settings_.initialHints));
    Answer("SetBreakQuestionNumber", std::to_string(settings_.breakQuestionNumber));
    Answer("SetTimeBetweenAds", std::to_string(settings_.timeBetweenAds));
    Answer("SetQuestionNumberForShowingAd", std::to_string(settings_.questionNumberForShowingAd));
    Answer("SetTimeBetweenAdsAfterBreakQuestion", std::to_string(settings_.timeBetweenAdsAfterBreakQuestion));
    Answer("SetQuestionNumberForShowingAdAfterBreakQuestion",
           std::to_string(settings_.questionNumberForShowingAdAfterBreakQuestion));
    Answer("SetInitalLanguage", StartLanguage());
}

// A request ends in one of three ways: the game's native view, the host's own timed overlay, or
// InterstitialNoFill. The first two send InterstitialOpened "true" now and "false" when they end.
void DesktopHost::ShowInterstitial(const std::string& location) {
    // The game's native view stands in for the host's own ad when the settings prefer it and one
    // is ready; not at the entry point, where the loading screen waits for the host's own.
    static const std::string entry =
        InterstitialController::HostText(InterstitialController::InterstitialLocationType::ENTRY_CONTINUE);
    if (settings_.preferNativeInterstitials && nativeAdLoaded_ && !fullScreenAd_ &&
        !nativeInterstitialShown_ && location != entry) {
        // Set before the messages, so that a "not ready" from the game while it handles them finds
        // the interstitial shown and ends it.
        nativeInterstitialShown_ = true;
        Answer("InterstitialOpened", "true");
        if (onAd) onAd({AdSeen::Kind::Interstitial, location, false});
        Answer("ShowNativeAdInFront");
        return;
    }
    // Draws from 0 up to but not including 1, so a rate of 0 never fills, and at 0.25 a draw of
    // 0.2 fills while 0.3 does not. With an ad already up no number is drawn, and a seeded
    // sequence does not move on.
    const bool fill = !fullScreenAd_ &&
                      std::uniform_real_distribution<double>(0, 1)(random_) < settings_.interstitialFillRate;
    if (!fill) {
        Answer("InterstitialNoFill");
        return;
    }
    // Stored before the answer, so that WasChartBoostActive is already true if the game asks while
    // handling it.
    fullScreenAd_ = Overlay{Overlay::Kind::Interstitial, location, interstitialSeconds};
    Answer("InterstitialOpened", "true");
    if (onAd) onAd({AdSeen::Kind::Interstitial, location, false});
}

// A video that cannot start is answered as not finished, without the messages for start and close.
// onAd hears of a video in EndFullScreenAd, when it is known whether it was watched.
void DesktopHost::PlayVideo(const std::string& location) {
    if (!settings_.videosAvailable || fullScreenAd_) {
        Answer("VideoAdFinished", "false");
        return;
    }
    fullScreenAd_ = Overlay{Overlay::Kind::RewardedVideo, location, videoSeconds};
    Answer("VideoPlayBackStared");
}

void DesktopHost::ShowNativeAd() {
    Answer("ShowNativeAdInFront");
}

// The game can report the end by NativeInterstitialClosed, by "not ready" or by both. The flag
// lets the closing messages out once for each interstitial shown.
void DesktopHost::EndNativeInterstitial() {
    if (!nativeInterstitialShown_) return;
    nativeInterstitialShown_ = false;
    Answer("InterstitialOpened", "false");
    Answer("SetTimeWhenLastAdIsClosed");
}

void DesktopHost::CloseFullScreenAd() {
    // EndFullScreenAd needs an ad to be there, so a close without one stops here.
    if (fullScreenAd_) EndFullScreenAd(false);
}

// Must be called only while fullScreenAd_ holds an ad. `completed` matters for videos alone; an
// interstitial ends the same way whether it ran out or was closed.
void DesktopHost::EndFullScreenAd(bool completed) {
    // The ad is copied and the slot emptied before any message goes out, so a new ad asked for in
    // response finds the slot free and is not wiped afterwards.
    const Overlay ad = *fullScreenAd_;
    fullScreenAd_.reset();
    if (ad.kind == Overlay::Kind::Interstitial) {
        // The same two messages as in EndNativeInterstitial, so the game sees one kind of ending
        // for both.
        Answer("InterstitialOpened", "false");
        Answer("SetTimeWhenLastAdIsClosed");
    } else {
        Answer("VideoAdFinished", completed ? "true" : "false");
        Answer("VideoPlayBackClosed");
        if (onAd) onAd({AdSeen::Kind::RewardedVideo, ad.text, completed});
    }
}

void DesktopHost::Tick() {
    // Unscaled time keeps ads and notices running out while the game's own time is slowed or
    // stopped.
    const double dt = engine_.time().unscaledDeltaTime();
    // The countdown happens inside the condition, and only when there is an ad. With frames of 0.5
    // s, a 4 s interstitial ends on the eighth. Running out counts as completed, unlike
    // CloseFullScreenAd.
    if (fullScreenAd_ && (fullScreenAd_->secondsLeft -= dt) <= 0) EndFullScreenAd(true);
    for (auto& notice : notices_) notice.secondsLeft -= dt;
    std::erase_if(notices_, [](const Overlay& o) { return o.secondsLeft <= 0; });
    // Comes after the countdown, so a notification shown in this frame keeps its full time.
    if (!notifications_.pending().empty()) ShowDueNotifications();
    if ((settingsCheckIn_ -= dt) <= 0) {
        // Starts a full interval again instead of adding to the rest, so one long frame leads to
        // one check, not several in a row.
        settingsCheckIn_ = settingsCheckSeconds;
        ReadChangedSettings();
    }
}

// The smallest remaining time wins: with 0.7 s to the settings check, 3 s of an ad and 0.4 s of a
// toast it is 0.4. The settings check keeps it at one second or less.
double DesktopHost::SecondsToNextTick() const {
    double next = settingsCheckIn_;
    if (fullScreenAd_) next = std::min(next, fullScreenAd_->secondsLeft);
    for (const auto& notice : notices_) next = std::min(next, notice.secondsLeft);
    for (const auto& notification : notifications_.pending())
        next =
            std::min(next, std::chrono::duration<double>(notification.due - engine_.clock().Now()).count());
    // A notification that is already overdue gives a negative time, which becomes "at once".
    return std::max(0.0, next);
}

void DesktopHost::ReadChangedSettings() {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(dataFolder_ / HostSettings::fileName, ec);
    // Any difference counts, not just a later time, so putting an older copy of the file in place
    // is noticed too.
    if (written == settingsWritten_) return;
    // Noted before the file is read, so an edit that lands during the reading shows as a new time
    // at the next check.
    settingsWritten_ = written;
    // Copied because the next line overwrites the settings; the toast appears only when the
    // network itself changed.
    const std::string network = settings_.network;
    settings_ = HostSettings::LoadOrCreate(dataFolder_);
    ApplyNetwork();
    if (settings_.network != network) Toast("Network: " + settings_.network);
}

void DesktopHost::ApplyNetwork() {
    if (auto* device = dynamic_cast<DesktopDevice*>(&engine_.device()))
        device->ForceReachability(settings_.ForcedReachability());
}

void DesktopHost::Toast(std::string text) {
    // Added at the end, which keeps the list oldest first.
    notices_.push_back({Overlay::Kind::Toast, std::move(text), toastSeconds});
}

void DesktopHost::ShowDueNotifications() {
    for (auto& due : notifications_.TakeDue(engine_.clock().Now())) {
        // The text is copied for the notice first, because the next line moves the whole
        // notification away.
        notices_.push_back({Overlay::Kind::Notification, due.text, notificationSeconds});
        shownNotifications_.push_back(std::move(due));
    }
}

// `why` names the call for the warning in the log. The player learns of success or failure by a
// toast; the game gets no error.
void DesktopHost::CopyPicture(const std::string& imagePath, const std::string& why) {
    if (!options_.keepPictures) {
        Toast("Picture shared");
        return;
    }
    const std::filesystem::path source(imagePath);
    const std::string stamp =
        fmt::format("{:%Y%m%d-%H%M%S}", std::chrono::floor<std::chrono::seconds>(engine_.clock().Now()));
    std::error_code ec;
    // The result is not looked at here: when the folder cannot be made, the copy below fails and
    // reports it.
    std::filesystem::create_directories(picturesFolder_, ec);
    // Pictures of one second are told apart by a number; none replaces another.
    std::filesystem::path target;
    // A picture diploma.png saved at 10:20:30 gets a name ending in -102030.png, a second one in
    // that second -102030-2.png, and so on.
    for (int copy = 1; copy <= maxPicturesASecond; ++copy) {
        const std::string number = copy == 1 ? "" : "-" + std::to_string(copy);
        target =
            picturesFolder_ / (source.stem().string() + "-" + stamp + number + source.extension().string());
        ec.clear();
        // Without an overwrite option the copy fails on an existing target, so testing the name
        // and taking it are one step.
        if (std::filesystem::copy_file(source, target, std::filesystem::copy_options::none, ec)) break;
        // Only a taken name is worth another number; a full disk or a missing source would fail
        // again each time.
        if (ec != std::errc::file_exists) break;
    }
    // Also reached with file_exists still set when all the numbers are taken.
    if (ec) {
        spdlog::warn("{}: could not copy {} to {}: {}", why, imagePath, target.string(), ec.message());
        Toast("The picture could not be saved");
        return;
    }
    Toast("Picture saved to " + target.string());
}

void DesktopHost::LogAnalytics(const std::string& channel, const std::string& name,
                               const std::string& param) {
    // The closing brace is left off until the end so that "param" can follow; an empty parameter
    // leaves the field out.
    std::string line =
        fmt::format(R"({{"time": {}, "channel": {}, "name": {})", JsonText::Quote(Stamp(engine_.clock())),
                    JsonText::Quote(channel), JsonText::Quote(name));
    if (!param.empty()) line += fmt::format(R"(, "param": {})", JsonText::Quote(param));
    AppendLine(analyticsFile, line + "}");
}

// The file is opened and closed for each line, so earlier lines are on file if the game ends
// abruptly. A file that cannot be opened gives a warning and the game goes on.
void DesktopHost::AppendLine(const char* file, const std::string& json) const {
    std::ofstream out(dataFolder_ / file, std::ios::app);
    out << json << '\n';
    if (!out) spdlog::warn("could not write to {}", (dataFolder_ / file).string());
}

}  // namespace engine
