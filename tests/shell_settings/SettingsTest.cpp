/*
 * Drives the settings slide of a running game by clicking its buttons, then compares what the
 * player sees with the static state, the stored values and the calls made to the host. A shared
 * fixture brings each of its tests to the main menu of a freshly reset process; opening the slide
 * is a separate step, so a test can change state first. The largest test plays real questions,
 * resets the progress and compares the store's file row by row with the rows that must survive. A
 * last test, outside the fixture, lets a bot wander through the settings and the credits while it
 * plays.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>
#include <variant>

#include "app/AutoPlayer.h"
#include "economy/ChurnGiftController.h"
#include "economy/LifeBonusController.h"
#include "foundation/CommunicationController.h"
#include "foundation/DateTimeUtils.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Image.h"
#include "platform/engine/Input.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/media/AudioService.h"
#include "platform/store/Store.h"
#include "questions/Language.h"
#include "questions/QuestionsController.h"
#include "shell/DialogsController.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueScreenController.h"
#include "shell/NotificationsController.h"
#include "shell/SettingsScreenController.h"
#include "shell/StatisticsMainScreenController.h"
#include "social/CreditsScreenController.h"
#include "support/PlayedGame.h"
#include "ui/AccessibilitySettings.h"
#include "ui/SoundsController.h"

namespace {

using K = PlayerPrefsKeys;
using Value = std::variant<int64_t, std::string>;

constexpr const char* slide = "Screens/MainMenu/SettingsSlide";
constexpr const char* resetDialog = "DialogLayer/Dialogs/ResetGameProgressDialog/DialogWrap";

// Every row of the store's file, as any SQLite tool reads it.
std::map<std::string, Value> StoredRows(const std::filesystem::path& file) {
    std::map<std::string, Value> rows;
    sqlite3* db = nullptr;
    // Reads through a separate read-only connection, so the result is what has reached the disk
    // and not what the game's store holds in memory.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr), SQLITE_OK);
    // If preparing failed, the statement is null and the loop is skipped: the test reports the
    // error and gets an empty map.
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        // SQLite owns this text and may release it at the next step, so it is copied into a string
        // at once.
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The column type is kept in the variant, so the number 7 and the text "7" do not compare
        // equal.
        if (sqlite3_column_type(statement, 1) == SQLITE_INTEGER)
            rows[key] = static_cast<int64_t>(sqlite3_column_int64(statement, 1));
        else
            rows[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has an
    // unfinalized statement.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come before Start, because controllers keep much of their state in
        // statics that outlast a single test.
        engine::ProcessState::ResetAll();
        played.Start();
        played.ReachMainMenu();
        played.game.Advance(1);
    }
    void OpenSettings() {
        played.game.Click("Screens/MainMenu/MainMenueHeader/SettingsBtn");
        played.game.Advance(0.5);
        ASSERT_TRUE(played.game.Shown(slide));
        // Forgets the calls made on the way here, so that tests can count exact numbers from this
        // point.
        played.host.ClearCalls();
    }
    // Paths in the tests are relative to the slide; this and Shown put its prefix in front.
    void Click(const std::string& path) { played.game.Click(std::string(slide) + "/" + path); }
    bool Shown(const std::string& path) const { return played.game.Shown(std::string(slide) + "/" + path); }
    engine::Store& store() { return played.game.engine().store(); }
    SettingsScreenController& settings() { return *SettingsScreenController::settingsScreenController; }

    PlayedGame played;
};

TEST_F(Settings, TheSoundSwitchIsStoredToldToTheHostAndHonoured) {
    OpenSettings();
    ASSERT_TRUE(Shown("SoundRow/SoundSwitchBtn/On"));
    Click("SoundRow/SoundSwitchBtn");
    EXPECT_FALSE(SoundsController::isSoundEnabled);
    EXPECT_EQ(store().GetInt(K::SETTINGS_SOUND_ENABLED, -1), 0);
    // One press has to reach four places: the static flag, the stored value, the audio service's
    // volume and the host.
    EXPECT_EQ(engine::AudioService::Current().masterVolume(), 0.f);
    EXPECT_EQ(played.host.CallsTo("SoundDisabled").size(), 1u);
    EXPECT_TRUE(Shown("SoundRow/SoundSwitchBtn/Off"));
    EXPECT_FALSE(Shown("SoundRow/SoundSwitchBtn/On"));

    Click("SoundRow/SoundSwitchBtn");
    EXPECT_TRUE(SoundsController::isSoundEnabled);
    EXPECT_EQ(store().GetInt(K::SETTINGS_SOUND_ENABLED, -1), 1);
    EXPECT_GT(engine::AudioService::Current().masterVolume(), 0.f);
    // The log still holds the first press, but that was recorded as "SoundDisabled", so exactly
    // one "SoundEnabled" is expected.
    EXPECT_EQ(played.host.CallsTo("SoundEnabled").size(), 1u);
    EXPECT_TRUE(Shown("SoundRow/SoundSwitchBtn/On"));
}

TEST_F(Settings, TheNotificationSwitchIsStoredForTheNotifications) {
    OpenSettings();
    // The starting state is read, not assumed, and each expectation below is derived from it.
    const bool before = NotificationsController::areNotifsEnabled;
    Click("NotificationsRow/NotifsSwitchBtn");
    EXPECT_EQ(NotificationsController::areNotifsEnabled, !before);
    EXPECT_EQ(store().GetInt(K::SETTINGS_NOTIF_ENABLED, -1), before ? 0 : 1);
    EXPECT_EQ(Shown("NotificationsRow/NotifsSwitchBtn/On"), !before);
    EXPECT_EQ(Shown("NotificationsRow/NotifsSwitchBtn/Off"), before);
    Click("NotificationsRow/NotifsSwitchBtn");
    EXPECT_EQ(NotificationsController::areNotifsEnabled, before);
    EXPECT_EQ(store().GetInt(K::SETTINGS_NOTIF_ENABLED, -1), before ? 1 : 0);
}

TEST_F(Settings, TheSwitchesShowTheStoredSettingsWhenTheSlideOpens) {
    // Both switches are changed while the slide is still closed, so it can show them as off only
    // by reading the settings as it opens.
    SoundsController::EnableSound(false);
    NotificationsController::EnableNotifs(false);
    OpenSettings();
    EXPECT_TRUE(Shown("SoundRow/SoundSwitchBtn/Off"));
    EXPECT_TRUE(Shown("NotificationsRow/NotifsSwitchBtn/Off"));
}

TEST_F(Settings, TheShareOfCorrectAnswersCountsSkipsAndTimeOutsAsIncorrect) {
    struct Case {
        int correct, wrong, skipped, timedOut;
        const char* correctText;
        const char* incorrectText;
        float fill;
        bool red;  // the bar's red for the incorrect share shows: not before any question is done
    };
    // The correct share is cut to a whole percent and the other is what remains to 100: 2 of 3
    // gives 66.67, shown as 66% and 34%. 29 of 100 is there for rounding: 0.29 * 100 in double
    // falls just below 29 and would be cut to 28. The closing row of zeros checks that a bar
    // filled earlier empties again.
    const Case cases[] = {
        {0, 0, 0, 0, "0%", "0%", 0, false},        {2, 1, 0, 0, "66%", "34%", 2.f / 3, true},
        {2, 0, 0, 1, "66%", "34%", 2.f / 3, true}, {29, 40, 20, 11, "29%", "71%", 0.29f, true},
        {1, 0, 0, 0, "100%", "0%", 1, true},       {0, 1, 1, 1, "0%", "100%", 0, true},
        {0, 0, 0, 0, "0%", "0%", 0, false},
    };
    OpenSettings();
    for (const Case& c : cases) {
        store().SetInt(K::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS, c.correct);
        store().SetInt(K::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS, c.wrong);
        store().SetInt(K::NUM_OF_SKIPED_QUESTIONS, c.skipped);
        store().SetInt(K::NUM_OF_TIMED_OUT_QUESTIONS, c.timedOut);
        // Recomputes the texts and the bar on the slide that is already open, so the cases need no
        // closing and reopening.
        settings().SetUpSettingsScreen();
        SCOPED_TRACE(std::to_string(c.correct) + " correct of " +
                     std::to_string(c.correct + c.wrong + c.skipped + c.timedOut));
        EXPECT_EQ(played.game.TextOf(std::string(slide) + "/CorrectShare/CorrectPercent"), c.correctText);
        EXPECT_EQ(played.game.TextOf(std::string(slide) + "/CorrectShare/IncorrectPercent"), c.incorrectText);
        // The fill is the exact fraction, not the cut percentage: 0.6667 for 2 of 3, not 0.66.
        EXPECT_NEAR(settings().correctlyAnswerdStatisticsImageMask->fillAmount, c.fill, 1e-6);
        EXPECT_EQ(Shown("CorrectShare/Track/WrongFill"), c.red);
    }
}

TEST_F(Settings, PagesOpenThroughTheHostOnlineAndOfflineShowTheToast) {
    // Pairs each button with the one host method it must call when online.
    const std::pair<const char*, const char*> pages[] = {{"PrivacyPolicyBtn", "PrivacyPolicy"},
                                                         {"FAQBtn", "FAQ"}};
    OpenSettings();
    for (const auto& [button, method] : pages) {
        SCOPED_TRACE(button);
        played.game.device().reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        played.host.ClearCalls();
        Click(button);
        // Comparing the whole list also rules out a toast while online and, in the offline half
        // below, a call that opens the page.
        EXPECT_EQ(played.host.MethodsCalled(), std::vector<std::string>{method});

        played.game.device().reachability = engine::NetworkReachability::NotReachable;
        played.host.ClearCalls();
        Click(button);
        EXPECT_EQ(played.host.MethodsCalled(), std::vector<std::string>{"ToastMessage"});
    }
}

TEST_F(Settings, CreditsOpenOverTheMenuAndTheBackKeyClosesThem) {
    OpenSettings();
    Click("CreditsBtn");
    played.game.Advance(0.2);
    EXPECT_TRUE(CreditsScreenController::creditsScreenOpend);
    EXPECT_TRUE(played.game.Shown("Overlays/Credits"));
    // The back key must close only the overlay; the menu underneath is checked at the end.
    played.game.engine().input().BackKey();
    played.game.Advance(0.2);
    EXPECT_FALSE(CreditsScreenController::creditsScreenOpend);
    EXPECT_FALSE(played.game.Shown("Overlays/Credits"));
    EXPECT_TRUE(played.game.Shown("Screens/MainMenu"));
}

TEST_F(Settings, NoInTheResetDialogKeepsEverything) {
    // A count that a reset would erase, so finding 3 afterwards proves that none took place.
    store().SetInt(K::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS, 3);
    OpenSettings();
    Click("ResetProgressBtn");
    played.game.Advance(0.4);
    ASSERT_TRUE(DialogsController::dialogsController->IsShown(DialogMode::ResetGameProgress));
    played.game.Click(std::string(resetDialog) + "/NoBtn");
    played.game.Advance(0.4);
    EXPECT_FALSE(DialogsController::dialogsController->containerShown());
    EXPECT_EQ(store().GetInt(K::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS), 3);
}

// After real play, yes in the reset dialog leaves in the store's file exactly the carried-over
// keys with their values, and the reloaded menu starts the series from its first question.
TEST_F(Settings, TheResetKeepsExactlyWhatItCarriesOverKeyByKey) {
    // Real play fills the store with per-question keys that a hand-written setup could miss. The
    // mixed rates let correct, wrong and skipped answers all occur.
    AutoPlayer player(played.game.engine(), {.questions = 6, .correctRate = 0.6, .skipRate = 0.2});
    // Runs frame by frame for at most eight minutes of game time, and stops sooner when the bot
    // has nothing more to do.
    for (double t = 0; t < 60.0 * 8 && player.Act(); t += GameHarness::frameSeconds) played.game.Frame();
    ASSERT_EQ(player.questionsPlayed(), 6);

    const std::string freeOffer = "ShareOnFacebook";
    // Chosen on either side of the reset's minimum of ten: 4 lives must rise to 10, while 25 hints
    // must stay.
    store().SetInt(K::LIVES_NUMBER_KEY, 4);
    store().SetInt(K::HINT_NUMBER_KEY, 25);
    store().SetInt(K::NOTIF_PRE_PERMISSION_SHOWN, 1);
    store().SetInt(ChurnGiftController::GRANT_CHURN_GIFT_ON_PAUSE_PREFS_KEY, 0);
    store().SetInt(ChurnGiftController::AWARD_USER_WITH_GIFT_PREFS_KEY, 1);
    store().SetInt(freeOffer, 1);
    // This permission and the country code below are missing from the expected rows, so they check
    // that the reset erases them.
    store().SetInt(K::USER_PERMISSION_3G_GRANTED, 1);
    store().SetString(K::CURRENTLY_DETECTED_COUNTRY_CODE, "DE");
    CommunicationController::SetFirebaseHintTestGroup(
        CommunicationController::FIREBASE_HINT_TEST::HINT_TEST_GROUP);
    SoundsController::EnableSound(false);
    AccessibilitySettings::SetLargerText(true);
    AccessibilitySettings::SetAnswerMarks(true);
    NotificationsController::EnableNotifs(false);
    // Only the static is set here, yet the file must hold 7 after the reset.
    LoaderController::numOfEntries = 7;
    // The streak in memory has to go back to zero along with the stored progress.
    QuestionsController::NumberOfQuestionsAnsweeredCorrectlyInRow = 2;
    // Without this save, the copy of the file taken next could lack the values just set.
    ASSERT_TRUE(store().Save());

    const std::map<std::string, Value> before = StoredRows(store().file());
    // Which counters exist depends on how the bot's six answers fell, so one of the three is
    // enough.
    ASSERT_TRUE(before.count(K::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS) ||
                before.count(K::NUM_OF_SKIPED_QUESTIONS) ||
                before.count(K::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS));
    // The expected rows below look this key up with at(), which would throw if it were absent.
    ASSERT_TRUE(before.count(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY));
    ASSERT_GT(before.size(), 20u) << "play stored its per-question values";

    DialogsController::dialogsController->ActivateDialog(DialogMode::ResetGameProgress);
    played.game.Advance(0.4);
    // The test calls no Save after this click: the game itself has to bring the reset store to
    // disk.
    played.game.Click(std::string(resetDialog) + "/YesBtn");

    // The complete contents allowed after the reset. Most values are those set above; the bonus
    // time is taken from the earlier copy, and the bonus state falls back to "BonusNotCollected"
    // if play had not stored one.
    const std::map<std::string, Value> expected = {
        {K::LIVES_NUMBER_KEY, int64_t{10}},
        {K::HINT_NUMBER_KEY, int64_t{25}},
        {K::NOTIF_PRE_PERMISSION_SHOWN, int64_t{1}},
        {ChurnGiftController::GRANT_CHURN_GIFT_ON_PAUSE_PREFS_KEY, int64_t{0}},
        {ChurnGiftController::AWARD_USER_WITH_GIFT_PREFS_KEY, int64_t{1}},
        {K::SETTINGS_SOUND_ENABLED, int64_t{0}},
        {K::SETTINGS_NOTIF_ENABLED, int64_t{0}},
        {K::SETTINGS_LARGER_TEXT, int64_t{1}},
        {K::SETTINGS_REDUCED_MOTION, int64_t{0}},
        {K::SETTINGS_ANSWER_MARKS, int64_t{1}},
        {K::CURRENT_LANGUAGE_KEY, std::string("ENGLISH")},
        {K::NUMBER_OF_ENTRIES_IN_APP, int64_t{7}},
        {CommunicationController::FIREBASE_HINT_TEST_PREFS_KEY, std::string("HINT_TEST_GROUP")},
        {LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY,
         before.at(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY)},
        {LifeBonusController::BONUS_STATE_PREFSKEY_PREFIX,
         before.count(LifeBonusController::BONUS_STATE_PREFSKEY_PREFIX)
             ? before.at(LifeBonusController::BONUS_STATE_PREFSKEY_PREFIX)
             : Value(std::string("BonusNotCollected"))},
        {freeOffer, int64_t{1}},
    };
    const std::map<std::string, Value> after = StoredRows(store().file());
    // Looks for extra keys and changed values. The loop after it looks the other way, for expected
    // keys that are gone; only together do they show that the two sets are equal.
    for (const auto& [key, value] : after) {
        auto it = expected.find(key);
        if (it == expected.end())
            ADD_FAILURE() << "kept a key the reset erases: " << key;
        else
            EXPECT_EQ(value, it->second) << key;
    }
    for (const auto& [key, value] : expected) EXPECT_TRUE(after.count(key)) << "lost " << key;
    EXPECT_EQ(QuestionsController::NumberOfQuestionsAnsweeredCorrectlyInRow, 0);

    // The menu can already be shown behind the loading screen, so the reload counts as finished
    // only when that screen is gone.
    ASSERT_TRUE(played.RunUntil(
        [&] { return played.game.Shown("Screens/MainMenu") && !played.LoadingScreenShown(); }));
    // Recomputed from the reset store; equal totals mean that no question counts as done any more.
    QuestionsController::refreshStatisticsValues();
    EXPECT_EQ(QuestionsController::TotalNumOfLeftQuestions, QuestionsController::TotalNumOfQuestions);
    EXPECT_EQ(Language::SELECTED_LANGUAGE(), "ENGLISH");
    EXPECT_FALSE(SoundsController::isSoundEnabled);
}

TEST_F(Settings, AResetKeepsMoreThanTenAndRaisesLessToTen) {
    struct Case {
        int lives, hints, livesAfter, hintsAfter;
    };
    // Ten is a minimum for each number on its own: 31 lives stay 31 while 0 hints become 10 in the
    // same reset.
    for (const Case& c : {Case{4, 25, 10, 25}, Case{10, 10, 10, 10}, Case{31, 0, 31, 10}}) {
        store().SetInt(K::LIVES_NUMBER_KEY, c.lives);
        store().SetInt(K::HINT_NUMBER_KEY, c.hints);
        // Calls the reset directly, without the dialog, whose path the test above covers.
        SettingsScreenController::ResetGameProgress();
        EXPECT_EQ(store().GetInt(K::LIVES_NUMBER_KEY, -1), c.livesAfter) << c.lives << " lives";
        EXPECT_EQ(store().GetInt(K::HINT_NUMBER_KEY, -1), c.hintsAfter) << c.hints << " hints";
        // Each reset reloads the game. Waiting for the menu keeps the next case from changing the
        // store in the middle of that.
        ASSERT_TRUE(played.RunUntil(
            [&] { return played.game.Shown("Screens/MainMenu") && !played.LoadingScreenShown(); }));
    }
}

}  // namespace

namespace {

// A bot that looks into the settings and the credits at every visit of the menu still gets out
// of them and plays on.
TEST(SettingsBot, LooksAtTheSettingsAndTheCreditsAndGetsOut) {
    engine::ProcessState::ResetAll();
    PlayedGame played;
    // Plenty of lives, stored before the start, so wrong answers do not run the bot out of them in
    // the middle of the test.
    played.game.engine().store().SetInt(K::LIVES_NUMBER_KEY, 100);
    played.Start();
    played.ReachMainMenu();
    // A rate of 1 makes the visit to the settings certain at each stop in the menu, not a matter
    // of chance.
    AutoPlayer player(played.game.engine(), {.questions = 2, .settingsRate = 1});
    bool sawSettings = false, sawCredits = false;
    for (double t = 0; t < 60.0 * 3 && player.Act(); t += GameHarness::frameSeconds) {
        played.game.Frame();
        // Both screens are closed again by the end, so a sighting in a single frame has to be
        // remembered.
        sawSettings |= played.game.Shown("Screens/MainMenu/SettingsSlide");
        sawCredits |= played.game.Shown("Overlays/Credits");
    }
    // Both questions played within three minutes of game time shows that the bot did not get stuck
    // in either screen.
    EXPECT_EQ(player.questionsPlayed(), 2);
    EXPECT_TRUE(sawSettings);
    EXPECT_TRUE(sawCredits);
    EXPECT_FALSE(CreditsScreenController::creditsScreenOpend);
}

}  // namespace
