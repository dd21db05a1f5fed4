/*
 * Plays whole sessions in which the host asks for the native ad view, with a real HouseAdNetwork
 * fetching the shipped ads from the game's loopback server. Each test sets up the routes and the
 * network first, starts the game, waits until the game has told the host that an ad is loaded, and
 * only then sends ShowNativeAdInFront. Results are read from three places: the scene, the calls
 * the host received and the network's impression counter.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/HouseAdNetwork.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "quiz/QuestionScreens.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueScreenController.h"
#include "support/PlayedGame.h"

namespace {

// Returns an empty string if the file cannot be opened, which then shows as a list that does not
// parse.
std::string ContentFile(const std::string& path) {
    std::ifstream in(std::string(TT_SOURCE_DIR) + "/content/ads/" + path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The shipped house ads served over HTTP by the game's loopback server.
std::optional<engine::HouseAdNetwork::List> ServeHouseAds(PlayedGame& played) {
    for (const char* file : {"ads.json", "marker.png"})
        played.server.Route(std::string("/ads/") + file, {.body = ContentFile(file)});
    auto list = engine::HouseAdNetwork::ParseList(ContentFile("ads.json"));
    // A list that does not parse is handed back as it is, before the ad unit is set up, so the
    // caller's ASSERT reports it.
    if (!list) return list;
    for (const auto& entry : list->ads)
        for (const std::string& picture : {entry.image, entry.icon})
            if (!picture.empty()) played.server.Route("/ads/" + picture, {.body = ContentFile(picture)});
    // The game gets its ad unit from the host, so this answer is prepared before Start.
    played.host.Answer("ReturnNativeInterstitialID", std::string("house-unit"));
    return list;
}

// Only the latest report counts: a true followed by a false means not ready, and no report at all
// means not ready either.
bool NativeAdReady(const PlayedGame& played) {
    auto told = played.host.CallsTo("NativeFullScreenLoaded");
    return !told.empty() && std::get<bool>(told.back().args.at(0));
}

// Taps the centre of the object through the input system, so whatever lies on top at that point
// takes the touch. A box at x 100 with width 40 is tapped at x 120.
void TapOn(PlayedGame& played, const std::string& path) {
    const engine::Rect r = played.game.Find(path)->WorldRect();
    played.game.engine().input().Tap({r.x + r.width / 2, r.y + r.height / 2});
    played.game.Frame();
}

// The host asking for the native view at the main menu, the player closing it and playing on.
TEST(NativeAdScenario, TheHostShowsTheNativeAdThePlayerClosesItAndPlaysOn) {
    PlayedGame played;
    auto list = ServeHouseAds(played);
    ASSERT_TRUE(list && !list->ads.empty());
    // Built on the game's engine before Start and never passed to the game directly. Being
    // declared after played, it is destroyed first, while that engine still exists.
    engine::HouseAdNetwork network(played.game.engine(),
                                   {.listUrl = played.server.Url("/ads/ads.json"), .seed = 3});

    played.Start();
    played.ReachMainMenu();
    auto ready = [&played] { return NativeAdReady(played); };
    ASSERT_TRUE(played.RunUntil(ready, 20)) << "no native ad became ready";

    played.host.Send("ShowNativeAdInFront");
    // Gives the message time to be handled and the view time to come up before the checks.
    played.game.Advance(0.5);
    ASSERT_TRUE(played.game.Shown("NativeAdLayer/NativeAd"));
    // The first load takes the first entry of the list, so its headline is the one expected.
    EXPECT_EQ(played.game.TextOf("NativeAdLayer/NativeAd/Card/NativeAdTitle"), list->ads[0].headline);
    EXPECT_EQ(network.impressions(), 1);

    played.game.Click("NativeAdLayer/NativeAd/CloseBtn");
    EXPECT_FALSE(played.game.Shown("NativeAdLayer/NativeAd"));
    EXPECT_EQ(played.host.CallsTo("NativeInterstitialClosed").size(), 1u);
    // Closing must not count as a click: the host hears of none and no link is opened.
    EXPECT_TRUE(played.host.CallsTo("NativeInterstitialClicked").empty());
    EXPECT_TRUE(played.game.device().openedUrls.empty());

    auto* menu = MainMenueScreenController::mainMenueScreenController;
    ASSERT_TRUE(menu && menu->shown());
    engine::Rect play = menu->PlayBtn->object().WorldRect();
    // A raw tap at the button's place rather than a direct call, so a view left behind over the
    // menu would swallow it and the question screen would not appear.
    played.game.engine().input().Tap({play.x + play.width / 2, play.y + play.height / 2});
    EXPECT_TRUE(played.RunUntil(
        [] { return QuestionScreens::questionScreens && QuestionScreens::questionScreens->ShownScreen(); },
        10))
        << "play did not go on after the ad";

    // The next ad comes in after the closed one, and is ready for the next ask.
    EXPECT_TRUE(played.RunUntil(ready, 20));
}

// Asked for while the loading screen still shows, the view stands above it and takes the touches.
TEST(NativeAdScenario, TheViewStandsAboveTheLoadingScreen) {
    PlayedGame played;
    ASSERT_TRUE(ServeHouseAds(played));
    engine::HouseAdNetwork network(played.game.engine(),
                                   {.listUrl = played.server.Url("/ads/ads.json"), .seed = 3});
    played.Start();
    // Waits for both conditions together, because the loading screen stays up until Continue is
    // pressed while the ad loads in the background.
    ASSERT_TRUE(played.RunUntil([&] { return played.ContinueShown() && NativeAdReady(played); }, 20));

    played.host.Send("ShowNativeAdInFront");
    played.game.Advance(0.5);
    // Confirms that the loading screen is still there; without it the tap below would prove
    // nothing about which of the two is on top.
    ASSERT_TRUE(played.LoadingScreenShown());
    ASSERT_TRUE(played.game.Shown("NativeAdLayer/NativeAd"));
    EXPECT_EQ(network.impressions(), 1);
    TapOn(played, "NativeAdLayer/NativeAd/CloseBtn");
    EXPECT_FALSE(played.game.Shown("NativeAdLayer/NativeAd")) << "the loading screen took the tap";
    EXPECT_EQ(played.host.CallsTo("NativeInterstitialClosed").size(), 1u);

    // The loading screen must still work after the ad is closed: Continue leads on to the menu and
    // the loading screen goes away.
    played.PressContinue();
    EXPECT_TRUE(played.RunUntil([] {
        auto* menu = MainMenueScreenController::mainMenueScreenController;
        return menu && menu->shown() && !LoaderController::LoadingScreenShown();
    }));
}

}  // namespace
