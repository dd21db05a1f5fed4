// What the game asks the host to show while it is in the background, and when.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "economy/ChurnGiftController.h"
#include "economy/LifeBonusController.h"
#include "foundation/CommunicationController.h"
#include "foundation/DateTimeUtils.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/SceneObject.h"
#include "platform/host/HostCallError.h"
#include "platform/store/Store.h"
#include "questions/JsonController.h"
#include "questions/QuestionsController.h"
#include "shell/NotificationsController.h"
#include "support/GameHarness.h"
#include "support/ScriptedHost.h"

namespace {

using N = NotificationsController;
using Bonus = LifeBonusController;

// One recorded "SqueduleNotif" call, with its arguments in the order the host receives them:
// identifier, text, delay in seconds.
struct Scheduled {
    int32_t id;
    std::string text;
    int32_t seconds;
};

// Each wording has its own identifier, so a test can accept whichever one was drawn and still
// check that its text belongs to it.
const std::map<int32_t, std::string> bonusWordings = {
    {1003, "Your free life is ready. Come back and keep playing!"},
    {1004, "A new life is waiting for you. Can you answer the next question?"},
    {1005, "The hourly bonus is ready. Collect it now!"},
};

// The bridge and the notifications on a start scene, over a scripted host, with two questions
// in play: a typed answer, then a true/false question whose answer is false.
class Notifications : public ::testing::Test {
public:
    // Only registers scene 0. Nothing is created until Start loads it, which leaves a test room to
    // change the store and the static state first.
    Notifications() {
        game.engine().scenes().SetBuildScene(0, "Start", [](engine::SceneObject& root) {
            root.AddChild("Bridge").AddComponent<CommunicationController>();
            auto& services = root.AddChild("Services");
            services.AddComponent<Bonus>();
            services.AddComponent<N>();
        });
        // A schedule entry joins a section name and a key: "QA_JSON_ID_1" is entry "1" of
        // "QA_JSON". The schedule's order decides which question is current and which comes next.
        JsonController::StoreJsonInMemory("ENGLISH", R"({"schedule": ["QA_JSON_ID_1", "trueFalse_JSON_ID_1"],
            "QA_JSON": {"1": {"answers": ["MONT BLANC"]}},
            "trueFalse_JSON": {"1": {"answers": [{"answer": "false"}]}}})");
        // Parsing comes before the refresh, so the statistics are computed with both questions
        // loaded.
        QuestionsController::ParseAllQuestionsFromJson();
        QuestionsController::refreshStatisticsValues();
    }

    // Creates the components, then drops the host calls made while loading, so that a test counts
    // only what its own steps cause.
    void Start() {
        game.engine().scenes().LoadScene(0);
        host.ClearCalls();
    }
    // The bonus life collected `minutesAgo`, in the given state.
    void BonusCollected(int minutesAgo, Bonus::BonusState state = Bonus::BonusState::BonusCollected) {
        // The bonus takes an hour to become ready, so a time stored 48 minutes back leaves 12
        // minutes to wait.
        DateTimeUtils::StoreDateTimeInPlayerPrefs(Bonus::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY,
                                                  DateTimeUtils::Now() - std::chrono::minutes(minutesAgo));
        Bonus::setBonusState(state);
    }
    // Marks a question as answered in the shared dictionary. An identifier that was not parsed
    // makes at() throw instead of adding an empty entry.
    static void Played(const std::string& id) {
        QuestionsController::questionsDictionary.at(id).question->Question_State(
            QuestionState::QuestionAnswerd);
    }

    void Pause() { game.engine().SendApplicationPause(true); }
    void Resume() { game.engine().SendApplicationPause(false); }
    // Rebuilds the notices from the host's call log, in call order. A call with too few arguments
    // or another argument type throws here and so fails the test.
    std::vector<Scheduled> ScheduledNotifs() const {
        std::vector<Scheduled> scheduled;
        for (const auto& call : host.CallsTo("SqueduleNotif"))
            scheduled.push_back({std::get<int32_t>(call.args.at(0)), std::get<std::string>(call.args.at(1)),
                                 std::get<int32_t>(call.args.at(2))});
        return scheduled;
    }
    // Keeps the call order, which the resume test compares as well as the identifiers themselves.
    std::vector<int32_t> Cancelled() const {
        std::vector<int32_t> ids;
        for (const auto& call : host.CallsTo("UnSqueduleNotif"))
            ids.push_back(std::get<int32_t>(call.args.at(0)));
        return ids;
    }
    engine::Store& store() { return game.engine().store(); }

