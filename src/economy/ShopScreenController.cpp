/*
 * Lays out the free offers and pays lives for those done. Awake wires the buttons and picks out
 * offers that are needed by name later; showing the screen lays the offers out and starts a check
 * for videos every second. A press starts a video or calls the host operation of the offer's table
 * row. Payment then comes by a return to the app, by a host notice or by a watched video, and each
 * way ends in RewardUser, which adds the lives and lays the offers out again. Offers already paid
 * are remembered in the store.
 */
#include "economy/ShopScreenController.h"

#include <spdlog/spdlog.h>

#include <chrono>

#include "ads/VideoController.h"
#include "economy/ShopHeaderController.h"
#include "foundation/CommunicationController.h"
#include "foundation/DateTimeUtils.h"
#include "foundation/EventLogger.h"
#include "foundation/InterfaceText.h"
#include "foundation/OtherUtils.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/store/Store.h"
#include "questions/Language.h"
#include "questions/LanguageUpperCase.h"
#include "questions/XmlParserController.h"
#include "social/ShareController.h"
#include "ui/Hint_Life_Skip_Controller.h"
#include "ui/SoundsController.h"

ShopScreenController* ShopScreenController::shopScreenController = nullptr;
double ShopScreenController::minTimeOutOfAppForReward = 3;

void ShopScreenController::ResetStaticState() {
    minTimeOutOfAppForReward = 3;
}

namespace {

// Puts the threshold back on a process reset, as it is a static that other code can change.
const bool resetRegistered = engine::ProcessState::AddReset(&ShopScreenController::ResetStaticState);

using Type = ShopScreenController::OfferType;
using App = ShareController::ExternalShareAppIdentifier;
using Bridge = CommunicationController;

// What each offer type needs and does when pressed online.
struct OfferEntry {
    Type type;
    // Changing a name loses the record of payment under the old one, so the offer would be shown
    // and paid again.
    const char* name;                 // also its stored key
    std::optional<App> app;           // the app that must be installed; none: no app needed
    void (Bridge::*hostOperation)();  // nullptr: the video
    const char* pressEvent;
};

// Rows must stand in the order of the OfferType values, because Entry uses the value as an index:
// FollowOnTwitter is 9 and is the tenth row. A row out of place would give an offer another one's
// key, app and operation.
const OfferEntry offerTable[] = {
    {Type::watch_video, "watch_video", std::nullopt, nullptr, nullptr},
    {Type::InviteFriendsOnGoogle, "InviteFriendsOnGoogle", std::nullopt, &Bridge::InviteFriendsOnGoogle,
     "google_invite_clicked"},
    {Type::ShareOnFacebook, "ShareOnFacebook", App::FACEBOOK, &Bridge::ShareOnFacebook,
     "deafult_FB_share_clicked"},
    {Type::ShareOnTwitter, "ShareOnTwitter", App::TWITTER, &Bridge::ShareOnTwitter,
     "deafult_Twitter_share_clicked"},
    {Type::ShareOnInstagram, "ShareOnInstagram", App::INSTAGRAM, &Bridge::ShareOnInstagram,
     "deafult_Instagram_share_clicked"},
    {Type::DefaultShare, "DefaultShare", std::nullopt, &Bridge::DefaultShare, "deafult_share_clicked"},
    {Type::VisitCompanyPage, "VisitCompanyPage", App::FACEBOOK, &Bridge::VisitCompanyPage,
     "FB_company_clicked"},
    {Type::VisitGamePage, "VisitGamePage", App::FACEBOOK, &Bridge::VisitGamePage, "FB_gamepage_clicked"},
    {Type::SubscribeOnYT, "SubscribeOnYT", App::YOU_TUBE, &Bridge::SubscribeOnYT, "YouTube_clicked"},
    {Type::FollowOnTwitter, "FollowOnTwitter", App::TWITTER, &Bridge::FollowOnTwitter,
     "follow_Twitter_clicked"},
    {Type::FollowOnViber, "FollowOnViber", App::VIBER, &Bridge::FollowOnViber, "follow_Viber_clicked"},
    {Type::FollowOnVk, "FollowOnVk", App::VK, &Bridge::FollowOnVk, "follow_VK_clicked"},
    {Type::FollowOnInstagram, "FollowOnInstagram", App::INSTAGRAM, &Bridge::FollowOnInstagram,
     "follow_Instagram_clicked"},
    {Type::FollowOnTelegram, "FollowOnTelegram", App::TELEGRAM, &Bridge::FollowOnTelegram,
     "follow_Telegram_clicked"},
};

const OfferEntry& Entry(Type type) {
    return offerTable[static_cast<int>(type)];
}

void LogFlurry(const char* event) {
    if (auto* logger = EventLogger::eventLogger)
        logger->LogEvent(EventLogger::EVENT_TYPE::FLURRY_EVENT, event);
    else
        spdlog::warn("no event logger for {}", event);
}

engine::Animator* AnimatorOf(const ShopScreenController::OfferClass& offer) {
    return offer.OfferButton ? offer.OfferButton->object().GetComponent<engine::Animator>() : nullptr;
}

void ShowButton(const ShopScreenController::OfferClass* offer, bool show) {
    if (offer && offer->OfferButton) offer->OfferButton->object().SetActive(show);
}

}  // namespace

