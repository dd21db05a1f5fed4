/*
 * Takes a started game through its screens in a fixed order and hands each one to the visitor. The
 * bot plays first, and every frame is sampled for a question or fun fact that has stayed up long
 * enough. The remaining screens are then opened directly through their controllers, with the
 * dialogs last. All stages record names in one set, which is compared with the expected list at
 * the end. The caller must have called Start on the played game.
 */
#include "support/ScreenTour.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "app/AutoPlayer.h"
#include "economy/WheelOfFortuneScreenController.h"
#include "foundation/ShellModes.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionScreens.h"
#include "shell/DialogsController.h"
#include "shell/ScreenController.h"
#include "social/CreditsScreenController.h"
#include "social/FunFactScreenController.h"
#include "support/PlayedGame.h"

namespace {

// These names must match the ones in the closing check of Walk, which expects all four kinds.
const char* KindName(QuestionType type) {
    switch (type) {
        case QuestionType::QA_JSON:
            return "type-text";
        case QuestionType::guessThePicture_JSON:
            return "picture";
        case QuestionType::withoutPicture_JSON:
            return "text";
        case QuestionType::trueFalse_JSON:
            return "true-false";
    }
    return "?";
}

// The dialogs a player meets over the menu; the native ad's view is the host's to fill.
constexpr std::array<std::pair<DialogMode, const char*>, 15> kDialogs{{
    {DialogMode::NotEnoughLives, "NotEnoughLives"},
    {DialogMode::NoInternetConnection, "NoInternetConnection"},
    {DialogMode::Permission3G, "Permission3G"},
    {DialogMode::DownloadProgress, "DownloadProgress"},
    {DialogMode::RateDialog, "RateDialog"},
    {DialogMode::AskFriendDialog, "AskFriendDialog"},
    {DialogMode::Quit, "Quit"},
    {DialogMode::ResetGameProgress, "ResetGameProgress"},
    {DialogMode::NotificationPrePermission, "NotificationPrePermission"},
    {DialogMode::UserWonBonusLives, "UserWonBonusLives"},
    {DialogMode::PackagesExplanationDialog, "PackagesExplanationDialog"},
    {DialogMode::WatchVideoAdDialog, "WatchVideoAdDialog"},
    {DialogMode::AndroidHintTest3inRowDialog, "AndroidHintTest3inRowDialog"},
    {DialogMode::AndroidHintTest5inRowDialog, "AndroidHintTest5inRowDialog"},
    {DialogMode::AndroidHintTestNotEnoughLives, "AndroidHintTestNotEnoughLives"},
}};

}  // namespace

std::set<std::string> ScreenTour::Walk(PlayedGame& played, const Visit& visit, bool dialogs) {
    std::set<std::string> seen;
    // A name visited several times is kept once in the set, but the visitor runs each time.
    auto check = [&](const std::string& name) {
        seen.insert(name);
        visit(name);
    };
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(played.RunUntil([&] { return played.ContinueShown(); }));
    played.game.Advance(1);
    check("loading");
    played.ReachMainMenu();
    played.game.Advance(1);
    check("main-menu");

    AutoPlayer player(played.game.engine(),
                      {.questions = 6, .correctRate = 1, .timeOutRate = 0, .skipRate = 0, .hintRate = 0});
    const QuestionModel* checkedQuestion = nullptr;
    bool funFactChecked = false;
    double since = 0;
    std::string last;
    // Bounded at 420 s of game time, counted in frames, and left earlier once the bot's Act
    // returns false.
    for (double t = 0; t < 60.0 * 7 && player.Act(); t += GameHarness::frameSeconds) {
        played.game.Frame();
        const QuestionModel* question = QuestionsController::currentQuestion;
        auto* screens = QuestionScreens::questionScreens;
        bool funFact = FunFactScreenController::funFactScreenController &&
                       FunFactScreenController::funFactScreenController->shown();
        // The fun fact takes precedence over a question. An answered question gives an empty name,
        // which restarts the wait even when the next question is of the same kind.
        std::string now = funFact ? "fun-fact"
                          : screens && screens->ShownScreen() && question &&
                                  question->Question_State() == QuestionState::QuestionUnanswered
                              ? KindName(question->question_Type)
                              : "";
        // `since` holds when the current name appeared: a picture question first seen at t = 10 is
        // checked on the first frame from about 10.45 on.
        if (now != last) since = t, last = now;
        if (t - since < 0.45 || now.empty()) continue;  // settled, before the bot acts
        if (funFact && !funFactChecked) {
            check(now);
            funFactChecked = true;
        } else if (!funFact && question != checkedQuestion) {
            check(now);
            checkedQuestion = question;
        }
        // Reached only with a settled name, so the flag clears once a question has settled. A fun
        // fact that vanishes for a few frames is not visited twice.
        if (!funFact) funFactChecked = false;
    }

    // The screens a player opens from the menu and its header.
    ScreenController& screensOf = *ScreenController::screenController;
    auto open = [&](const std::string& name, const std::function<void()>& show) {
        show();
        played.game.Advance(1.5);  // entry animations done
        check(name);
    };
    open("shop", [&] { screensOf.ActivateShopScreen(); });
    open("diploma-explanation", [&] { screensOf.ActivateDiplomaExplanationScreen(); });
    open("diploma", [&] { screensOf.ActivateCertificateScreen(); });
    // The credits are opened through their own controller over the main screen. One frame is
    // stepped before the End key is sent.
    open("credits-end", [&] {
        screensOf.ActivateMainScreen();
        CreditsScreenController::creditsScreenController->Activate(true);
        played.game.Frame();
        played.game.engine().input().Key("End");
    });
    // The credits were not opened through screensOf, so they are closed through their own
    // controller before the main screen and the wheel come up.
    open("wheel", [&] {
        CreditsScreenController::creditsScreenController->Activate(false);
        screensOf.ActivateMainScreen();
        WheelOfFortuneScreenController::wheelOfFortuneScreenController->ActivateScreen(true);
    });
    if (dialogs) {
        screensOf.ActivateMainScreen();
        played.game.Advance(1.5);
        for (const auto& [dialog, name] : kDialogs) {
            const auto mode = dialog;  // a structured binding cannot be captured by clang 14
            open(std::string("dialog-") + name,
                 [&] { DialogsController::dialogsController->ActivateDialog(mode); });
            // Each dialog is closed and given half a second before the next one opens, so that a
            // visit does not catch two at once.
            DialogsController::dialogsController->DeactivateAllDialogs();
            played.game.Advance(0.5);
        }
    }

    // Only the question kinds and the fun fact depend on what the bot met; the other names are
    // recorded as soon as their step runs.
    for (const char* name : {"loading", "main-menu", "picture", "text", "true-false", "type-text", "fun-fact",
                             "shop", "diploma-explanation", "diploma", "credits-end", "wheel"})
        EXPECT_TRUE(seen.count(name)) << name << " was not reached";
    return seen;
}