    ScriptedHost host;  // before the game, so that the bridge never outlives it
    GameHarness game;
};

// One row of the pause table: a setup step and the notices expected after it. An empty optional,
// or false for churn, means that notice must be absent.
struct PauseCase {
    const char* name;
    std::function<void(Notifications&)> before;
    std::optional<int> bonusSeconds;  // none: no bonus-life notice
    std::optional<std::string> teaser;
    bool churn;
};

// GoogleTest finds this function through the type's namespace and prints the case's name;
// otherwise it would dump the struct's raw bytes.
void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

class NotificationsOnPause : public Notifications, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(NotificationsOnPause, ScheduleWhatIsDueWithItsTextAndDelay) {
    const PauseCase& c = GetParam();
    // The setup runs before the scene is loaded, so the components are created with the case's
    // state already in place.
    c.before(*this);
    Start();
    Pause();

    std::vector<Scheduled> scheduled = ScheduledNotifs();
    // Index of the next unchecked notice. An expected notice moves it on and an absent one does
    // not, so the order bonus, teaser, reminder is checked too. ChurnGiftGranted uses indexes 0, 1
    // and 2 and ends with next at 3, which must equal the list's size.
    size_t next = 0;
    if (c.bonusSeconds) {
        ASSERT_GT(scheduled.size(), next);
        const Scheduled& bonus = scheduled[next++];
        ASSERT_TRUE(bonusWordings.contains(bonus.id)) << bonus.id;
        EXPECT_EQ(bonus.text, bonusWordings.at(bonus.id));
        // Cut toward zero, and a moment passes between storing the time and the pause.
        EXPECT_LE(bonus.seconds, *c.bonusSeconds);
        // Two seconds of slack: for a wait of 12 minutes, 718 to 720 pass.
        EXPECT_GE(bonus.seconds, *c.bonusSeconds - 2);
    }
    if (c.teaser) {
        ASSERT_GT(scheduled.size(), next);
        EXPECT_EQ(scheduled[next].id, 1001);
        EXPECT_EQ(scheduled[next].text, *c.teaser);
        // Three days, 259200 seconds, whatever the bonus is doing.
        EXPECT_EQ(scheduled[next].seconds, 3 * 24 * 3600);
        ++next;
    }
    if (c.churn) {
        ASSERT_GT(scheduled.size(), next);
        EXPECT_EQ(scheduled[next].id, 1002);
        EXPECT_EQ(scheduled[next].text, "A gift of free lives is waiting for you!");
        EXPECT_EQ(scheduled[next].seconds, 3600);
        ++next;
    }
    EXPECT_EQ(scheduled.size(), next) << "nothing else is scheduled";
    // Checked in every case: where no gift was granted the flag must simply still be false, and
    // where one was, the pause must have cleared it.
    EXPECT_FALSE(ChurnGiftController::scheduleNotifOnNextPause) << "the reminder is scheduled once";
}

const std::string teaserMontBlanc = "Do you know the answer is MONT BLANC? Come back and find out why!";

