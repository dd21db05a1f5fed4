// The host operations: each forwards one named call, with its arguments in order.
#include <spdlog/spdlog.h>

#include <stdexcept>
#include <utility>

#include "foundation/CommunicationController.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Engine.h"
#include "platform/host/HostActivity.h"
#include "platform/host/HostCallError.h"
#include "platform/store/Store.h"

using engine::HostArgs;
using engine::HostValue;

// The current activity is looked up on each call instead of being kept, so a call made after the
// activity changes goes to the new one. Without an activity this throws, which keeps that case
// apart from an empty result, the host's own answer.
std::optional<HostValue> CommunicationController::CallHost(const std::string& method, const HostArgs& args) {
    engine::HostActivity* host = engine::HostActivity::Current();
    if (!host) throw engine::HostCallError("no host activity for " + method);
    return host->Call(method, args);
}

// Insists on an answer of the right type: an empty result and a value of another type both throw,
// so a caller never mistakes a missing answer for false.
bool CommunicationController::CallHostForBool(const std::string& method, const HostArgs& args) {
    auto result = CallHost(method, args);
    // The emptiness test has to come first, because dereferencing an empty optional is undefined.
    if (!result || !std::holds_alternative<bool>(*result))
        throw engine::HostCallError(method + " did not return a bool");
    return std::get<bool>(*result);
}

// The text counterpart of CallHostForBool: an empty text is a valid answer and is returned, while
// no answer or another type throws.
std::string CommunicationController::CallHostForText(const std::string& method, const HostArgs& args) {
    auto result = CallHost(method, args);
    if (!result || !std::holds_alternative<std::string>(*result))
        throw engine::HostCallError(method + " did not return a text");
    return std::get<std::string>(*result);
}

// Hands the call to the store's AfterSave instead of making it here, so the caller gets no result
// and no host error. The lambda owns its copy of the name and the moved arguments, since the
// caller's may be gone when it runs. It does not capture this, so CallHost must stay static.
void CommunicationController::Report(const std::string& method, HostArgs args) {
    engine::Engine::Get().store().AfterSave([method, args = std::move(args)] {
        // The callback runs outside the operation that queued it, so a HostCallError is logged
        // here. Exceptions of other types still pass through.
        try {
            CallHost(method, args);
        } catch (const engine::HostCallError& error) {
            spdlog::error("{} not sent: {}", method, error.what());
        }
    });
}

// The text is fetched anew for each share. As it is built while the argument list is being made,
// an unset link throws before the host is called, and as a logic_error, which code catching only
// HostCallError does not stop.
std::string CommunicationController::ShareText() {
    if (!links.returnLocalizedText) throw std::logic_error("no interface texts for the share text");
    return links.returnLocalizedText(InterfaceText::ShareText, true);
}

void CommunicationController::FrontHasStarted() {
    // Here and in the other void operations that use CallHost directly, the host's result is
    // dropped, but a HostCallError still reaches the caller.
    CallHost("FrontHasStarted");
}

void CommunicationController::SoundEnabled() {
    // The list holds one text argument, unlike the empty list of MoreApps; removing it would
    // change the number of arguments the host receives.
    CallHost("SoundEnabled", {std::string()});
}
void CommunicationController::SoundDisabled() {
    CallHost("SoundDisabled", {std::string()});
}
void CommunicationController::MoreApps() {
    CallHost("MoreApps");
}
void CommunicationController::PrivacyPolicy() {
    CallHost("PrivacyPolicy");
}
void CommunicationController::FAQ() {
    CallHost("FAQ");
}
void CommunicationController::Credits() {
    CallHost("Credits");
}
void CommunicationController::GoToWifiSettings() {
    CallHost("GoToWifiSettings");
}
void CommunicationController::ToastMessage(const std::string& message) {
    CallHost("ToastMessage", {message});
}
void CommunicationController::RateApp() {
    CallHost("RateApp");
}
void CommunicationController::AskUserForReview(const std::string& arg) {
    CallHost("AskUserForReview", {arg});
}

// The system rating dialog does not exist on this platform.
void CommunicationController::OpenAppleSystemRateDialog() {}

bool CommunicationController::WasChartBoostActive() {
    return CallHostForBool("WasChartBoostActive");
}

bool CommunicationController::CheckIfAppIsInstaled(const std::string& packageName) {
    // Kept in a local so that the answer can be logged before it is returned; if the host gives no
    // bool, the throw skips the log line.
    const bool installed = CallHostForBool("CheckIfAppIsInstaled", {packageName});
    spdlog::debug("app {} installed: {}", packageName, installed);
    return installed;
}

void CommunicationController::ShareDiploma(const std::string& imagePath, const std::string& packageName) {
    // Arguments are matched by position: image path, package name, then the share text. The first
    // two are both strings, so swapping them would still compile.
    CallHost("ShareDiploma", {imagePath, packageName, ShareText()});
}

void CommunicationController::SaveDiploma(const std::string& imagePath) {
    CallHost("SaveDiploma", {imagePath});
}

void CommunicationController::ShareFunFactScreen(const std::string& imagePath,
                                                 const std::string& packageName) {
    CallHost("ShareFunFactScreen", {imagePath, packageName, ShareText()});
}