std::string ShopScreenController::OfferClass::returnOfferPrefsKey() const {
    return OfferTypeName(offerType);
}

bool ShopScreenController::OfferClass::IsOfferFulfilled() const {
    // The key's presence is what counts; a stored 0 would also read as fulfilled.
    return engine::Engine::Get().store().HasKey(returnOfferPrefsKey());
}

void ShopScreenController::OfferClass::FulfillOffer() const {
    // Doesn't save by itself. Both callers go on to RewardUser, where the change of lives saves
    // the store, so a new caller must do the same or save.
    engine::Engine::Get().store().SetInt(returnOfferPrefsKey(), 1);
}

const char* ShopScreenController::OfferTypeName(OfferType type) {
    return Entry(type).name;
}

bool ShopScreenController::OfferAppInstalled(OfferType type) {
    if (type == OfferType::watch_video) return false;
    const OfferEntry& entry = Entry(type);
    return !entry.app || ShareController::IsAppInstalled(*entry.app);
}

void ShopScreenController::Awake() {
    shopScreenController = this;
    ShareController::Watch(*this);
    // The pointers set here and the reference captured by each listener point into ShopOffers, so
    // the vector must not be resized or replaced afterwards. If two offers share a type, the later
    // one keeps the pointer.
    for (OfferClass& offer : ShopOffers) {
        switch (offer.offerType) {
            case OfferType::watch_video:
                WatchVideoOffer = &offer;
                break;
            case OfferType::InviteFriendsOnGoogle:
                inviteFriendsOnGoogleOffer = &offer;
                break;
            case OfferType::ShareOnFacebook:
                shareOnFacebookOffer = &offer;
                break;
            case OfferType::ShareOnTwitter:
                shareOnTwitterOffer = &offer;
                break;
            case OfferType::DefaultShare:
                shareDefaultOffer = &offer;
                break;
            case OfferType::VisitGamePage:
                // Only a game-page offer placed beside the video is kept here; one in another
                // category is laid out like any share or follow.
                if (offer.offerCategory == OfferCategory::WATCH_VIDEO_AND_FREE_OFFERS)
                    shopOfferVisitGamePageIOS = &offer;
                break;
            default:
                break;
        }
        // An offer without a button keeps its pointer, so a host notice can still pay it, but it
        // gets no listener or label.
        if (!offer.OfferButton) {
            spdlog::warn("shop offer {} has no button", OfferTypeName(offer.offerType));
            continue;
        }
        // Off until a press, so that the press animation doesn't play when the screen opens.
        if (auto* animator = AnimatorOf(offer)) animator->SetEnabled(false);
        offer.OfferButton->AddListener([this, &offer] { ShopOfferBtnClicked(offer); });
        if (auto* label = offer.OfferButton->object().Find("prize_image/text_label"))
            if (auto* text = label->GetComponent<engine::Text>())
                text->text = "+" + std::to_string(offer.livesNumReward);
    }
    // This points into the header vector, which must likewise stay unchanged after Awake.
    for (const HeaderForOfferCattegory& header : HedersForOfferCategories)
        if (header.offerCategory == OfferCategory::WATCH_VIDEO_AND_FREE_OFFERS)
            video_and_free_offers_header = &header;
    // Set last: until then SetUpShopOffers returns at once, so a notice of changed apps can't lay
    // out offers that are only half wired.
    shopOffersAwakend = true;
}

void ShopScreenController::OnDestroy() {
    ShareController::StopWatching(*this);
    if (shopScreenController == this) shopScreenController = nullptr;
}