INSTANTIATE_TEST_SUITE_P(
    Pauses, NotificationsOnPause,
    ::testing::Values(PauseCase{"BonusReadyInTwelveMinutes", [](Notifications& t) { t.BonusCollected(48); },
                                12 * 60, teaserMontBlanc, false},
                      PauseCase{"BonusCollectedFiftyNineMinutesAgo",
                                [](Notifications& t) { t.BonusCollected(59); }, 60, teaserMontBlanc, false},
                      PauseCase{"BonusAlreadyWaiting", [](Notifications& t) { t.BonusCollected(61); },
                                std::nullopt, teaserMontBlanc, false},
                      PauseCase{"BonusNotCollected",
                                [](Notifications& t) {
                                    // Ten minutes after the stored time, 50 would still be left,
                                    // but in this state no bonus notice is due.
                                    t.BonusCollected(10, Bonus::BonusState::BonusNotCollected);
                                },
                                std::nullopt, teaserMontBlanc, false},
                      PauseCase{"CurrentQuestionPlayedTeasesTheNextOne",
                                [](Notifications&) { Notifications::Played("QA_JSON_ID_1"); }, std::nullopt,
                                "Do you know the answer is FALSE? Come back and find out why!", false},
                      PauseCase{"DiplomaAchieved",
                                [](Notifications& t) {
                                    // Two correct answers cover both questions in play, so none is
                                    // left to tease. The constructor has already computed the
                                    // statistics from a count of zero, hence the second refresh.
                                    t.store().SetInt(PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS, 2);
                                    QuestionsController::refreshStatisticsValues();
                                },
                                std::nullopt, std::nullopt, false},
                      PauseCase{"ChurnGiftGranted",
                                [](Notifications& t) {
                                    t.BonusCollected(30);
                                    // The flag is static and not part of the fixture, so it has to
                                    // be cleared by the code under test; the case above checks
                                    // that it is.
                                    ChurnGiftController::scheduleNotifOnNextPause = true;
                                },
                                30 * 60, teaserMontBlanc, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Notifications, BonusWordingsAreDrawnThreeTenthsThreeTenthsFourTenths) {
    BonusCollected(30);
    Start();
    // With 2000 draws the expected counts are 600, 600 and 800, each allowed to be off by 80. The
    // standard deviation is 20 to 22 draws, so a chance failure is rare, while an even split of
    // about 667 each would miss the 800.
    constexpr int runs = 2000;
    for (int i = 0; i < runs; ++i) {
        // The log is not cleared between rounds, so it gathers the notices of all 2000 pauses. The
        // bonus stays due throughout, being 30 minutes away at the start.
        Pause();
        Resume();
    }
    std::map<int32_t, int> drawn;
    // Leaves out the teaser that comes with each pause; with no gift granted, what remains is the
    // bonus notices.
    for (const Scheduled& s : ScheduledNotifs())
        if (s.id != 1001) ++drawn[s.id];
    EXPECT_NEAR(drawn[1003], runs * 0.3, runs * 0.04);
    EXPECT_NEAR(drawn[1004], runs * 0.3, runs * 0.04);
    EXPECT_NEAR(drawn[1005], runs * 0.4, runs * 0.04);
}

TEST_F(Notifications, AResumeCancelsAllSixAndSchedulesNothing) {
    BonusCollected(30);
    Start();
    Pause();
    // Drops the pause's own scheduling calls, so the empty list checked below speaks for the
    // resume alone.
    host.ClearCalls();
    Resume();
    // The pause scheduled only two notices, yet all six identifiers are cancelled: the resume does
    // not rely on remembering which wording was drawn.
    EXPECT_EQ(Cancelled(), (std::vector<int32_t>{1000, 1003, 1004, 1005, 1001, 1002}));
    EXPECT_TRUE(ScheduledNotifs().empty());
}

TEST_F(Notifications, SwitchedOffAPauseSchedulesNothingAndClosingLosesTheReminder) {
    BonusCollected(30);
    Start();
    N::EnableNotifs(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store().GetInt(PlayerPrefsKeys::SETTINGS_NOTIF_ENABLED, -1), 0);
    ChurnGiftController::scheduleNotifOnNextPause = true;

    Pause();
    EXPECT_TRUE(ScheduledNotifs().empty());
    EXPECT_TRUE(ChurnGiftController::scheduleNotifOnNextPause)
        << "a refused pause keeps the reminder for later";

    // Deactivating the object runs the closing path. Unlike the refused pause above, it clears the
    // reminder flag although nothing was scheduled.
    N::notificationsController->object().SetActive(false);  // as the app closes
    EXPECT_TRUE(ScheduledNotifs().empty());
    EXPECT_FALSE(ChurnGiftController::scheduleNotifOnNextPause);
}

TEST_F(Notifications, TheStoredSwitchIsReadAtCreationAndAtEveryPause) {
    store().SetInt(PlayerPrefsKeys::SETTINGS_NOTIF_ENABLED, 0);
    Start();
    // The static flag already shows the stored 0 before the first pause, so it was read when the
    // component was created.
    EXPECT_FALSE(N::areNotifsEnabled);
    Pause();
    EXPECT_TRUE(ScheduledNotifs().empty());

    // The settings switch turned back on, written to the store.
    Resume();
    // Written straight to the store, not through EnableNotifs, so only a fresh read at the pause
    // can notice it.
    store().SetInt(PlayerPrefsKeys::SETTINGS_NOTIF_ENABLED, 1);
    Pause();
    // No bonus time was stored and no gift granted, which leaves the teaser as the single notice.
    EXPECT_EQ(ScheduledNotifs().size(), 1u) << "the answer teaser";
}

TEST_F(Notifications, ClosingAfterAPauseSchedulesTheSameIdentifiersAgain) {
    BonusCollected(30);
    Start();
    engine::SceneObject& services = N::notificationsController->object();
    // A fresh draw at closing would give another wording two times in three.
    for (int stay = 0; stay < 10; ++stay) {
        // Each round starts with an empty log, so the four identifiers below belong to one pause
        // and one closing.
        host.ClearCalls();
        Pause();
        services.SetActive(false);  // as the app closes
        std::vector<int32_t> ids;
        for (const Scheduled& s : ScheduledNotifs()) ids.push_back(s.id);
        // Two notices from the pause, then the same two from the closing: bonus, teaser, bonus,
        // teaser. Independent draws would match in about 34 rounds of 100 (0.09 + 0.09 + 0.16), so
        // ten matches in a row by luck are about one in 50,000.
        ASSERT_EQ(ids.size(), 4u);
        EXPECT_EQ(ids[0], ids[2]) << "one bonus wording, not two notices";
        EXPECT_EQ(ids[3], 1001);
        // The controller has to be active again before the resume, or the next round would pause a
        // disabled object.
        services.SetActive(true);
        Resume();
    }
}

TEST_F(Notifications, AFailedHostCallEndsThatRunOnlyAndTheNextPauseTriesAgain) {
    BonusCollected(30);
    ChurnGiftController::scheduleNotifOnNextPause = true;
    // Called again as the game ends, after this test's body.
    auto failuresLeft = std::make_shared<int>(1);
    host.OnCall("SqueduleNotif",
                [failuresLeft](ScriptedHost&, const engine::HostArgs&) -> std::optional<engine::HostValue> {
                    // The counter goes from 1 to 0 on the first call, which throws; later calls
                    // find 0 or less and succeed. It is held by shared pointer because the handler
                    // outlives the test's local variables.
                    if ((*failuresLeft)-- > 0) throw engine::HostCallError("SqueduleNotif: no activity");
                    return std::nullopt;
                });
    Start();

    Pause();
    // The host logs a call even when its handler throws, so the one entry is the failed bonus
    // notice.
    ASSERT_EQ(ScheduledNotifs().size(), 1u)
        << "the bonus notice failed; the teaser and the reminder are not tried";
    // The exception ended the run before the flag was cleared, so the reminder is still owed at
    // the next pause.
    EXPECT_TRUE(ChurnGiftController::scheduleNotifOnNextPause);

    Resume();
    host.ClearCalls();
    Pause();
    const std::vector<Scheduled> retried = ScheduledNotifs();
    // Bonus, teaser and reminder: the whole run is repeated, not just the notice that failed.
    ASSERT_EQ(retried.size(), 3u);
    EXPECT_EQ(retried[1].id, 1001);
    EXPECT_EQ(retried[2].id, 1002);
    EXPECT_FALSE(ChurnGiftController::scheduleNotifOnNextPause);
}

TEST_F(Notifications, AFailedCancelEndsThatRunOnly) {
    Start();
    host.Fail("UnSqueduleNotif");
    Resume();
    // 1000 is the first identifier to be cancelled; its failure stops the other five from being
    // tried.
    EXPECT_EQ(Cancelled(), std::vector<int32_t>{1000});
    // Replaces the failing behaviour with a handler that returns no value, so that the calls
    // succeed again.
    host.OnCall("UnSqueduleNotif",
                [](ScriptedHost&, const engine::HostArgs&) { return std::optional<engine::HostValue>{}; });
    host.ClearCalls();
    Resume();
    EXPECT_EQ(Cancelled().size(), 6u);
}

}  // namespace