void CommunicationController::ShareImageForAskFriend(const std::string& imagePath,
                                                     const std::string& packageName) {
    CallHost("ShareImageForAskFriend", {imagePath, packageName, ShareText()});
}

void CommunicationController::ShareOnFacebook() {
    CallHost("ShareOnFacebook", {ShareText()});
}
void CommunicationController::ShareOnTwitter() {
    CallHost("ShareOnTwitter", {ShareText()});
}
void CommunicationController::ShareOnInstagram() {
    CallHost("ShareOnInstagram", {ShareText()});
}
void CommunicationController::DefaultShare() {
    CallHost("DefaultShare", {ShareText()});
}

void CommunicationController::InviteFriendsOnGoogle() {
    // The name sent differs from the method's name, as in several operations below. The string is
    // what the host is asked for, so renaming the method must leave it alone.
    CallHost("CallGoogleInvite", {std::string()});
}
void CommunicationController::VisitCompanyPage() {
    CallHost("VisitCompanyPage", {std::string()});
}
void CommunicationController::VisitGamePage() {
    CallHost("VisitGamePage", {std::string()});
}
void CommunicationController::SubscribeOnYT() {
    CallHost("CallSubscribeYoutube", {std::string()});
}
void CommunicationController::FollowOnTwitter() {
    CallHost("CallFollowOnTwitter", {std::string()});
}
void CommunicationController::FollowOnViber() {
    CallHost("CallSubscribeViber", {std::string()});
}
void CommunicationController::FollowOnVk() {
    CallHost("CallFollowVK", {std::string()});
}
void CommunicationController::FollowOnLine() {
    CallHost("CallFollowLine", {std::string()});
}
void CommunicationController::FollowOnInstagram() {
    CallHost("CallFollowInstagram", {std::string()});
}
void CommunicationController::FollowOnTelegram() {
    CallHost("CallFollowTelegram", {std::string()});
}

void CommunicationController::SqueduleNotif(int32_t notifID, const std::string& notifText, int32_t seconds) {
    // The text stands between the two numbers, and both numbers are int32_t, so swapping them
    // would go unnoticed: id 7 with a delay of 60 is sent as 7, text, 60.
    CallHost("SqueduleNotif", {notifID, notifText, seconds});
}

void CommunicationController::UnSqueduleNotif(int32_t notifID) {
    // Only the id is sent, so the caller must pass the same number it gave to SqueduleNotif.
    CallHost("UnSqueduleNotif", {notifID});
}

// Notifications need no permission request on this platform.
void CommunicationController::RegisterForLocalNotifications() {}

void CommunicationController::LogEventUsingFlurry(const std::string& eventText) {
    // The event methods go through Report, so a missing host costs a log line and not an exception
    // in the game code that logs the event.
    Report("LogEventUsingFlurry", {eventText});
}

void CommunicationController::LogEventUsingFirebase(const std::string& eventText) {
    Report("LogEventUsingFirebase", {eventText});
}

void CommunicationController::LogEventToFirebaseWithParam(const std::string& eventText) {
    Report("LogEventToFirebaseWithParam", {eventText});
}

void CommunicationController::LogEventUsingFirebaseForTest(int32_t eventText) {
    // The argument goes out as a number, not as text, and under a host name unlike the method's.
    Report("LogEventForFirebaseRVTest", {eventText});
}

void CommunicationController::ShowInterstitial(const std::string& interstitialLocation) {
    CallHost("ShowInterstitial", {interstitialLocation});
}

void CommunicationController::PlayVideoAds(const std::string& videoLocation) {
    CallHost("PlayVideoAds", {videoLocation});
}

void CommunicationController::CheckVideoAds() {
    // Any direct result is dropped; readiness is set by the handler of the VideoAdsChecked
    // message.
    CallHost("CheckVideoAds");
}

std::string CommunicationController::ReturnNativeInterstitialID() {
    // There is no fallback id: without a text from the host this throws.
    return CallHostForText("ReturnNativeInterstitialID");
}
std::string CommunicationController::ReturnAdmobAppID() {
    return CallHostForText("ReturnAdmobAppID");
}

void CommunicationController::SetNativeAdLoaded(bool loaded) {
    CallHost("NativeFullScreenLoaded", {loaded});
}

// The argument is not passed on.
void CommunicationController::NativeInterstitialAdClosed(const std::string&) {
    CallHost("NativeInterstitialClosed");
}

void CommunicationController::NativeInterstitialClicked() {
    CallHost("NativeInterstitialClicked");
}
void CommunicationController::FacebookNativeClicked() {
    CallHost("FacebookNativeClicked");
}
void CommunicationController::ActivateNativeAdMob(bool activate) {
    CallHost("ActivateNativeAdMob", {activate});
}

void CommunicationController::ActivateNativeAdMobExpress(bool activate) {
    CallHost("ActivateNativeAdMobExpress", {activate});
}

void CommunicationController::SendAdRevenueFromFront(int64_t revenue) {
    // The amount stays 64 bits wide and is passed on unscaled.
    CallHost("AddRevenueFromAds", {revenue});
}
