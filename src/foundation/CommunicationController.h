#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/HostBridgeLinks.h"
#include "platform/engine/Component.h"
#include "platform/host/HostValue.h"

// The bridge to the host activity: follows the game's life cycle and tells the host and the
// question screens about it, forwards every host operation as one named call, and turns the
// host's messages into game state. Lives on an object of the start scene for the whole process.
//
// A host call that fails throws engine::HostCallError out of the operation that made it.
class CommunicationController : public engine::Component {
public:
    enum class A_B_TEST_SETUP_BONUS_LIVES { UNDEFINED = 0, SETUP_A = 1, SETUP_B = 2, SETUP_C = 3 };
    enum class FIREBASE_HINT_TEST { CONTROL_GROUP = 0, HINT_TEST_GROUP = 1 };

    // What the question screens implement to hear that the game was paused or resumed.
    class GamePausedReceiver {
    public:
        virtual ~GamePausedReceiver() = default;
        virtual void GamePaused(bool gamePaused) = 0;
    };

    static const std::string FIREBASE_HINT_TEST_PREFS_KEY;
    // The path handed to the loader to reach the main scene.
    static const std::string MAIN_SCENE_PATH;

    static CommunicationController* communicationController;
    static bool isFristentryInapp;
    static bool fakeFlashHidden;
    static bool NarrowPhone;
    static bool gameIsPaused;
    static bool AppleSystemRate;
    static A_B_TEST_SETUP_BONUS_LIVES BonusLivesSetup;
    static int32_t breakNumber;

    // What the bridge reaches in other parts of the game.
    static HostBridgeLinks links;
    // Puts every static field above back to its first value.
    static void ResetStaticState();

    bool videoWatched = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    static bool IsFirsEntryInApp();
    static void SetFirstEntryInApp();
    void BroadcastPauseStatus();
    void EnableSound(bool enable);
    void LogFTUInterstitialImp(const std::string& arg);
    void LogFTUinterstitalClick(const std::string& arg);

    static A_B_TEST_SETUP_BONUS_LIVES GetCurrentBonusLivesSetup();
    // Reading always gives HINT_TEST_GROUP; writing stores the group's name and saves.
    static FIREBASE_HINT_TEST FirebaseHintTestGroup();
    static void SetFirebaseHintTestGroup(FIREBASE_HINT_TEST group);

    // Host operations.
    void SoundEnabled();
    void SoundDisabled();
    void MoreApps();
    void PrivacyPolicy();
    void FAQ();
    void Credits();
    void GoToWifiSettings();
    void ToastMessage(const std::string& message);
    void RateApp();
    void AskUserForReview(const std::string& arg);
    void OpenAppleSystemRateDialog();
    bool WasChartBoostActive();
    bool CheckIfAppIsInstaled(const std::string& packageName);
    void ShareDiploma(const std::string& imagePath, const std::string& packageName);
    void SaveDiploma(const std::string& imagePath);
    void ShareFunFactScreen(const std::string& imagePath, const std::string& packageName);
    void ShareImageForAskFriend(const std::string& imagePath, const std::string& packageName);
    void ShareOnFacebook();
    void ShareOnTwitter();
    void ShareOnInstagram();
    void DefaultShare();
    void InviteFriendsOnGoogle();
    void VisitCompanyPage();
    void VisitGamePage();
    void SubscribeOnYT();
    void FollowOnTwitter();
    void FollowOnViber();
    void FollowOnVk();
    void FollowOnLine();
    void FollowOnInstagram();
    void FollowOnTelegram();
    void SqueduleNotif(int32_t notifID, const std::string& notifText, int32_t seconds);
    void UnSqueduleNotif(int32_t notifID);
    void RegisterForLocalNotifications();
    void LogEventUsingFlurry(const std::string& eventText);
    void LogEventUsingFirebase(const std::string& eventText);
    void LogEventToFirebaseWithParam(const std::string& eventText);
    void LogEventUsingFirebaseForTest(int32_t eventText);
    void ShowInterstitial(const std::string& interstitialLocation);
    void PlayVideoAds(const std::string& videoLocation);
    void CheckVideoAds();
    std::string ReturnNativeInterstitialID();
    std::string ReturnAdmobAppID();
    void SetNativeAdLoaded(bool loaded);
    void NativeInterstitialAdClosed(const std::string& argument);
    void NativeInterstitialClicked();
    void FacebookNativeClicked();
    void ActivateNativeAdMob(bool activate);
    void ActivateNativeAdMobExpress(bool activate);
    void SendAdRevenueFromFront(int64_t revenue);

    // Hands a host message to its handler; an unknown name is logged and ignored.
    void ReceiveMessage(const std::string& name, const std::string& text);

    // Host messages.
    void SetInitalLanguage(const std::string& language);
    void SetInitialNumOfLives(const std::string& number);
    void SetInitialNumOfHints(const std::string& number);
    void SetBreakQuestionNumber(const std::string& number);
    void SetTimeBetweenAds(const std::string& number);
    void SetQuestionNumberForShowingAd(const std::string& number);
    void SetTimeBetweenAdsAfterBreakQuestion(const std::string& number);
    void SetQuestionNumberForShowingAdAfterBreakQuestion(const std::string& number);
    void PutUserInHintTestGroup(const std::string& ignored);
    void PutUserInControllGroup(const std::string& ignored);
    void RateWithAppleSystem();
    void ShowCustomRateDialog(const std::string& ignored);
    void InterstitialOpened(const std::string& opened);
    void SetTimeWhenLastAdIsClosed(const std::string& ignored);
    void InterstitialNoFill();
    void VideoAdsChecked(const std::string& ready);
    void VideoPlayBackStared(const std::string& ignored);
    void VideoPlayBackClosed(const std::string& ignored);
    void VideoAdFinished(const std::string& watched);
    void ShowNativeAdInFront(const std::string& ignored);
    void SetNativeAdTitle(const std::string& title);
    void SetNativeAdCallToActionTitle(const std::string& title);
    void SetNativeAdSocialContext(const std::string& text);
    void CloseNativeAdInFront(const std::string& ignored);
    void FriendOnGoogleInvited(const std::string& ignored);
    void ShopFacebookOfferFinished(const std::string& ignored);
    void ShopTwitterOfferFinished(const std::string& ignored);
    void ShopDeafultOfferFinished(const std::string& ignored);
    void GrantChurnGift(const std::string& ignored);

private:
    void FrontHasStarted();
    void MainSceneLoaded();
    void SceneLoaded(int buildIndex);
    void DeliverHostMessages();

    // Calls the running host activity; throws engine::HostCallError when the call fails.
    static std::optional<engine::HostValue> CallHost(const std::string& method,
                                                     const engine::HostArgs& args = {});
    static bool CallHostForBool(const std::string& method, const engine::HostArgs& args = {});
    static std::string CallHostForText(const std::string& method, const engine::HostArgs& args = {});
    // Analytics tell only of what is saved: while saves are held, a report waits for their one
    // save, in its order among the others. A report the host cannot take is logged.
    static void Report(const std::string& method, engine::HostArgs args);
    // Interface text 94 in the current language.
    static std::string ShareText();

    int messageHook_ = 0;
    // Alive as long as this bridge; the scene hook, which cannot be removed, checks it.
    std::shared_ptr<int> sceneHookToken_;
};
