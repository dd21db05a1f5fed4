// The host's messages: one table from message name to handler.
#include <spdlog/spdlog.h>

#include <map>
#include <optional>

#include "foundation/CommunicationController.h"
#include "foundation/EventLogger.h"
#include "foundation/NumberText.h"

namespace {

using Handler = void (*)(CommunicationController&, const std::string& text);

const std::map<std::string, Handler, std::less<>>& MessageTable() {
    using C = CommunicationController;
    static const std::map<std::string, Handler, std::less<>> table = {
        {"SetInitalLanguage", [](C& c, const std::string& t) { c.SetInitalLanguage(t); }},
        {"SetInitialNumOfLives", [](C& c, const std::string& t) { c.SetInitialNumOfLives(t); }},
        {"SetInitialNumOfHints", [](C& c, const std::string& t) { c.SetInitialNumOfHints(t); }},
        {"SetBreakQuestionNumber", [](C& c, const std::string& t) { c.SetBreakQuestionNumber(t); }},
        {"SetTimeBetweenAds", [](C& c, const std::string& t) { c.SetTimeBetweenAds(t); }},
        {"SetQuestionNumberForShowingAd", [](C& c, const std::string& t) { c.SetQuestionNumberForShowingAd(t); }},
        {"SetTimeBetweenAdsAfterBreakQuestion",
         [](C& c, const std::string& t) { c.SetTimeBetweenAdsAfterBreakQuestion(t); }},
        {"SetQuestionNumberForShowingAdAfterBreakQuestion",
         [](C& c, const std::string& t) { c.SetQuestionNumberForShowingAdAfterBreakQuestion(t); }},
        {"PutUserInHintTestGroup", [](C& c, const std::string& t) { c.PutUserInHintTestGroup(t); }},
        {"PutUserInControllGroup", [](C& c, const std::string& t) { c.PutUserInControllGroup(t); }},
        {"RateWithAppleSystem", [](C& c, const std::string&) { c.RateWithAppleSystem(); }},
        {"ShowCustomRateDialog", [](C& c, const std::string& t) { c.ShowCustomRateDialog(t); }},
        {"InterstitialOpened", [](C& c, const std::string& t) { c.InterstitialOpened(t); }},
        {"SetTimeWhenLastAdIsClosed", [](C& c, const std::string& t) { c.SetTimeWhenLastAdIsClosed(t); }},
        {"InterstitialNoFill", [](C& c, const std::string&) { c.InterstitialNoFill(); }},
        {"VideoAdsChecked", [](C& c, const std::string& t) { c.VideoAdsChecked(t); }},
        {"VideoPlayBackStared", [](C& c, const std::string& t) { c.VideoPlayBackStared(t); }},
        {"VideoPlayBackClosed", [](C& c, const std::string& t) { c.VideoPlayBackClosed(t); }},
        {"VideoAdFinished", [](C& c, const std::string& t) { c.VideoAdFinished(t); }},
        {"ShowNativeAdInFront", [](C& c, const std::string& t) { c.ShowNativeAdInFront(t); }},
        {"SetNativeAdTitle", [](C& c, const std::string& t) { c.SetNativeAdTitle(t); }},
        {"SetNativeAdCallToActionTitle", [](C& c, const std::string& t) { c.SetNativeAdCallToActionTitle(t); }},
        {"SetNativeAdSocialContext", [](C& c, const std::string& t) { c.SetNativeAdSocialContext(t); }},
        {"CloseNativeAdInFront", [](C& c, const std::string& t) { c.CloseNativeAdInFront(t); }},
        {"FriendOnGoogleInvited", [](C& c, const std::string& t) { c.FriendOnGoogleInvited(t); }},
        {"ShopFacebookOfferFinished", [](C& c, const std::string& t) { c.ShopFacebookOfferFinished(t); }},
        {"ShopTwitterOfferFinished", [](C& c, const std::string& t) { c.ShopTwitterOfferFinished(t); }},
        {"ShopDeafultOfferFinished", [](C& c, const std::string& t) { c.ShopDeafultOfferFinished(t); }},
        {"GrantChurnGift", [](C& c, const std::string& t) { c.GrantChurnGift(t); }},
    };
    return table;
}

// Calls a link of the bridge, or logs that the part it leads to is not there.
template <class Link, class... Args>
void Reach(const Link& link, const char* message, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
    else spdlog::warn("{}: the part that handles it is not there; dropped", message);
}

// A failed reading sets 0, logged; the message goes on.
int32_t ReadLenient(const std::string& text, const char* message) {
    if (auto value = NumberText::ParseInt32(text)) return *value;
    spdlog::warn("{}: \"{}\" is not a number; 0 is used", message, text);
    return 0;
}

// A failed reading stops the message.
std::optional<int32_t> ReadStrict(const std::string& text, const char* message) {
    auto value = NumberText::ParseInt32(text);
    if (!value) spdlog::warn("{}: \"{}\" is not a number; ignored", message, text);
    return value;
}

void LogFlurry(const std::string& eventText) {
    if (EventLogger::eventLogger) EventLogger::eventLogger->LogEvent(EventLogger::EVENT_TYPE::FLURRY_EVENT, eventText);
    else spdlog::warn("no event logger for {}", eventText);
}

}  // namespace

