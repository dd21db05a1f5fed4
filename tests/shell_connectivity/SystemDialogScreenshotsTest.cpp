/*
 * Opens each system dialog and the update screen in turn and checks that the card lies on the
 * canvas and that its visible texts are filled and stay on the card. One parameterized test runs
 * for each pair of language and screen size, and goes through all the cards in a single started
 * game. The same pass can save a picture of each card when an environment variable names a folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "ConnectivityGame.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/render/Screenshot.h"
#include "shell/ScreenController.h"
#include "support/RectChecks.h"

namespace connectivity {
namespace {

// One run: the language the host reports and the screen size in pixels, both fixed before the game
// is built.
struct ShotCase {
    const char* language;
    int width;
    int height;
};

// Every shown text under the object: filled, and inside `frame`.
void ExpectTextsInside(const engine::SceneObject& object, const engine::Rect& frame,
                       const std::string& where) {
    // An inactive object ends the walk for its whole branch, so hidden parts may be empty or lie
    // outside the card.
    if (!object.activeSelf()) return;
    if (auto* text = object.GetComponent<engine::Text>()) {
        EXPECT_FALSE(text->text.empty()) << where << ": " << object.name() << " has no text";
        EXPECT_TRUE(Inside(object.WorldRect(), frame, 1))
            << where << ": " << object.name() << " leaves its card";
    }
    // The frame is handed down unchanged, so a nested text is measured against the card and not
    // against its direct parent.
    for (const auto& child : object.children()) ExpectTextsInside(*child, frame, where);
}

class SystemDialogScreenshots : public ::testing::TestWithParam<ShotCase> {};

// Each system dialog and the update screen in a language of each script family, on a phone and a
// tablet. TT_DIALOG_SHOTS names a folder to keep the pictures in.
TEST_P(SystemDialogScreenshots, EveryTextIsFilledAndOnItsCard) {
    const ShotCase& c = GetParam();
    PlayedGame::Options options;
    options.hostLanguage = c.language;
    options.harness.screenWidth = c.width;
    options.harness.screenHeight = c.height;
    PlayedGame played(options);
    // Being offline keeps the no-internet and mobile-data cards from leading on by themselves
    // while they are examined, as a local network would make the latter do.
    played.game.device().reachability = NetworkReachability::NotReachable;
    played.Start();
    played.ReachMainMenu();
    played.game.Advance(1);
    engine::Engine& engine = played.game.engine();
    const std::string where =
        std::string(c.language) + " " + std::to_string(c.width) + "x" + std::to_string(c.height);

    // A failed ASSERT in here leaves only this lambda, so the cards after it are still visited.
    auto shot = [&](const std::string& name, const std::string& cardPath) {
        played.game.Advance(0.5);  // the card has grown in
        engine::SceneObject* card = played.game.Find(cardPath);
        ASSERT_NE(card, nullptr) << cardPath;
        ASSERT_TRUE(card->activeInHierarchy()) << cardPath;
        ASSERT_TRUE(Inside(card->WorldRect(), engine.canvasRect(), 1))
            << where << ": " << name << " leaves the screen";
        ExpectTextsInside(*card, card->WorldRect(), where + " " + name);
        // Without the variable nothing is written. With it, the quit card in English on the phone
        // is saved as ENGLISH-1080x2340-quit.png.
        if (const char* folder = std::getenv("TT_DIALOG_SHOTS")) {
            std::filesystem::create_directories(folder);
            engine::Screenshot::SaveScreen(engine, std::string(folder) + "/" + c.language + "-" +
                                                       std::to_string(c.width) + "x" +
                                                       std::to_string(c.height) + "-" + name + ".png");
        }
    };
    // No dialog is closed before the next one is activated; the active check in shot confirms that
    // the wanted card is really up.
    auto open = [&](Mode mode, const std::string& name, const std::string& dialog) {
        DialogsController::dialogsController->ActivateDialog(mode);
        shot(name, std::string(dialogsPath) + dialog + "/DialogWrap");
    };

    open(Mode::Quit, "quit", "QuitDialog");
    open(Mode::RateDialog, "rate", "RateDialog");
    open(Mode::NoInternetConnection, "no-internet", "NoInternetDialog");
    // The click changes the card that is already open, so it is examined a second time under
    // another name without activating the mode again.
    played.game.Click(std::string(dialogsPath) + "NoInternetDialog/DialogWrap/TryAgainBtn");
    shot("no-internet-trying", std::string(dialogsPath) + "NoInternetDialog/DialogWrap");
    open(Mode::Permission3G, "mobile-data", "Permission3GDialog");
    // The update card belongs to a screen and not to the dialogs, so the last dialog is taken away
    // first to leave it uncovered.
    DialogsController::dialogsController->DeactivateAllDialogs();
    ScreenController::screenController->ActivateUpdateScreen();
    shot("update", "Screens/Update/Card");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, SystemDialogScreenshots,
                         ::testing::Values(ShotCase{"ENGLISH", 1080, 2340}, ShotCase{"ARABIC", 1080, 2340},
                                           ShotCase{"THAI", 1080, 2340}, ShotCase{"JAPANESE", 1080, 2340},
                                           ShotCase{"ENGLISH", 1536, 2048}, ShotCase{"ARABIC", 1536, 2048},
                                           ShotCase{"THAI", 1536, 2048}, ShotCase{"JAPANESE", 1536, 2048}),
                         [](const auto& info) {
                             // The width is enough to keep names unique, because each language
                             // appears once per width, as in ARABIC_1080 and ARABIC_1536. The
                             // underscore is used because GoogleTest does not accept a dash in a
                             // test name.
                             return std::string(info.param.language) + "_" + std::to_string(info.param.width);
                         });

}  // namespace
}  // namespace connectivity
