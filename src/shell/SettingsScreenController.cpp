/*
 * Shows the settings and the answer statistics, and carries out the progress reset. The toggle
 * handlers flip a setting in the class that owns it and then repaint the whole screen through
 * SetUpSettingsScreen, so what is shown comes from the static values and not from a copy kept
 * here. Pages of the host and the social login are tried only when online; otherwise a toast says
 * so. ResetGameProgress is static and works on the store alone: it saves aside what must survive,
 * wipes everything, writes the kept values back and reloads the main scene.
 */
#include "shell/SettingsScreenController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/ChurnGiftController.h"
#include "economy/LifeBonusController.h"
#include "foundation/CommunicationController.h"
#include "foundation/DateTimeUtils.h"
#include "foundation/InterfaceText.h"
#include "foundation/OtherUtils.h"
#include "foundation/PlayerPrefsKeys.h"
#include "foundation/SceneNames.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/files/DataFiles.h"
#include "platform/store/Store.h"
#include "questions/DownloadImagesController.h"
#include "questions/Language.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "shell/DialogsController.h"
#include "shell/LoaderController.h"
#include "shell/NotificationsController.h"
#include "social/CreditsScreenController.h"
#include "social/FacebookController.h"
#include "ui/AccessibilitySettings.h"
#include "ui/Hint_Life_Skip_Controller.h"
#include "ui/SoundsController.h"

SettingsScreenController* SettingsScreenController::settingsScreenController = nullptr;

namespace {

engine::Store& Prefs() {
    return engine::Engine::Get().store();
}

// The free shop offers, by the stored key that marks each one fulfilled.
const char* const freeOfferKeys[] = {
    "watch_video",       "InviteFriendsOnGoogle", "ShareOnFacebook",  "ShareOnTwitter",
    "ShareOnInstagram",  "DefaultShare",          "VisitCompanyPage", "VisitGamePage",
    "SubscribeOnYT",     "FollowOnTwitter",       "FollowOnViber",    "FollowOnVk",
    "FollowOnInstagram", "FollowOnTelegram",
};

// A reset leaves at least this many hints and lives. It has to match the count read from an
// emptied store, since nothing is added when the kept number is no higher.
constexpr int32_t keptAtLeast = 10;
// Stands for a missing key, so a stored value must differ from it to survive a reset.
constexpr int32_t absent = -1;

// Tells a missing key from a stored 0, which a plain read with default 0 would mix up.
int32_t IntOrAbsent(const std::string& key) {
    return Prefs().HasKey(key) ? Prefs().GetInt(key, 0) : absent;
}

void ToastNoConnection() {
    if (auto* bridge = CommunicationController::communicationController)
        bridge->ToastMessage(XmlParserController::ReturnLocalizedText(InterfaceText::NoConnection, true));
    else
        spdlog::warn("settings: no host bridge for the no-connection notice");
}

// Online, the host page; offline, the no-connection toast.
void OpenHostPage(void (CommunicationController::*page)()) {
    // Looked up before the online check because the toast needs the bridge as well as the page
    // does.
    auto* bridge = CommunicationController::communicationController;
    if (!bridge) {
        spdlog::warn("settings: no host bridge to open a page");
        return;
    }
    if (OtherUtils::IsOnline())
        (bridge->*page)();
    else
        ToastNoConnection();
}

}  // namespace

// The two objects show opposite states, so one call is enough to flip the pair; either may be
// missing.
void SettingsScreenController::Switch::Show(bool enabled) const {
    if (on) on->SetActive(enabled);
    if (off) off->SetActive(!enabled);
}

void SettingsScreenController::Awake() {
    settingsScreenController = this;
}

void SettingsScreenController::OnDestroy() {
    if (settingsScreenController == this) settingsScreenController = nullptr;
}

