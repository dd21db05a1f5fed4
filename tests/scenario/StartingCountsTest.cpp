#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/PlayedGame.h"
#include "ui/Hint_Life_Skip_Controller.h"

namespace {

// A new player whose host sends starting lives and hints below none starts with none, not with
// "-5" hearts on the menu.
TEST(StartingCounts, BelowNoneFromTheHostStartsWithNone) {
    PlayedGame played;
    played.host.OnCall("FrontHasStarted", [](ScriptedHost& h, const engine::HostArgs&) {
        h.Send("SetInitialNumOfLives", "-5");
        h.Send("SetInitialNumOfHints", "-2");
        h.Send("SetInitalLanguage", "ENGLISH");
        return std::optional<engine::HostValue>{};
    });
    played.Start();
    played.ReachMainMenu();
    played.game.Advance(1);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), 0);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfHints(), 0);
    EXPECT_EQ(played.game.TextOf("Screens/MainMenu/MainMenueHeader/Lives/LivesNumber"), "0");
}

}  // namespace
