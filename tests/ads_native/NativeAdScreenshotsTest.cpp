/*
 * Shows the native ad view with a scripted ad at several screen sizes and languages, and checks
 * that the card, the close button and the texts lie where they should. The test drives the ad side
 * by hand: it completes the network's start, fills the request with an ad it made, and has the
 * host ask for the view. If an environment variable names a folder, the same run also saves a
 * picture of the screen there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ads/NativeAdsManager.h"
#include "ads_native/ScriptedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/render/Screenshot.h"
#include "support/PlayedGame.h"
#include "support/RectChecks.h"

namespace {

struct ShotCase {
    const char* language;
    int width;
    int height;
};

class NativeAdScreenshots : public ::testing::TestWithParam<ShotCase> {};

// The view as the player meets it, in a left-to-right and a right-to-left language, on a phone and
// a tablet: its card and close button on the screen, every text filled and on the card.
TEST_P(NativeAdScreenshots, TheViewFitsTheScreenWithEveryTextOnItsCard) {
    const ShotCase& c = GetParam();
    // Declared before the game, so it is destroyed after it and stays valid for as long as the
    // game may use it.
    ScriptedAdNetwork network;
    PlayedGame played(
        {.hostLanguage = c.language, .harness = {.screenWidth = c.width, .screenHeight = c.height}});
    played.host.Answer("ReturnNativeInterstitialID", std::string("unit"));
    played.Start();
    played.ReachMainMenu();
    // The callback is set by the game during its start. Calling an empty std::function would
    // throw, so its presence is asserted first.
    ASSERT_TRUE(network.initComplete);
    network.initComplete();
    auto ad = std::make_shared<ScriptedAd>();
    // Pictures are made in memory, so the layout is tested without any server or file.
    ad->iconTexture = engine::Picture::Solid(256, 256, 0xffc43dff);
    ad->images = {engine::Picture::Solid(1200, 675, 0x24408cff)};
    // Long on purpose for the layout: it has to wrap over several lines in the card.
    ad->body =
        "Light the floating lanterns and guide the fireflies home. A calm puzzle game with 200 levels "
        "and no timers, for the bus ride or a quiet evening.";
    network.Fill(ad);
    played.game.Frame();
    played.host.Send("ShowNativeAdInFront");
    played.game.Advance(0.2);
    ASSERT_TRUE(played.game.Shown("NativeAdLayer/NativeAd"));

    engine::Engine& engine = played.game.engine();
    const engine::Rect screen = engine.canvasRect();
    const engine::Rect card = played.game.Find("NativeAdLayer/NativeAd/Card")->WorldRect();
    EXPECT_TRUE(Inside(card, screen, 1));
    EXPECT_TRUE(Inside(played.game.Find("NativeAdLayer/NativeAd/CloseBtn")->WorldRect(), screen, 1));
    EXPECT_FALSE(played.game.TextOf("NativeAdLayer/NativeAd/CloseBtn").empty());
    for (const char* part :
         {"NativeAdTitle", "NativeAdSocialContext", "NativeAdCallToActionBtn/NativeAdCallToActionTxt"}) {
        SCOPED_TRACE(part);
        engine::SceneObject* object = played.game.Find(std::string("NativeAdLayer/NativeAd/Card/") + part);
        // Stops here if the path is wrong, since the lines below use the pointer.
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(object->GetComponent<engine::Text>()->text.empty());
        EXPECT_TRUE(Inside(object->WorldRect(), card, 1));
    }
    // Without the variable nothing is written and the checks above are the whole test. Language
    // and size go into the name, as in native-ad-ARABIC-1080x2340.png, so the cases do not
    // overwrite one another.
    if (const char* folder = std::getenv("TT_NATIVE_AD_SHOTS")) {
        std::filesystem::create_directories(folder);
        engine::Screenshot::SaveScreen(engine, std::string(folder) + "/native-ad-" + c.language + "-" +
                                                   std::to_string(c.width) + "x" + std::to_string(c.height) +
                                                   ".png");
    }
}

// No name function is given, so GoogleTest numbers the four cases from 0 to 3 in this order.
INSTANTIATE_TEST_SUITE_P(Screens, NativeAdScreenshots,
                         ::testing::Values(ShotCase{"ENGLISH", 1080, 2340}, ShotCase{"ARABIC", 1080, 2340},
                                           ShotCase{"ENGLISH", 1536, 2048}, ShotCase{"ARABIC", 1536, 2048}));

}  // namespace
