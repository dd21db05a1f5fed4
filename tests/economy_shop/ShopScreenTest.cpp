/*
 * Drives the real game to its shop and checks which offers show, when a pressed offer pays lives,
 * and what the host is asked to do. Each test starts a fresh game, with a scripted host that
 * answers questions about installed apps and records the calls made to it. A press is remembered
 * in the shop controller, and a pause followed by a resume then settles it; other offers are paid
 * by a message sent from the host. Payment shows up in the life count, in a stored key and in the
 * offer leaving the list. The shop has to be open before the helpers that press offers are used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "ads/VideoController.h"
#include "economy/LifeBonusController.h"
#include "economy/ShopHeaderController.h"
#include "economy/ShopScreenController.h"
#include "economy/WheelOfFortuneScreenController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Button.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScrollLayout.h"
#include "platform/store/Store.h"
#include "questions/LanguageUpperCase.h"
#include "shell/MainMenueScreenController.h"
#include "social/ShareController.h"
#include "support/PlayedGame.h"
#include "ui/Hint_Life_Skip_Controller.h"

namespace {

using engine::HostArgs;
using engine::HostValue;
using Type = ShopScreenController::OfferType;

// Ends in a slash so that a child's name can be appended directly; code that needs the list object
// itself cuts off the last character.
constexpr const char* offers = "Screens/Shop/Card/Offers/";

// The game at its shop, opened with the main menu's shop button; the host reports `installed`.
class Shop : public ::testing::Test {
protected:
    // The order matters: process state is cleared before the game starts, and the app check is
    // scripted before Start, so that the first question about an installed app already gets this
    // answer.
    void SetUp() override {
        engine::ProcessState::ResetAll();
        played.host.OnCall(
            "CheckIfAppIsInstaled", [this](ScriptedHost&, const HostArgs& args) -> std::optional<HostValue> {
                // The list is searched anew on each call, so a change to `installed` takes effect
                // at the game's next check without scripting the host again.
                const std::string& package = std::get<std::string>(args.at(0));
                return std::find(installed.begin(), installed.end(), package) != installed.end();
            });
        played.Start();
        played.ReachMainMenu();
        played.game.Advance(1);
        OpenShop();
    }
    // Also used to open the shop a second time. The recorded calls are cleared at the end, so that
    // the counts in a test leave out whatever start-up, the menu and the opening of the shop sent
    // to the host.
    void OpenShop() {
        played.game.Click("Screens/MainMenu/Buttons/ShopBtn");
        played.game.Advance(0.2);
        ASSERT_TRUE(played.game.Shown("Screens/Shop"));
        played.host.ClearCalls();
    }
    // The device's apps change while the game is away.
    void Reinstall(std::vector<std::string> apps) {
        installed = std::move(apps);
        Resume();
    }
    // One full trip away from the game and back. The short advance afterwards lets frames run, so
    // that the checks see the list and the lives after the return has been handled.
    void Resume() {
        played.game.engine().SendApplicationPause(true);
        played.game.engine().SendApplicationPause(false);
        played.game.Advance(0.1);
    }
    ShopScreenController& Controller() { return *ShopScreenController::shopScreenController; }
    // The scene path is built from the type's name: FollowOnTwitter gives the list's path followed
    // by "Offer_" and whatever OfferTypeName returns for it. The same name, without the prefix, is
    // the key in the store.
    std::string Offer(Type type) {
        return std::string(offers) + "Offer_" + ShopScreenController::OfferTypeName(type);
    }
    bool OfferShown(Type type) { return played.game.Shown(Offer(type)); }
    // Scrolls the list to the offer, as a player would, and presses it.
    void ClickOffer(Type type) {
        // The constant without its trailing slash is the path of the list that holds the offers.
        engine::SceneObject* list = played.game.Find(std::string(offers, std::strlen(offers) - 1));
        engine::SceneObject* offer = played.game.Find(Offer(type));
        ASSERT_TRUE(list && offer);
        auto& scroll = *list->GetComponent<engine::ScrollLayout>();
        // Adds up the top padding and the height and spacing of each active child before the
        // offer. With a padding of 10, a spacing of 5 and two active children 100 high, y is 10 +
        // 105 + 105 = 220. Hidden children are left out because they take no room in the list.
        float y = scroll.paddingTop;
        for (const auto& child : list->children()) {
            if (child.get() == offer) break;
            if (child->activeSelf()) y += child->rect().sizeDelta.y + scroll.spacing;
        }
        scroll.ScrollTo(y);
        // A frame runs between scrolling and pressing, so that the click meets the list in its new
        // position.
        played.game.Frame();
        played.game.Click(Offer(type));
    }
    // Presses the offer and comes back after `seconds` away.
    void PressAndReturnAfter(Type type, double seconds) {
        // The press has to leave a remembered offer behind, which the next line requires before it
        // is used. Offers that are paid by a host message alone, such as the Google invitation,
        // cannot go through this helper.
        ClickOffer((type));
        ASSERT_TRUE(Controller().lastClickedOfferOnResumeLogic);
        // Instead of waiting, the time of the press is moved into the past, so the return looks at
        // least `seconds` late. The duration cast keeps fractions such as 2.9 from being cut to
        // whole seconds.
        Controller().lastClickedOfferOnResumeLogic->TimeButtonWasClicked -=
            std::chrono::duration_cast<DateTimeTicks>(std::chrono::duration<double>(seconds));
        Resume();
    }
    int Lives() const { return Hint_Life_Skip_Controller::ReturnNumberOfLives(); }
    // A key under the offer's name marks it as fulfilled; its presence is what counts here, not
    // its value.
    bool Stored(Type type) {
        return played.game.engine().store().HasKey(ShopScreenController::OfferTypeName(type));
    }
    // Counts the Flurry events whose first argument is `event`; each comparison adds 1 or 0.
    int Count(const std::string& event) {
        int n = 0;
        for (const auto& call : played.host.CallsTo("LogEventUsingFlurry"))
            n += std::get<std::string>(call.args.at(0)) == event;
        return n;
    }

    // Declared before `played`, so it is destroyed after it: the host's callback reads this list
    // through `this` and must not outlive it. The starting value has Facebook and Twitter
    // installed, which the tests that press those offers rely on.
    std::vector<std::string> installed{"com.facebook.katana", "com.twitter.android"};
    PlayedGame played;
};

// One set of installed packages and what the list must then look like. An offer named in neither
// `shown` nor `hidden` is not checked in that case.
struct ShownCase {
    const char* name;
    std::vector<std::string> installed;
    std::vector<Type> shown;
    std::vector<Type> hidden;
    bool shareTitle;
    bool followTitle;
};

class ShopOffersShown : public Shop, public ::testing::WithParamInterface<ShownCase> {};

// The apps change while the shop is already open, so this also checks that a return to the game
// refreshes the list, not just the opening of the shop.
TEST_P(ShopOffersShown, AnOfferShowsOnlyWithItsAppAndASectionOnlyWithOffers) {
    Reinstall(GetParam().installed);
    for (Type type : GetParam().shown)
        EXPECT_TRUE(OfferShown(type)) << ShopScreenController::OfferTypeName(type);
    for (Type type : GetParam().hidden)
        EXPECT_FALSE(OfferShown(type)) << ShopScreenController::OfferTypeName(type);
    EXPECT_EQ(played.game.Shown(std::string(offers) + "SectionTitle1"), GetParam().shareTitle);
    EXPECT_EQ(played.game.Shown(std::string(offers) + "SectionTitle2"), GetParam().followTitle);
}

// With nothing installed DefaultShare stays in the list, yet the share heading is hidden, so that
// offer alone does not bring the heading up. VisitCompanyPage appears along with Facebook, while
// VisitGamePage is expected hidden even then. Telegram alone brings up the follow heading without
// the share heading, which shows that the two are decided separately.
INSTANTIATE_TEST_SUITE_P(
    Installed, ShopOffersShown,
    ::testing::Values(ShownCase{"Nothing",
                                {},
                                {Type::watch_video, Type::InviteFriendsOnGoogle, Type::DefaultShare},
                                {Type::ShareOnFacebook, Type::VisitCompanyPage, Type::FollowOnTelegram,
                                 Type::VisitGamePage},
                                false,
                                false},
                      ShownCase{"FacebookAndTelegram",
                                {"com.facebook.katana", "org.telegram.messenger"},
                                {Type::ShareOnFacebook, Type::VisitCompanyPage, Type::FollowOnTelegram},
                                {Type::ShareOnTwitter, Type::FollowOnTwitter, Type::SubscribeOnYT,
                                 Type::VisitGamePage},
                                true,
                                true},
                      ShownCase{"OnlyTelegram",
                                {"org.telegram.messenger"},
                                {Type::FollowOnTelegram},
                                {Type::ShareOnFacebook, Type::ShareOnInstagram, Type::FollowOnVk},
                                false,
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

// How long the player stays away after the press, and whether that earns the reward.
struct ReturnCase {
    const char* name;
    double secondsAway;
    bool paid;
};

class ShopReturnRule : public Shop, public ::testing::WithParamInterface<ReturnCase> {};

// The host call and the click event are expected in both outcomes, since they belong to the press.
// Lives, the stored key and the offer's disappearance belong to the payment and change together: a
// paid case adds 2 lives, an unpaid one adds none and leaves the offer open.
TEST_P(ShopReturnRule, APressedOfferPaysOnceWhenThePlayerWasAwayLongEnough) {
    const int before = Lives();
    PressAndReturnAfter(Type::FollowOnTwitter, GetParam().secondsAway);
    EXPECT_EQ(played.host.CallsTo("CallFollowOnTwitter").size(), 1u);
    EXPECT_EQ(Count("follow_Twitter_clicked"), 1);
    EXPECT_EQ(Lives(), before + (GetParam().paid ? 2 : 0));
    EXPECT_EQ(Stored(Type::FollowOnTwitter), GetParam().paid);
    EXPECT_EQ(OfferShown(Type::FollowOnTwitter), !GetParam().paid);
    EXPECT_FALSE(Controller().lastClickedOfferOnResumeLogic);  // forgotten either way

    Resume();  // a second return pays nothing more
    EXPECT_EQ(Lives(), before + (GetParam().paid ? 2 : 0));
}

// The value of 2.9 sits close below the limit but leaves a tenth of a second to spare, because any
// time that passes between the press and the return adds to the time away.
INSTANTIATE_TEST_SUITE_P(Away, ShopReturnRule,
                         ::testing::Values(ReturnCase{"TenSeconds", 10, true},
                                           ReturnCase{"TwoSeconds", 2, false},
                                           ReturnCase{"JustUnderThree", 2.9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every heading of the list and every offer's name is in capitals, the share heading too.
TEST_F(Shop, TheHeadingsAndTheOffersNamesAreInCapitals) {
    // Walks the children as they stand in the scene, hidden ones included, so offers whose app is
    // missing are checked too.
    engine::SceneObject* list = played.game.Find(std::string(offers, std::strlen(offers) - 1));
    ASSERT_NE(list, nullptr);
    int names = 0;
    for (const auto& child : list->children()) {
        const std::string& name = child->name();
        // Headings and offers keep their text in differently named children, so the prefix of the
        // name decides which one to read.
        const char* label = name.rfind("SectionTitle", 0) == 0 ? "Label" : "btn_name";
        const std::string text = played.game.TextOf(std::string(offers) + name + "/" + label);
        SCOPED_TRACE(name);
        // An empty text equals its own capitals and would pass the next check unnoticed.
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text, LanguageUpperCase::ToUpper(text, "ENGLISH"));
        ++names;
    }
    // Keeps the test from passing on a list that is empty or nearly so.
    EXPECT_GT(names, 3);
    // The number of the category is part of the heading's name, so the path follows the enum's
    // value instead of a fixed digit.
    EXPECT_EQ(played.game.TextOf(
                  std::string(offers) + "SectionTitle" +
                  std::to_string(static_cast<int>(ShopScreenController::OfferCategory::SHARE)) + "/Label"),
              "SHARE WITH FRIENDS");
}

// The game itself keeps running; the shop is left through its header and opened again from the
// menu. The offer must stay away although the press that paid for it is long settled.
TEST_F(Shop, AFulfilledOfferStaysHiddenAfterARestartOfTheShop) {
    PressAndReturnAfter(Type::FollowOnTwitter, 10);
    played.game.Click("Screens/Headers/ShopHeader/BackBtn");
    played.game.Advance(0.2);
    EXPECT_FALSE(played.game.Shown("Screens/Shop"));
    OpenShop();
    EXPECT_FALSE(OfferShown(Type::FollowOnTwitter));
    EXPECT_TRUE(OfferShown(Type::ShareOnTwitter));  // its own key, still open
}

// The host's notice pays 3 lives and leaves the remembered press in place, so a return 5 seconds
// after the press pays another 3: 6 in all. Had the notice cleared the press, there would be
// nothing left to move back in time.
TEST_F(Shop, AShareNoticeAndALateReturnEachPay) {
    const int before = Lives();
    ClickOffer((Type::ShareOnFacebook));
    EXPECT_EQ(played.host.CallsTo("ShareOnFacebook").size(), 1u);
    played.host.Send("ShopFacebookOfferFinished");
    played.game.Advance(0.1);
    EXPECT_EQ(Lives(), before + 3);
    EXPECT_EQ(Count("deafult_FB_share_finished"), 1);
    Controller().lastClickedOfferOnResumeLogic->TimeButtonWasClicked -= std::chrono::seconds(5);
    Resume();
    EXPECT_EQ(Lives(), before + 6);
    EXPECT_FALSE(OfferShown(Type::ShareOnFacebook));
}

// This press is not remembered, so the return in between adds nothing; the 3 lives and the stored
// key come with the host's message.
TEST_F(Shop, TheInvitationPaysOnlyOnTheHostsNotice) {
    const int before = Lives();
    ClickOffer((Type::InviteFriendsOnGoogle));
    EXPECT_EQ(played.host.CallsTo("CallGoogleInvite").size(), 1u);
    EXPECT_FALSE(Controller().lastClickedOfferOnResumeLogic);
    Resume();
    EXPECT_EQ(Lives(), before);
    played.host.Send("FriendOnGoogleInvited");
    played.game.Advance(0.1);
    EXPECT_EQ(Lives(), before + 3);
    EXPECT_TRUE(Stored(Type::InviteFriendsOnGoogle));
    EXPECT_FALSE(OfferShown(Type::InviteFriendsOnGoogle));
}

// The handler is called directly with the offer from the controller's list, so neither scrolling
// nor the state of the button plays a part.
TEST_F(Shop, OfflineEveryOfferOnlyShowsTheNotice) {
    played.game.device().reachability = engine::NetworkReachability::NotReachable;
    for (Type type :
         {Type::watch_video, Type::InviteFriendsOnGoogle, Type::ShareOnFacebook, Type::FollowOnTwitter}) {
        // Each offer starts from an empty record, so the single toast expected below belongs to
        // that offer.
        played.host.ClearCalls();
        auto& list = Controller().ShopOffers;
        auto offer =
            std::find_if(list.begin(), list.end(), [type](const auto& o) { return o.offerType == type; });
        ASSERT_NE(offer, list.end());
        Controller().ShopOfferBtnClicked(*offer);
        std::vector<std::string> methods = played.host.MethodsCalled();
        // Analytics calls are allowed offline, so they are taken out before the comparison; what
        // remains must be one toast and no share, follow, invite or video call.
        std::erase(methods, "LogEventUsingFirebase");
        EXPECT_EQ(methods, std::vector<std::string>{"ToastMessage"})
            << ShopScreenController::OfferTypeName(type);
        EXPECT_FALSE(Controller().lastClickedOfferOnResumeLogic);
    }
}

// Readiness is changed through the controller's flag, and each advance of 1.1 seconds gives the
// shop time to notice. The offer stays visible throughout; what changes is whether its button can
// be pressed.
TEST_F(Shop, TheVideoOfferIsGreyedWithoutAVideoAndPaysItsRewardWhenWatched) {
    engine::Button& video = *played.game.Find(Offer(Type::watch_video))->GetComponent<engine::Button>();
    VideoController::VideoAdsAreReady = false;
    played.game.Advance(1.1);
    EXPECT_TRUE(OfferShown(Type::watch_video));
    EXPECT_FALSE(video.interactable());

    VideoController::VideoAdsAreReady = true;
    played.game.Advance(1.1);
    EXPECT_TRUE(video.interactable());
    const int before = Lives();
    ClickOffer((Type::watch_video));
    ASSERT_EQ(played.host.CallsTo("PlayVideoAds").size(), 1u);
    EXPECT_EQ(played.host.CallsTo("PlayVideoAds")[0].args, HostArgs{std::string("shop_video")});
    // The argument says that the video was watched to the end; the reward of 2 lives follows this
    // message, not the press.
    played.host.Send("VideoAdFinished", "true");
    played.game.Advance(0.1);
    EXPECT_EQ(Lives(), before + 2);
    EXPECT_TRUE(OfferShown(Type::watch_video));  // repeatable
    // The header's heart is animated right after the payment and has to be still again a second
    // later.
    EXPECT_TRUE(
        ShopHeaderController::shopHeaderController->HeartImage->GetComponent<engine::Animator>()->enabled());
    played.game.Advance(1);
    EXPECT_FALSE(
        ShopHeaderController::shopHeaderController->HeartImage->GetComponent<engine::Animator>()->enabled());
}

TEST_F(Shop, TheHeadersCollectAsksForTheShopInterstitialAndThenOpensTheWheel) {
    // With no stored collection time and the state set to not collected, the header swaps its
    // timer for the collect part; the advance gives it time to do so.
    played.game.engine().store().DeleteKey(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY);
    LifeBonusController::setBonusState(LifeBonusController::BonusState::BonusNotCollected);
    played.game.Advance(0.6);
    ASSERT_TRUE(played.game.Shown("Screens/Headers/ShopHeader/CollectPart"));
    played.game.Click("Screens/Headers/ShopHeader/CollectPart");
    ASSERT_EQ(played.host.CallsTo("ShowInterstitial").size(), 1u);
    EXPECT_EQ(played.host.CallsTo("ShowInterstitial")[0].args, HostArgs{std::string("collect_life_shop")});
    // The host has no ad to show, and the wheel must open all the same: the bonus does not depend
    // on an ad being available.
    played.host.Send("InterstitialNoFill");
    played.game.Advance(0.5);
    auto* wheel = WheelOfFortuneScreenController::wheelOfFortuneScreenController;
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->shown());
}

// From the main menu's shop button to an offer paid and back to the menu.
TEST_F(Shop, APlayerTakesAnOfferAndGoesBack) {
    EXPECT_TRUE(played.game.Shown("Screens/Headers/ShopHeader"));
    EXPECT_EQ(played.game.TextOf("Screens/Headers/ShopHeader/Lives/LivesNumber"), std::to_string(Lives()));
    // The label on the offer promises the same 2 lives that the payment below adds.
    EXPECT_EQ(played.game.TextOf(Offer(Type::DefaultShare) + "/prize_image/text_label"), "+2");
    const int before = Lives();
    ClickOffer((Type::DefaultShare));
    played.host.Send("ShopDeafultOfferFinished");
    played.game.Advance(0.1);
    EXPECT_EQ(Lives(), before + 2);
    EXPECT_EQ(played.game.TextOf("Screens/Headers/ShopHeader/Lives/LivesNumber"), std::to_string(before + 2));
    EXPECT_FALSE(OfferShown(Type::DefaultShare));  // paid once, gone for good
    played.game.Click("Screens/Headers/ShopHeader/BackBtn");
    played.game.Advance(0.3);
    EXPECT_FALSE(played.game.Shown("Screens/Shop"));
    EXPECT_FALSE(played.game.Shown("Screens/Headers/ShopHeader"));
    EXPECT_TRUE(played.game.Shown("Screens/MainMenu"));
}

}  // namespace