void CommunicationController::ReceiveMessage(const std::string& name, const std::string& text) {
    const auto& table = MessageTable();
    auto it = table.find(name);
    if (it == table.end()) {
        spdlog::warn("unknown host message {}(\"{}\") ignored", name, text);
        return;
    }
    it->second(*this, text);
}

void CommunicationController::SetInitalLanguage(const std::string& language) {
    std::string chosen = language;
    if (links.twoLanguageModel && links.twoLanguageModel()) {
        if (links.defaultLanguage) chosen = links.defaultLanguage();
        else spdlog::warn("SetInitalLanguage: two-language build without a default language");
    }
    Reach(links.setInitialLanguage, "SetInitalLanguage", chosen);
    Reach(links.activateInterfaceTexts, "SetInitalLanguage");
    Reach(links.activateScene, "SetInitalLanguage", MAIN_SCENE_PATH);
}

void CommunicationController::SetInitialNumOfLives(const std::string& number) {
    const int32_t value = ReadLenient(number, "SetInitialNumOfLives");
    Reach(links.setInitialNumberOfLives, "SetInitialNumOfLives", value);
    LogFlurry("pocetni_balans_brojzivota_" + std::to_string(value));
}

void CommunicationController::SetInitialNumOfHints(const std::string& number) {
    const int32_t value = ReadLenient(number, "SetInitialNumOfHints");
    Reach(links.setInitialNumberOfHints, "SetInitialNumOfHints", value);
    LogFlurry("pocetni_balans_brojhintova_" + std::to_string(value));
}

void CommunicationController::SetBreakQuestionNumber(const std::string& number) {
    if (auto value = ReadStrict(number, "SetBreakQuestionNumber")) breakNumber = *value;
}

void CommunicationController::SetTimeBetweenAds(const std::string& number) {
    if (auto value = ReadStrict(number, "SetTimeBetweenAds"))
        Reach(links.setTimeBetweenAdsBeforeBreakQuestion, "SetTimeBetweenAds", *value);
}

void CommunicationController::SetQuestionNumberForShowingAd(const std::string& number) {
    if (auto value = ReadStrict(number, "SetQuestionNumberForShowingAd"))
        Reach(links.setQuestionNumberBeforeBreakQuestion, "SetQuestionNumberForShowingAd", *value);
}

void CommunicationController::SetTimeBetweenAdsAfterBreakQuestion(const std::string& number) {
    if (auto value = ReadStrict(number, "SetTimeBetweenAdsAfterBreakQuestion"))
        Reach(links.setTimeBetweenAdsAfterBreakQuestion, "SetTimeBetweenAdsAfterBreakQuestion", *value);
}