void ShopScreenController::ActivateScreen(bool activate) {
    ScreenPanel::ActivateScreen(activate);
    if (activate) {
        // An offer pressed on an earlier visit is no longer paid by a later return to the app.
        lastClickedOfferOnResumeLogic.reset();
        if (WathVideo_FreeOfferSectionLabelTxt)
            WathVideo_FreeOfferSectionLabelTxt->text = LanguageUpperCase::ToUpper(
                XmlParserController::ReturnLocalizedText(InterfaceText::VideosAndFreeOffers, true),
                Language::SELECTED_LANGUAGE());
        SetUpShopOffers();
        // Called directly because the repeating check first runs a second later.
        SetVideoAvailabilityState();
        InvokeRepeating(videoRefresh, 1, 1, [this] { SetVideoAvailabilityState(); });
        return;
    }
    CancelInvoke(videoRefresh);
    // A press left its animator on; switching it off keeps the animation from playing again at the
    // next showing.
    for (const OfferClass& offer : ShopOffers)
        if (auto* animator = AnimatorOf(offer)) animator->SetEnabled(false);
}

// Counts the offers still open in each category and hides a header with none left. With three
// shares, one paid and one without its app, the count is 1 and the header stays; once that last
// one is paid, the count is 0 and the header goes.
void ShopScreenController::SetUpShopOffers() {
    if (!shopOffersAwakend) return;
    numOfAvailableShareOffers = 0;
    numOfAvailableFollowOffers = 0;
    for (const OfferClass& offer : ShopOffers) {
        if (offer.offerType == OfferType::watch_video) continue;
        // A free offer beside the video pays once too, and then stays hidden like the others.
        if (offer.offerCategory == OfferCategory::WATCH_VIDEO_AND_FREE_OFFERS) {
            // Unpaid offers here are neither shown nor checked for their app, and they don't enter
            // the counts.
            if (offer.IsOfferFulfilled()) ShowButton(&offer, false);
            continue;
        }
        const bool available = !offer.IsOfferFulfilled() && OfferAppInstalled(offer.offerType);
        ShowButton(&offer, available);
        // Whatever isn't a share counts as a follow, which holds because offers beside the video
        // have already left the loop body.
        if (available)
            ++(offer.offerCategory == OfferCategory::SHARE ? numOfAvailableShareOffers
                                                           : numOfAvailableFollowOffers);
    }
    for (const HeaderForOfferCattegory& header : HedersForOfferCategories) {
        if (!header.headerForCategory) continue;
        if (header.offerCategory == OfferCategory::SHARE)
            header.headerForCategory->SetActive(numOfAvailableShareOffers > 0);
        if (header.offerCategory == OfferCategory::FOLLOW)
            header.headerForCategory->SetActive(numOfAvailableFollowOffers > 0);
    }
    // The game-page offer beside the video is hidden whether paid or not. A null pointer, when the
    // scene has no such offer, does nothing.
    ShowButton(shopOfferVisitGamePageIOS, false);
}

void ShopScreenController::SetVideoAvailabilityState() {
    auto* videos = VideoController::videoController;
    // A missing video controller counts as no video ready.
    const bool available = videos && videos->AreVideoAdsReady();
    engine::SceneObject* header =
        video_and_free_offers_header ? video_and_free_offers_header->headerForCategory : nullptr;
    if (NoOffersAvailableScreen) NoOffersAvailableScreen->SetActive(false);
    if (!WatchVideoOffer || !WatchVideoOffer->OfferButton) return;
    engine::Button& button = *WatchVideoOffer->OfferButton;
    auto* playColor = button.object().Find("btn_bg_playColor");
    auto* playImage = playColor ? playColor->GetComponent<engine::Image>() : nullptr;
    if (available) {
        // Undoes all that the unavailable case below does, since the state can change from one
        // second to the next.
        button.object().SetActive(true);
        button.SetInteractable(true);
        if (playImage) playImage->color.a = 1;
        if (header) header->SetActive(true);
        return;
    }
    // Without a video the button is dimmed to 0.3 opacity and can't be pressed, but it isn't
    // hidden, so a later check can bring it back.
    if (playImage) playImage->color = engine::Color::Rgb(0xffffff, 0.3f);
    button.SetInteractable(false);
    // The header then depends on one stored key: it shows until VisitGamePage has been paid, in
    // whichever category that offer stood.
    if (header)
        header->SetActive(!engine::Engine::Get().store().HasKey(OfferTypeName(OfferType::VisitGamePage)));
}

