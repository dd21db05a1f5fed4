#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DateTimeResult.h"
#include "social/ShareTargetsWatcher.h"
#include "ui/ScreenPanel.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The shop of free offers: a rewarded video, and invitations, shares, follows and visits that each
// pay once per installation and are shown only when their app is installed.
class ShopScreenController : public ScreenPanel, public ShareTargetsWatcher {
public:
    enum class OfferCategory { WATCH_VIDEO_AND_FREE_OFFERS = 0, SHARE = 1, FOLLOW = 2 };

    enum class OfferType {
        watch_video = 0,
        InviteFriendsOnGoogle = 1,
        ShareOnFacebook = 2,
        ShareOnTwitter = 3,
        ShareOnInstagram = 4,
        DefaultShare = 5,
        VisitCompanyPage = 6,
        VisitGamePage = 7,
        SubscribeOnYT = 8,
        FollowOnTwitter = 9,
        FollowOnViber = 10,
        FollowOnVk = 11,
        FollowOnInstagram = 12,
        FollowOnTelegram = 13,
    };

    // One offer button of the scene.
    struct OfferClass {
        OfferCategory offerCategory = OfferCategory::WATCH_VIDEO_AND_FREE_OFFERS;
        OfferType offerType = OfferType::watch_video;
        engine::Button* OfferButton = nullptr;  // has an animator and "prize_image/text_label"
        int32_t livesNumReward = 0;

        // The offer's stored key: the name of its type.
        std::string returnOfferPrefsKey() const;
        bool IsOfferFulfilled() const;
        void FulfillOffer() const;
    };

    struct HeaderForOfferCattegory {
        OfferCategory offerCategory = OfferCategory::WATCH_VIDEO_AND_FREE_OFFERS;
        engine::SceneObject* headerForCategory = nullptr;
    };

    struct ClickedOfferClass {
        const OfferClass* Offer = nullptr;
        DateTime TimeButtonWasClicked{};
    };

    static ShopScreenController* shopScreenController;
    static double minTimeOutOfAppForReward;  // s
    static void ResetStaticState();

    std::vector<OfferClass> ShopOffers;
    std::vector<HeaderForOfferCattegory> HedersForOfferCategories;
    engine::SceneObject* NoOffersAvailableScreen = nullptr;
    engine::Text* WathVideo_FreeOfferSectionLabelTxt = nullptr;
    int numOfAvailableShareOffers = 0;
    int numOfAvailableFollowOffers = 0;
    std::optional<ClickedOfferClass> lastClickedOfferOnResumeLogic;
    const OfferClass* WatchVideoOffer = nullptr;
    const OfferClass* inviteFriendsOnGoogleOffer = nullptr;
    const OfferClass* shareOnFacebookOffer = nullptr;
    const OfferClass* shareOnTwitterOffer = nullptr;
    const OfferClass* shareDefaultOffer = nullptr;
    const OfferClass* shopOfferVisitGamePageIOS = nullptr;
    const HeaderForOfferCattegory* video_and_free_offers_header = nullptr;
    bool shopOffersAwakend = false;

    // Wires the offers once the scene has filled them.
    void Awake() override;
    void OnDestroy() override;
    // The installed apps were checked again: the offers follow them.
    void ShareTargetsChanged() override { SetUpShopOffers(); }
    void OnApplicationPause(bool paused) override;

    void ActivateScreen(bool activate) override;
    void SetUpShopOffers();
    void SetVideoAvailabilityState();
    void ShopOfferBtnClicked(const OfferClass& offer);
    void RewardUserForWatchedVideo();
    void FriendOnGoogleInvited();
    void ShareOnFacebookFinished();
    void ShareOnTwitterFinished();
    void ShareDefaultFinished();

    // Whether the offer's app is installed; false for the video, true where no app is needed.
    static bool OfferAppInstalled(OfferType type);
    static const char* OfferTypeName(OfferType type);

private:
    void RewardUser(int32_t liveNumReward);
    void PayNotice(const OfferClass* offer, const char* event);
    static constexpr const char* videoRefresh = "SetVideoAvailabilityState";
};
