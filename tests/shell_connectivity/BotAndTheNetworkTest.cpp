#include <gtest/gtest.h>

#include "ConnectivityGame.h"
#include "app/AutoPlayer.h"

namespace connectivity {
namespace {

// The bot waits for the network for the first question's picture, plays it, and long after meets
// another picture it cannot have while the network is away: it waits again, pressing try again,
// and plays on once the network is back.
TEST(BotAndTheNetwork, WaitsForTheNetworkPressingTryAgainAndPlaysOn) {
    ConnectivityGame g(NetworkReachability::ReachableViaLocalAreaNetwork);
    AutoPlayer bot(g.played.game.engine(), {.questions = 2,
                                            .correctRate = 1,
                                            .skipRate = 0,
                                            .hintRate = 0,
                                            .askFriendRate = 0,
                                            .shareFunFactRate = 0});
    auto step = [&] {
        const bool goesOn = bot.Act();
        g.played.game.Frame();
        return goesOn;
    };
    g.PictureMissing(0);
    g.Network(NetworkReachability::NotReachable);
    ASSERT_FALSE(g.played.RunUntil([&] { return !step(); }, 5));
    ASSERT_TRUE(g.Shows(Mode::NoInternetConnection));
    g.Network(NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(g.played.RunUntil([&] { return !step() || bot.questionsPlayed() == 1; }, 120));
    ASSERT_EQ(bot.questionsPlayed(), 1);
    g.played.game.Advance(200);  // long after the first wait, as in a long session
    g.PictureMissing(1);
    g.Network(NetworkReachability::NotReachable);

    int triesAgain = 0;
    bool spinning = false;
    bool goesOn = true;
    for (double t = 0; t < 60 && goesOn; t += GameHarness::frameSeconds) {
        goesOn = step();
        const bool spins = g.ShownOnCard("NoInternetDialog", "TryAgainLoaderImage");
        triesAgain += spins && !spinning;
        spinning = spins;
    }
    EXPECT_TRUE(goesOn) << "the bot gave up on the network at once";
    EXPECT_TRUE(g.Shows(Mode::NoInternetConnection));
    EXPECT_GE(triesAgain, 3);

    g.Network(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(g.played.RunUntil([&] { return !step() || bot.questionsPlayed() == 2; }, 120));
    EXPECT_EQ(bot.questionsPlayed(), 2);
}

}  // namespace
}  // namespace connectivity