void SettingsScreenController::Start() {
    // The handler is captured by value, so the listener still holds it after this call has
    // returned.
    auto wire = [this](engine::Button* button, void (SettingsScreenController::*handler)()) {
        if (button) button->AddListener([this, handler] { (this->*handler)(); });
    };
    wire(SoundBtn, &SettingsScreenController::SoundBtnClicked);
    wire(NotificationsBtn, &SettingsScreenController::NotifsBtnClicked);
    wire(LargerTextBtn, &SettingsScreenController::LargerTextBtnClicked);
    wire(ReducedMotionBtn, &SettingsScreenController::ReducedMotionBtnClicked);
    wire(AnswerMarksBtn, &SettingsScreenController::AnswerMarksBtnClicked);
    wire(PrivacyPolicyBtn, &SettingsScreenController::PrivacyPolicyBtnClicked);
    wire(FAQBtn, &SettingsScreenController::FAQBtnClicked);
    wire(CreditsBtn, &SettingsScreenController::CreditsBtnClicked);
    wire(ResetProgressBtn, &SettingsScreenController::ResetBtnClicked);
    // The logged-out panel is itself the connect button.
    wire(FBLogedOutProfileInfoWrapper, &SettingsScreenController::FB_ConnectBtnClicked);
    wire(FB_DisconnectBtn, &SettingsScreenController::FB_DisconnectBtnClicked);
    // From here on OnEnable repaints too; the first painting is done right below.
    started_ = true;
    SetUpSettingsScreen();
}

// An enabling before Start is ignored, because Start paints the screen itself; later ones refresh
// values that changed while the screen was closed.
void SettingsScreenController::OnEnable() {
    if (started_) SetUpSettingsScreen();
}

void SettingsScreenController::SetUpSettingsScreen() {
    soundEnabledSwitch.Show(SoundsController::isSoundEnabled);
    notifsEnabledSwitch.Show(NotificationsController::areNotifsEnabled);
    largerTextSwitch.Show(AccessibilitySettings::largerText);
    reducedMotionSwitch.Show(AccessibilitySettings::reducedMotion);
    answerMarksSwitch.Show(AccessibilitySettings::answerMarks);
    // Only without a controller is the Facebook part painted directly from here, and it then shows
    // the logged-out state.
    if (auto* facebook = FacebookController::facebookController)
        facebook->checkFacebookLoginState();
    else
        SetupFacebookPart();

    QuestionsController::refreshStatisticsValues();
    // Questions no longer open, whether answered rightly or not: 300 in all with 200 left give
    // 100.
    const int32_t done =
        QuestionsController::TotalNumOfQuestions - QuestionsController::TotalNumOfLeftQuestions;
    float fill = 0;
    int32_t correct = 0;
    // With nothing done yet the values stay 0, which also avoids a division by zero.
    if (done > 0) {
        // The upper limit is above 0 here, so the clamp has a valid range, and neither the fill
        // can pass 1 nor the percentage 100. The 64-bit product below cannot overflow when
        // multiplied by 100.
        const int32_t answered = std::clamp(QuestionsController::TotalNumOfAnsweredQuestions, 0, done);
        fill = static_cast<float>(answered) / static_cast<float>(done);
        // Whole percents, cut off exactly: 2 of 3 reads 66, 29 of 100 reads 29.
        correct = static_cast<int32_t>(int64_t{answered} * 100 / done);
    }
    if (correctlyAnswerdStatisticsImageMask) correctlyAnswerdStatisticsImageMask->fillAmount = fill;
    if (incorrectlyAnswerdStatisticsImage) incorrectlyAnswerdStatisticsImage->object().SetActive(done > 0);
    if (correctlyAnswerdPercentigeLabel)
        correctlyAnswerdPercentigeLabel->text = std::to_string(correct) + "%";
    // Taken from the cut-off value so that the labels add up to 100: 66% right leaves 34% wrong.
    // With nothing done both read 0%.
    if (incorrectlyAnswerdPercentigeLabel)
        incorrectlyAnswerdPercentigeLabel->text = std::to_string(done > 0 ? 100 - correct : 0) + "%";
}

void SettingsScreenController::SoundBtnClicked() {
    // The switch comes before the click sound here, and the flag is read again afterwards so that
    // the host is told the new state.
    SoundsController::EnableSound(!SoundsController::isSoundEnabled);
    if (auto* bridge = CommunicationController::communicationController) {
        if (SoundsController::isSoundEnabled)
            bridge->SoundEnabled();
        else
            bridge->SoundDisabled();
    }
    // Heard only when sound has just come on.
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    SetUpSettingsScreen();
}

void SettingsScreenController::NotifsBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    // Notices are neither scheduled nor cancelled by this click; the stored switch takes effect at
    // the next pause.
    NotificationsController::EnableNotifs(!NotificationsController::areNotifsEnabled);
    SetUpSettingsScreen();
}

