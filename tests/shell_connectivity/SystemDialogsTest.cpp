/*
 * Checks the quit dialog, the rate dialog and the update screen from the outside: the back key,
 * clicks and host messages go in, and shown screens, card texts, recorded host calls and the store
 * are looked at afterwards. The fixture starts on the main menu with an empty call record, so a
 * count of calls covers only what the test did. The rating entries are tested apart, each in a
 * fresh game, because the entry count has to be in the store before the start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ConnectivityGame.h"
#include "foundation/InterfaceText.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/store/Store.h"
#include "questions/XmlParserController.h"
#include "shell/ScreenController.h"
#include "shell/UpdateController.h"

namespace connectivity {
namespace {

// The main menu of a started game on a local network, with the host's calls so far forgotten.
class SystemDialogs : public ::testing::Test {
protected:
    SystemDialogs() : g(NetworkReachability::ReachableViaLocalAreaNetwork) { g.played.host.ClearCalls(); }
    void PressBack() {
        // The key is only queued on the input; the frame that follows lets the game handle it.
        g.played.game.engine().input().BackKey();
        g.played.game.Frame();
    }
    bool AnyDialog() const { return DialogsController::dialogsController->containerShown(); }
    std::string CardText(const std::string& dialog, const std::string& part) const {
        return g.played.game.TextOf(std::string(dialogsPath) + dialog + "/DialogWrap/" + part);
    }

    ConnectivityGame g;
};

// The quit dialog, opened by the back key on the main menu, and what each of its buttons does.
TEST_F(SystemDialogs, QuitDialogButtons) {
    struct Case {
        const char* button;
        bool quits;
    };
    // The button that quits comes last, as the two before it must leave a running game on the main
    // menu for the next back key.
    for (const Case& c : {Case{"NoBtn", false}, Case{"ExitBtn", false}, Case{"YesBtn", true}}) {
        SCOPED_TRACE(c.button);
        PressBack();
        ASSERT_TRUE(g.Shows(Mode::Quit));
        EXPECT_EQ(CardText("QuitDialog", "Text"), "Do you really want to quit?");
        g.ClickOnCard("QuitDialog", c.button);
        EXPECT_EQ(g.played.game.engine().quitRequested(), c.quits);
        if (c.quits) continue;
        EXPECT_FALSE(AnyDialog());
        EXPECT_TRUE(g.played.game.Shown("Screens/MainMenu"));
    }
}

TEST_F(SystemDialogs, TheHostOpensTheRateDialogWithTheAppsName) {
    // The message takes the place of the host's own decision to ask, and the frame lets the dialog
    // open before it is checked.
    g.played.host.Send("ShowCustomRateDialog");
    g.played.game.Frame();
    ASSERT_TRUE(g.Shows(Mode::RateDialog));
    EXPECT_EQ(CardText("RateDialog", "RateText"),
              "Do you enjoy Trivia Trail? Please take a moment to rate it. Thank you!");
    // The app's name is filled into the button as well as into the request, so both texts are
    // compared whole.
    EXPECT_EQ(CardText("RateDialog", "RateBtn"), "RATE Trivia Trail");

    g.ClickOnCard("RateDialog", "RateBtn");
    EXPECT_EQ(g.played.host.CallsTo("RateApp").size(), 1u);
    EXPECT_FALSE(AnyDialog());
}

// Closing the rate dialog rates nothing and stores nothing: asking again is the host's call.
TEST_F(SystemDialogs, TheRateDialogClosesWithoutRating) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        engine::Store& store = g.played.game.engine().store();
        // Saving first clears what earlier steps left unsaved, so the dirty count below shows only
        // what the dialog itself wrote.
        store.Save();
        g.played.host.Send("ShowCustomRateDialog");
        g.played.game.Frame();
        ASSERT_TRUE(g.Shows(Mode::RateDialog));
        if (backKey)
            PressBack();
        else
            g.ClickOnCard("RateDialog", "ExitBtn");
        EXPECT_FALSE(AnyDialog());
        // The call record is not cleared between the two rounds, so in the second one this covers
        // both ways of closing.
        EXPECT_TRUE(g.played.host.CallsTo("RateApp").empty());
        EXPECT_EQ(store.DirtyCount(), 0u) << "nothing is stored";
        EXPECT_TRUE(g.played.game.Shown("Screens/MainMenu")) << "the menu stays";
    }
}

TEST(RateDialogInArabic, ShowsTheRequestWithTheAppsName) {
    PlayedGame::Options arabic;
    arabic.hostLanguage = "ARABIC";
    PlayedGame played(arabic);
    played.Start();
    played.ReachMainMenu();
    played.host.Send("ShowCustomRateDialog");
    played.game.Frame();
    for (const char* part : {"RateText", "RateBtn"}) {
        const std::string text =
            played.game.TextOf(std::string(dialogsPath) + "RateDialog/DialogWrap/" + part);
        // A leftover pair of opening braces would mean that a placeholder was not replaced.
        EXPECT_EQ(text.find("{{"), std::string::npos) << part << ": " << text;
        // The expected name is looked up in the game's own localized texts, so the test does not
        // depend on how it is written in Arabic.
        EXPECT_NE(text.find(XmlParserController::ReturnLocalizedText(InterfaceText::QuizName, false)),
                  std::string::npos)
            << part << ": " << text;
    }
}

TEST_F(SystemDialogs, TheUpdateScreenOnlyLogsItsClicksAndTheBackKeyAsksToQuit) {
    ScreenController::screenController->ActivateUpdateScreen();
    g.played.game.Frame();
    ASSERT_TRUE(g.played.game.Shown("Screens/Update"));
    EXPECT_FALSE(g.played.game.Shown("Screens/MainMenu"));
    g.played.game.Click("Screens/Update/Card/UpdateButton");
    // Neither the button nor the background may leave the screen, rate the app or open a dialog.
    g.played.game.Click("Screens/Update/BackgroundButton");
    EXPECT_TRUE(g.played.game.Shown("Screens/Update"));
    EXPECT_TRUE(g.played.host.CallsTo("RateApp").empty());
    EXPECT_FALSE(AnyDialog());

    PressBack();
    EXPECT_TRUE(g.Shows(Mode::Quit)) << "nothing on the update screen takes the back key";
    g.ClickOnCard("QuitDialog", "NoBtn");
    // Declining to quit returns to the update screen, not to the main menu.
    EXPECT_TRUE(g.played.game.Shown("Screens/Update"));

    ScreenController::screenController->ActivateMainScreen();
    EXPECT_FALSE(g.played.game.Shown("Screens/Update"));
}

// The n-th start of the app with system ratings on: entries 3, 7 and 20 ask for a rating instead
// of the entry interstitial; the stored count stops at 21.
struct Entry {
    // Which start of the app this is, counted from 1.
    int entry;
    bool asksForRating;
    // The count expected in the store after this start, which differs from entry only above 21.
    int storedAfter;
};

class RateEntries : public ::testing::TestWithParam<Entry> {};

TEST_P(RateEntries, AskForARatingOnlyAtTheirEntries) {
    PlayedGame played;
    engine::Store& store = played.game.engine().store();
    // The store holds the starts before this one. Entry 3 begins with 2 and is counted up to 3;
    // entry 25 would begin with 24, is held at 21, and stays there.
    store.SetInt(PlayerPrefsKeys::NUMBER_OF_ENTRIES_IN_APP, std::min(GetParam().entry - 1, 21));
    store.Save();
    // Sent ahead of the start, so system ratings are already on when the entry is counted.
    played.host.Send("RateWithAppleSystem");
    played.Start();
    ASSERT_TRUE(played.RunUntil([&] { return played.ContinueShown(); }));
    played.PressContinue();
    played.game.Frame();
    const auto interstitials = played.host.CallsTo("ShowInterstitial");
    // The emptiness test must come first, since front() on an empty list is undefined. Only the
    // first interstitial is looked at, and it counts only if its first argument names the entry
    // placement.
    const bool entryInterstitial =
        !interstitials.empty() && std::get<std::string>(interstitials.front().args.at(0)) == "entry_continue";
    // Exactly one of the two happens: an entry that asks for a rating shows no entry interstitial,
    // and any other entry must show it.
    EXPECT_EQ(entryInterstitial, !GetParam().asksForRating);
    EXPECT_EQ(store.GetInt(PlayerPrefsKeys::NUMBER_OF_ENTRIES_IN_APP), GetParam().storedAfter);
    if (GetParam().asksForRating) {
        EXPECT_TRUE(played.RunUntil([&] { return !played.LoadingScreenShown(); }, 2))
            << "the loading screen leaves without an interstitial";
    }
}

// The neighbours 2, 4 and 21 show that the rating is tied to the exact entries, and 25 shows that
// the stored count no longer grows.
INSTANTIATE_TEST_SUITE_P(Entries, RateEntries,
                         ::testing::Values(Entry{2, false, 2}, Entry{3, true, 3}, Entry{4, false, 4},
                                           Entry{7, true, 7}, Entry{20, true, 20}, Entry{21, false, 21},
                                           Entry{25, false, 21}),
                         [](const auto& info) { return "Entry" + std::to_string(info.param.entry); });

}  // namespace
}  // namespace connectivity
