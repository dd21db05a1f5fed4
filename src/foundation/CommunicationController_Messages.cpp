// The host's messages: one table from message name to handler.
#include <spdlog/spdlog.h>

#include <map>
#include <optional>

#include "foundation/CommunicationController.h"
#include "foundation/EventLogger.h"
#include "foundation/NumberText.h"
#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"

namespace {

using Handler = void (*)(CommunicationController&, const std::string& text);

// The table is built on the first call and shared afterwards. The lambdas capture nothing, which
// is what lets them convert to plain function pointers; the controller therefore comes in as an
// argument.
const std::map<std::string, Handler, std::less<>>& MessageTable() {
    using C = CommunicationController;
    // Keys must match the names the host sends letter for letter, so their spelling cannot be
    // tidied here alone. A new message needs an entry as well as a method, or ReceiveMessage drops
    // it as unknown.
    static const std::map<std::string, Handler, std::less<>> table = {
        {"SetInitalLanguage", [](C& c, const std::string& t) { c.SetInitalLanguage(t); }},
        {"SetInitialNumOfLives", [](C& c, const std::string& t) { c.SetInitialNumOfLives(t); }},
        {"SetInitialNumOfHints", [](C& c, const std::string& t) { c.SetInitialNumOfHints(t); }},
        {"SetBreakQuestionNumber", [](C& c, const std::string& t) { c.SetBreakQuestionNumber(t); }},
        {"SetTimeBetweenAds", [](C& c, const std::string& t) { c.SetTimeBetweenAds(t); }},
        {"SetQuestionNumberForShowingAd",
         [](C& c, const std::string& t) { c.SetQuestionNumberForShowingAd(t); }},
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
        {"SetNativeAdCallToActionTitle",
         [](C& c, const std::string& t) { c.SetNativeAdCallToActionTitle(t); }},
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

// A failed reading sets 0, logged; the message goes on.
int32_t ReadLenient(const std::string& text, const char* message) {
    if (auto value = NumberText::ParseInt32(text)) return *value;
    spdlog::warn("{}: \"{}\" is not a number; 0 is used", message, text);
    return 0;
}

// A starting count of lives or hints: read leniently, and never below none.
int32_t ReadCount(const std::string& text, const char* message) {
    // A failed reading arrives here as 0 and passes the test below, so only one of the two
    // warnings can appear for a message. A text of "-3" is read as -3, warned about and returned
    // as 0.
    const int32_t value = ReadLenient(text, message);
    if (value >= 0) return value;
    spdlog::warn("{}: {} is below 0; 0 is used", message, value);
    return 0;
}

// A failed reading stops the message.
std::optional<int32_t> ReadStrict(const std::string& text, const char* message) {
    // An empty result lets the caller tell a failed reading from a real 0. Negative numbers are
    // returned as they are, unlike in ReadCount.
    auto value = NumberText::ParseInt32(text);
    if (!value) spdlog::warn("{}: \"{}\" is not a number; ignored", message, text);
    return value;
}

// Without a logger the event is dropped with a warning, so a starting balance that was just set
// stays in effect even if it cannot be reported.
void LogFlurry(const std::string& eventText) {
    if (EventLogger::eventLogger)
        EventLogger::eventLogger->LogEvent(EventLogger::EVENT_TYPE::FLURRY_EVENT, eventText);
    else
        spdlog::warn("no event logger for {}", eventText);
}

}  // namespace

// The handler runs before this returns, on the caller's thread, and whatever it throws passes to
// the caller. An unknown name is only logged, so a host that sends more messages than the table
// knows does no harm to the game's state.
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
    // In the two-language case the host's language is replaced by the default one. If that link is
    // unset, the host's choice stands, with a warning. An unset twoLanguageModel link counts as
    // no.
    if (links.twoLanguageModel && links.twoLanguageModel()) {
        if (links.defaultLanguage)
            chosen = links.defaultLanguage();
        else
            spdlog::warn("SetInitalLanguage: two-language build without a default language");
    }
    // The order matters: the language is set first, so that the interface texts and then the main
    // scene are activated with the choice already made.
    Reach("SetInitalLanguage", links.setInitialLanguage, chosen);
    Reach("SetInitalLanguage", links.activateInterfaceTexts);
    Reach("SetInitalLanguage", ShellLinks::links.activateScene, MAIN_SCENE_PATH);
}

void CommunicationController::SetInitialNumOfLives(const std::string& number) {
    // The corrected value is used for both the game and the event: a text of "-3" sets 0 lives and
    // logs the event ending in "_0".
    const int32_t value = ReadCount(number, "SetInitialNumOfLives");
    Reach("SetInitialNumOfLives", links.setInitialNumberOfLives, value);
    LogFlurry("pocetni_balans_brojzivota_" + std::to_string(value));
}

void CommunicationController::SetInitialNumOfHints(const std::string& number) {
    // Handled as for lives, but with its own link and event name: a text of "5" sets 5 hints and
    // logs the event ending in "_5".
    const int32_t value = ReadCount(number, "SetInitialNumOfHints");
    Reach("SetInitialNumOfHints", links.setInitialNumberOfHints, value);
    LogFlurry("pocetni_balans_brojhintova_" + std::to_string(value));
}

void CommunicationController::SetBreakQuestionNumber(const std::string& number) {
    // The field is written only after a successful reading, so an unreadable text leaves the
    // earlier break number in place.
    if (auto value = ReadStrict(number, "SetBreakQuestionNumber")) breakNumber = *value;
}

void CommunicationController::SetTimeBetweenAds(const std::string& number) {
    // An unreadable text never gets to the link, so it does not overwrite the setting with 0,
    // while a sent "0" is passed on. This message feeds the "before break question" link, although
    // its name does not say so.
    if (auto value = ReadStrict(number, "SetTimeBetweenAds"))
        Reach("SetTimeBetweenAds", links.setTimeBetweenAdsBeforeBreakQuestion, *value);
}

void CommunicationController::SetQuestionNumberForShowingAd(const std::string& number) {
    // Also the "before" value of a pair; the handler ending in AfterBreakQuestion sets the other
    // one.
    if (auto value = ReadStrict(number, "SetQuestionNumberForShowingAd"))
        Reach("SetQuestionNumberForShowingAd", links.setQuestionNumberBeforeBreakQuestion, *value);
}

void CommunicationController::SetTimeBetweenAdsAfterBreakQuestion(const std::string& number) {
    // Uses a separate link from SetTimeBetweenAds, so changing one time does not touch the other.
    if (auto value = ReadStrict(number, "SetTimeBetweenAdsAfterBreakQuestion"))
        Reach("SetTimeBetweenAdsAfterBreakQuestion", links.setTimeBetweenAdsAfterBreakQuestion, *value);
}

void CommunicationController::SetQuestionNumberForShowingAdAfterBreakQuestion(const std::string& number) {
    if (auto value = ReadStrict(number, "SetQuestionNumberForShowingAdAfterBreakQuestion"))
        Reach("SetQuestionNumberForShowingAdAfterBreakQuestion", links.setQuestionNumberAfterBreakQuestion,
              *value);
}

void CommunicationController::PutUserInHintTestGroup(const std::string&) {
    // The text is ignored: which of the two group messages arrives decides the group.
    SetFirebaseHintTestGroup(FIREBASE_HINT_TEST::HINT_TEST_GROUP);
}

void CommunicationController::PutUserInControllGroup(const std::string&) {
    SetFirebaseHintTestGroup(FIREBASE_HINT_TEST::CONTROL_GROUP);
}

void CommunicationController::RateWithAppleSystem() {
    // Only sets a flag; no dialog is opened by this message.
    AppleSystemRate = true;
}

void CommunicationController::ShowCustomRateDialog(const std::string&) {
    // The dialog is opened through the shell's links, not through this controller's own.
    Reach("ShowCustomRateDialog", ShellLinks::links.activateDialog, DialogMode::RateDialog);
}

void CommunicationController::InterstitialOpened(const std::string& opened) {
    // Only the exact text "true" means opened. Anything else, such as "True" or an empty text, is
    // taken as closed and turns the sound back on. In both branches the sound is switched before
    // the link is reached.
    if (opened == "true") {
        EnableSound(false);
        Reach("InterstitialOpened", links.interstitialOpened);
    } else {
        EnableSound(true);
        Reach("InterstitialOpened", links.interstitialClosed);
    }
}

void CommunicationController::SetTimeWhenLastAdIsClosed(const std::string&) {
    // No time is read from the text; the message's arrival is the signal, and the link gets no
    // value.
    Reach("SetTimeWhenLastAdIsClosed", links.setTimeWhenLastAdIsClosed);
}

void CommunicationController::InterstitialNoFill() {
    // With no ad to show, the sound is turned on just as after a closed one, so that it does not
    // stay muted.
    EnableSound(true);
    Reach("InterstitialNoFill", links.interstitialNoFill);
}

void CommunicationController::VideoAdsChecked(const std::string& ready) {
    // Anything but the exact text "true" reports the videos as not ready.
    Reach("VideoAdsChecked", links.setVideoAdsAreReady, ready == "true");
}

void CommunicationController::VideoPlayBackStared(const std::string&) {
    EnableSound(false);
    // Only a hint video pauses the question. The link is tested before it is called, and an unset
    // one counts as no, without a log line.
    if (links.lastVideoIsHintVideo && links.lastVideoIsHintVideo())
        Reach("VideoPlayBackStared", links.pauseActiveQuestion);
}

void CommunicationController::VideoPlayBackClosed(const std::string&) {
    // Restores the sound and nothing else: the outcome of the video comes separately through
    // VideoAdFinished, and the pause made at the start is not lifted here.
    EnableSound(true);
}

void CommunicationController::VideoAdFinished(const std::string& watched) {
    if (watched == "true") {
        // The flag is set before the link is reached, so code run by the link already sees it. The
        // other branch does not touch the flag.
        videoWatched = true;
        Reach("VideoAdFinished", links.videoAdFinished, true);
    } else {
        Reach("VideoAdFinished", links.videoAdFinished, false);
    }
}

void CommunicationController::ShowNativeAdInFront(const std::string&) {
    Reach("ShowNativeAdInFront", links.showNativeInterstitial);
}

void CommunicationController::SetNativeAdTitle(const std::string& title) {
    // The three text handlers for the native ad pass the text on exactly as received, even when it
    // is empty.
    Reach("SetNativeAdTitle", links.setNativeAdTitle, title);
}

void CommunicationController::SetNativeAdCallToActionTitle(const std::string& title) {
    Reach("SetNativeAdCallToActionTitle", links.setNativeAdCallToActionTitle, title);
}

void CommunicationController::SetNativeAdSocialContext(const std::string& text) {
    Reach("SetNativeAdSocialContext", links.setNativeAdSocialContext, text);
}

void CommunicationController::CloseNativeAdInFront(const std::string&) {
    // Passes false to the link whatever the text says, so this message can only switch the ad off.
    Reach("CloseNativeAdInFront", links.activeNativeAd, false);
}

void CommunicationController::FriendOnGoogleInvited(const std::string&) {
    // From here to GrantChurnGift the text is ignored and each arrival is the signal. Repeats are
    // not filtered: a message received twice reaches its link twice.
    Reach("FriendOnGoogleInvited", links.friendOnGoogleInvited);
}

void CommunicationController::ShopFacebookOfferFinished(const std::string&) {
    Reach("ShopFacebookOfferFinished", links.shareOnFacebookFinished);
}

void CommunicationController::ShopTwitterOfferFinished(const std::string&) {
    Reach("ShopTwitterOfferFinished", links.shareOnTwitterFinished);
}

void CommunicationController::ShopDeafultOfferFinished(const std::string&) {
    Reach("ShopDeafultOfferFinished", links.shareDefaultFinished);
}

void CommunicationController::GrantChurnGift(const std::string&) {
    Reach("GrantChurnGift", links.grantChurnGift);
}