void ShopScreenController::ShopOfferBtnClicked(const OfferClass& offer) {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    if (offer.OfferButton) {
        engine::SceneObject& object = offer.OfferButton->object();
        // The button goes off and on around enabling its animator so that the animation starts
        // from the beginning at each press.
        object.SetActive(false);
        if (auto* animator = AnimatorOf(offer)) animator->SetEnabled(true);
        object.SetActive(true);
    }
    // A new press drops the one before it. As this comes ahead of the online check, a press made
    // offline leaves nothing to be paid on return.
    lastClickedOfferOnResumeLogic.reset();

    auto* bridge = CommunicationController::communicationController;
    if (!OtherUtils::IsOnline()) {
        if (bridge)
            bridge->ToastMessage(XmlParserController::ReturnLocalizedText(InterfaceText::NoConnection, true));
        return;
    }
    // The video must leave here: its table row has a null operation and a null event, which the
    // code below would call and log.
    if (offer.offerType == OfferType::watch_video) {
        if (auto* videos = VideoController::videoController)
            videos->PlayVideoAds(VideoController::VideoLocationType::SHOP_VIDEO);
        return;
    }
    const OfferEntry& entry = Entry(offer.offerType);
    // The press is noted before the host operation, which may take the player out of the app at
    // once. Invitations aren't noted, so a return to the app doesn't pay them;
    // FriendOnGoogleInvited does.
    if (offer.offerType != OfferType::InviteFriendsOnGoogle)
        lastClickedOfferOnResumeLogic = ClickedOfferClass{&offer, DateTimeUtils::Now()};
    if (!bridge) {
        spdlog::warn("no host bridge for the shop offer {}", entry.name);
        return;
    }
    (bridge->*entry.hostOperation)();
    LogFlurry(entry.pressEvent);
}

void ShopScreenController::OnApplicationPause(bool paused) {
    // Called on leaving as well as on returning; only a return with a noted press goes further.
    if (paused || !lastClickedOfferOnResumeLogic) return;
    // Copied and cleared before the time is checked, so one press pays at most once here, and a
    // return that came too soon uses it up as well.
    const ClickedOfferClass clicked = *lastClickedOfferOnResumeLogic;
    lastClickedOfferOnResumeLogic.reset();
    const std::chrono::duration<double> away = DateTimeUtils::Now() - clicked.TimeButtonWasClicked;
    // Time runs from the press, not from the pause, and must exceed the threshold: with 3 s, an
    // absence of exactly 3.0 pays nothing and 3.2 pays.
    if (away.count() <= minTimeOutOfAppForReward) return;
    clicked.Offer->FulfillOffer();
    RewardUser(clicked.Offer->livesNumReward);
}

// For an offer that pays once, the caller must store its key first. The layout at the end reads
// the keys, and the paid offer would otherwise stay on screen.
void ShopScreenController::RewardUser(int32_t liveNumReward) {
    if (auto* header = ShopHeaderController::shopHeaderController) header->ActivateHeartAnim();
    Hint_Life_Skip_Controller::ChangeNumberOfLives(liveNumReward);
    SetUpShopOffers();
}

void ShopScreenController::RewardUserForWatchedVideo() {
    // The video is never marked as fulfilled, so it can pay each time it is watched.
    if (WatchVideoOffer) RewardUser(WatchVideoOffer->livesNumReward);
}

// Pays on the host's word, without looking at the time away. The offer is null when Awake found
// none of its type, and then neither lives nor an event follow.
void ShopScreenController::PayNotice(const OfferClass* offer, const char* event) {
    if (!offer) {
        spdlog::warn("host notice {} for an offer the shop does not have", event);
        return;
    }
    offer->FulfillOffer();
    RewardUser(offer->livesNumReward);
    LogFlurry(event);
}

// This notice and the three below differ only in the pointer from Awake and the event, which is
// logged after payment, while the table's pressEvent is logged at the press.
void ShopScreenController::FriendOnGoogleInvited() {
    PayNotice(inviteFriendsOnGoogleOffer, "google_invite_finished");
}
void ShopScreenController::ShareOnFacebookFinished() {
    PayNotice(shareOnFacebookOffer, "deafult_FB_share_finished");
}
void ShopScreenController::ShareOnTwitterFinished() {
    PayNotice(shareOnTwitterOffer, "deafult_Twitter_share_finished");
}
void ShopScreenController::ShareDefaultFinished() {
    PayNotice(shareDefaultOffer, "deafult_share_finished");
}