void SettingsScreenController::LargerTextBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    AccessibilitySettings::SetLargerText(!AccessibilitySettings::largerText);
    SetUpSettingsScreen();
}

void SettingsScreenController::ReducedMotionBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    AccessibilitySettings::SetReducedMotion(!AccessibilitySettings::reducedMotion);
    SetUpSettingsScreen();
}

void SettingsScreenController::AnswerMarksBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    AccessibilitySettings::SetAnswerMarks(!AccessibilitySettings::answerMarks);
    SetUpSettingsScreen();
}

void SettingsScreenController::PrivacyPolicyBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    OpenHostPage(&CommunicationController::PrivacyPolicy);
}

void SettingsScreenController::FAQBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    OpenHostPage(&CommunicationController::FAQ);
}

// The credits are a screen of the app itself, so they open without an online check.
void SettingsScreenController::CreditsBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    if (auto* credits = CreditsScreenController::creditsScreenController)
        credits->Activate(true);
    else
        spdlog::warn("settings: no credits screen to open");
}

void SettingsScreenController::SetupFacebookPart() {
    // A missing picture shows the placeholder and a missing name the empty text, so nothing of
    // an earlier account stays on screen.
    const std::string picturePath = FacebookController::UserImagePath();
    // Stays empty if there is no file, and may be empty after loading; either way the placeholder
    // is used.
    engine::PictureHandle picture;
    if (engine::Engine::Get().dataFiles().Exists(picturePath))
        picture = DownloadImagesController::GetSpriteFromPath(picturePath);
    if (UserFbImage) UserFbImage->picture = picture ? picture : placeholderFbImage;
    if (UseFBName)
        UseFBName->text = engine::Engine::Get().store().GetString(FacebookController::FB_USER_NAME_PREFS_KEY);

    // Without a controller the player counts as logged out, even if a picture and a name are still
    // stored.
    const bool loggedIn =
        FacebookController::facebookController && FacebookController::facebookController->IsUserLoggedIn();
    if (FB_DisconnectBtn) FB_DisconnectBtn->object().SetActive(loggedIn);
    if (FBLogedInProfileInfoWrapper) FBLogedInProfileInfoWrapper->SetActive(loggedIn);
    if (FBLogedOutProfileInfoWrapper) FBLogedOutProfileInfoWrapper->object().SetActive(!loggedIn);
}

void SettingsScreenController::FB_ConnectBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    // Checked before the login, so an offline player gets the toast instead of a login attempt.
    if (!OtherUtils::IsOnline()) {
        ToastNoConnection();
        return;
    }
    if (auto* facebook = FacebookController::facebookController)
        facebook->LoginWithFacebook();
    else
        spdlog::warn("settings: no social login to connect with");
}

void SettingsScreenController::FB_DisconnectBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    if (auto* facebook = FacebookController::facebookController) facebook->LogoutFromFacebook();
}

// Only opens the question; the reset itself runs when the dialog's yes button is clicked.
void SettingsScreenController::ResetBtnClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    if (auto* dialogs = DialogsController::dialogsController)
        dialogs->ActivateDialog(DialogMode::ResetGameProgress);
}

