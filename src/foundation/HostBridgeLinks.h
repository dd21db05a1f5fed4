#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The parts of the game that the host bridge reaches above it, as links set when the game is
// assembled. Called through Reach: a link that is not set is logged and its step skipped.
struct HostBridgeLinks {
    // Language and ProjectSetup.
    std::function<void(const std::string& language)> setInitialLanguage;
    std::function<bool()> twoLanguageModel;
    std::function<std::string()> defaultLanguage;  // the name of ProjectSetup's defaultLanguage

    // XmlParserController: interface text i, and switching on the reader's object.
    std::function<std::string(int index, bool arabicFixAllowed)> returnLocalizedText;
    std::function<void()> activateInterfaceTexts;

    // Hint_Life_Skip_Controller's initialNumberOfLives and initialNumberOfHints.
    std::function<void(int32_t)> setInitialNumberOfLives;
    std::function<void(int32_t)> setInitialNumberOfHints;

    // InterstitialController.
    std::function<void(int32_t)> setTimeBetweenAdsBeforeBreakQuestion;
    std::function<void(int32_t)> setQuestionNumberBeforeBreakQuestion;
    std::function<void(int32_t)> setTimeBetweenAdsAfterBreakQuestion;
    std::function<void(int32_t)> setQuestionNumberAfterBreakQuestion;
    std::function<void()> interstitialOpened;
    std::function<void()> interstitialClosed;
    std::function<void()> interstitialNoFill;
    std::function<void()> setTimeWhenLastAdIsClosed;

    // VideoController.
    std::function<bool()> areVideoAdsReady;
    std::function<void(bool)> setVideoAdsAreReady;
    std::function<bool()> lastVideoIsHintVideo;  // lastVideoLocationInvokeType is HINT_VIDEO
    std::function<void(bool watched)> videoAdFinished;

    // PauseQuestion() on the question screen that
    // QuestionScreenController.FindActiveQuestionScreenController() finds (nothing when none shows).
    std::function<void()> pauseActiveQuestion;

    // NativeAdsManager and NativeInterstitialAdController.
    std::function<void()> showNativeInterstitial;
    std::function<void(const std::string&)> setNativeAdTitle;
    std::function<void(const std::string&)> setNativeAdCallToActionTitle;
    std::function<void(const std::string&)> setNativeAdSocialContext;
    std::function<void(bool)> activeNativeAd;

    // ShopScreenController.
    std::function<void()> friendOnGoogleInvited;
    std::function<void()> shareOnFacebookFinished;
    std::function<void()> shareOnTwitterFinished;
    std::function<void()> shareDefaultFinished;

    // ChurnGiftController.
    std::function<void()> grantChurnGift;
    std::function<void()> checkIfChurnRewardShouldBeAdded;

    // SoundsController.isSoundEnabled, and the engine's master volume.
    std::function<bool()> isSoundEnabled;
    std::function<void(float)> setMasterVolume;
};