void CommunicationController::SetQuestionNumberForShowingAdAfterBreakQuestion(const std::string& number) {
    if (auto value = ReadStrict(number, "SetQuestionNumberForShowingAdAfterBreakQuestion"))
        Reach(links.setQuestionNumberAfterBreakQuestion, "SetQuestionNumberForShowingAdAfterBreakQuestion", *value);
}

void CommunicationController::PutUserInHintTestGroup(const std::string&) {
    SetFirebaseHintTestGroup(FIREBASE_HINT_TEST::HINT_TEST_GROUP);
}

void CommunicationController::PutUserInControllGroup(const std::string&) {
    SetFirebaseHintTestGroup(FIREBASE_HINT_TEST::CONTROL_GROUP);
}

void CommunicationController::RateWithAppleSystem() { AppleSystemRate = true; }

void CommunicationController::ShowCustomRateDialog(const std::string&) {
    Reach(links.showRateDialog, "ShowCustomRateDialog");
}

void CommunicationController::InterstitialOpened(const std::string& opened) {
    if (opened == "true") {
        EnableSound(false);
        Reach(links.interstitialOpened, "InterstitialOpened");
    } else {
        EnableSound(true);
        Reach(links.interstitialClosed, "InterstitialOpened");
    }
}

void CommunicationController::SetTimeWhenLastAdIsClosed(const std::string&) {
    Reach(links.setTimeWhenLastAdIsClosed, "SetTimeWhenLastAdIsClosed");
}

void CommunicationController::InterstitialNoFill() {
    EnableSound(true);
    Reach(links.interstitialNoFill, "InterstitialNoFill");
}

void CommunicationController::VideoAdsChecked(const std::string& ready) {
    Reach(links.setVideoAdsAreReady, "VideoAdsChecked", ready == "true");
}

void CommunicationController::VideoPlayBackStared(const std::string&) {
    EnableSound(false);
    if (links.lastVideoIsHintVideo && links.lastVideoIsHintVideo())
        Reach(links.pauseActiveQuestion, "VideoPlayBackStared");
}

void CommunicationController::VideoPlayBackClosed(const std::string&) { EnableSound(true); }

void CommunicationController::VideoAdFinished(const std::string& watched) {
    if (watched == "true") {
        videoWatched = true;
        Reach(links.videoAdFinished, "VideoAdFinished", true);
    } else {
        Reach(links.videoAdFinished, "VideoAdFinished", false);
    }
}

void CommunicationController::ShowNativeAdInFront(const std::string&) {
    Reach(links.showNativeInterstitial, "ShowNativeAdInFront");
}

void CommunicationController::SetNativeAdTitle(const std::string& title) {
    Reach(links.setNativeAdTitle, "SetNativeAdTitle", title);
}

void CommunicationController::SetNativeAdCallToActionTitle(const std::string& title) {
    Reach(links.setNativeAdCallToActionTitle, "SetNativeAdCallToActionTitle", title);
}

void CommunicationController::SetNativeAdSocialContext(const std::string& text) {
    Reach(links.setNativeAdSocialContext, "SetNativeAdSocialContext", text);
}

void CommunicationController::CloseNativeAdInFront(const std::string&) {
    Reach(links.activeNativeAd, "CloseNativeAdInFront", false);
}

void CommunicationController::FriendOnGoogleInvited(const std::string&) {
    Reach(links.friendOnGoogleInvited, "FriendOnGoogleInvited");
}

void CommunicationController::ShopFacebookOfferFinished(const std::string&) {
    Reach(links.shareOnFacebookFinished, "ShopFacebookOfferFinished");
}

void CommunicationController::ShopTwitterOfferFinished(const std::string&) {
    Reach(links.shareOnTwitterFinished, "ShopTwitterOfferFinished");
}

void CommunicationController::ShopDeafultOfferFinished(const std::string&) {
    Reach(links.shareDefaultFinished, "ShopDeafultOfferFinished");
}

void CommunicationController::GrantChurnGift(const std::string&) { Reach(links.grantChurnGift, "GrantChurnGift"); }