// Works in a fixed order: whatever is to be kept from the store must be read before DeleteAll, and
// written back after it. A new key that should outlive a reset needs both halves, or it is lost
// with the progress. Settings held in static fields need only the second half.
void SettingsScreenController::ResetGameProgress() {
    engine::Store& store = Prefs();

    // An offer counts as fulfilled by its key being there, whatever the value, so only the names
    // are collected.
    std::vector<std::string> fulfilledOffers;
    for (const char* key : freeOfferKeys)
        if (store.HasKey(key)) fulfilledOffers.emplace_back(key);
    QuestionsController::NumberOfQuestionsAnsweeredCorrectlyInRow = 0;
    const bool notificationPrePermisionShown = store.HasKey(PlayerPrefsKeys::NOTIF_PRE_PERMISSION_SHOWN);
    const int32_t grantChurnGiftInt = IntOrAbsent(ChurnGiftController::GRANT_CHURN_GIFT_ON_PAUSE_PREFS_KEY);
    const int32_t awardUserChurnGiftInt = IntOrAbsent(ChurnGiftController::AWARD_USER_WITH_GIFT_PREFS_KEY);
    const CommunicationController::FIREBASE_HINT_TEST storedValueAbHintTest =
        CommunicationController::FirebaseHintTestGroup();
    // Low counts are raised and high ones kept: 6 hints become 10, while 14 stay 14.
    const int32_t numberOfHints = std::max(Hint_Life_Skip_Controller::ReturnNumberOfHints(), keptAtLeast);
    const int32_t numberOfLives = std::max(Hint_Life_Skip_Controller::ReturnNumberOfLives(), keptAtLeast);
    const DateTime lastTimeOfBonusCollection =
        DateTimeUtils::GetDateTimeFromPlayerPrefs(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY)
            .dateTime;
    // If no state was stored, the name of the uncollected state is kept instead, so the key exists
    // after the reset in any case.
    const std::string prefsStoredValue = store.GetString(
        LifeBonusController::BONUS_STATE_PREFSKEY_PREFIX,
        LifeBonusController::BonusStateName(LifeBonusController::BonusState::BonusNotCollected));

    store.DeleteAll();

    // The counts read the initial 10 now that their keys are gone.
    Hint_Life_Skip_Controller::ChangeNumberOfHints(
        numberOfHints > keptAtLeast ? numberOfHints - Hint_Life_Skip_Controller::ReturnNumberOfHints() : 0);
    // The change is relative, so the count now read is taken off first: 14 kept lives against 10
    // give 4 more, while a kept 10 gives 0.
    Hint_Life_Skip_Controller::ChangeNumberOfLives(
        numberOfLives > keptAtLeast ? numberOfLives - Hint_Life_Skip_Controller::ReturnNumberOfLives() : 0);
    // A key that was missing before stays missing, instead of coming back as -1.
    if (grantChurnGiftInt != absent)
        store.SetInt(ChurnGiftController::GRANT_CHURN_GIFT_ON_PAUSE_PREFS_KEY, grantChurnGiftInt);
    if (awardUserChurnGiftInt != absent)
        store.SetInt(ChurnGiftController::AWARD_USER_WITH_GIFT_PREFS_KEY, awardUserChurnGiftInt);
    store.Save();

    // Only the presence of this mark was remembered, so it comes back as 1, or not at all if the
    // player has yet to see that dialog.
    if (notificationPrePermisionShown) store.SetInt(PlayerPrefsKeys::NOTIF_PRE_PERMISSION_SHOWN, 1);
    // DeleteAll removed the stored settings but not the static fields, so each setter is handed
    // its own current value to store it again.
    NotificationsController::EnableNotifs(NotificationsController::areNotifsEnabled);
    SoundsController::EnableSound(SoundsController::isSoundEnabled);
    AccessibilitySettings::SetLargerText(AccessibilitySettings::largerText);
    AccessibilitySettings::SetReducedMotion(AccessibilitySettings::reducedMotion);
    AccessibilitySettings::SetAnswerMarks(AccessibilitySettings::answerMarks);
    store.SetString(PlayerPrefsKeys::CURRENT_LANGUAGE_KEY, Language::SELECTED_LANGUAGE());
    // Taken from the loader's static count, so the number of app entries runs on across a reset.
    store.SetInt(PlayerPrefsKeys::NUMBER_OF_ENTRIES_IN_APP, LoaderController::numOfEntries);
    CommunicationController::SetFirebaseHintTestGroup(storedValueAbHintTest);

    // Time and state belong together: the bonus-life notice counts its remaining wait from this
    // time when the state says collected. Restoring just one of them would give a wrong wait or
    // lose it.
    DateTimeUtils::StoreDateTimeInPlayerPrefs(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY,
                                              lastTimeOfBonusCollection);
    store.SetString(LifeBonusController::BONUS_STATE_PREFSKEY_PREFIX, prefsStoredValue);

    for (const std::string& key : fulfilledOffers) store.SetInt(key, 1);
    // Saved before the scene is loaded, so that the restored values are written out even if no
    // loader is there to reload it.
    store.Save();

    // Without a loader the reset still stands in the store, but the scene stays up with what it
    // had already read.
    if (auto* loader = LoaderController::loaderController)
        loader->ActivateScene(SceneNames::mainScene);
    else
        spdlog::error("reset: no loader to reload the main scene");
}
