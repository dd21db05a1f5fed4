/*
 * Opens a table of dialogs one after another in the running game and checks where their cards and
 * texts lie. Language and screen size come from the test parameter and are fixed when the game is
 * built, while the dialogs take turns inside that one game. For a dialog, the host's video answer
 * is set first, then the dialog is opened, its card is compared with the canvas, and a recursive
 * walk compares the active texts with the card. If TT_DIALOG_SHOTS names a folder, a picture of
 * each opened dialog is saved there too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "economy/PackagesExplanationDialog.h"
#include "economy_dialogs/DialogsGame.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/render/Screenshot.h"
#include "questions/QuestionsController.h"
#include "ui/AbstractDialog.h"

namespace {

// One game is built per case, since language and screen size go into the options that the game
// starts with.
struct ShotCase {
    const char* language;
    int width;
    int height;
};

// The name goes into the failure trace and the picture's file name, so two entries for the same
// mode need different names or one picture would overwrite the other.
struct Shown {
    const char* name;
    DialogMode mode;
    bool videoReady = true;
};

const Shown dialogsShown[] = {
    {"out-of-lives", DialogMode::AndroidHintTestNotEnoughLives},
    {"out-of-lives-no-video", DialogMode::AndroidHintTestNotEnoughLives, false},
    {"three-in-a-row", DialogMode::AndroidHintTest3inRowDialog},
    {"five-in-a-row", DialogMode::AndroidHintTest5inRowDialog},
    {"milestone-explanation", DialogMode::PackagesExplanationDialog},
    {"hint-video", DialogMode::WatchVideoAdDialog},
};

// Every shown text under the dialog's card: in the language's words, and on the card.
void ExpectTextsOnTheCard(const engine::SceneObject& object, const engine::Rect& card,
                          const std::string& where) {
    // A hidden object ends the walk for its whole subtree, so parts that are switched off may be
    // empty or lie anywhere. Checking activeSelf is enough because the walk only comes down
    // through active parents.
    if (!object.activeSelf()) return;
    if (auto* text = object.GetComponent<engine::Text>()) {
        const engine::Rect r = object.WorldRect();
        EXPECT_FALSE(text->text.empty()) << where << ": " << object.name() << " has no text";
        // An edge may pass the card by up to one unit: with a card from 100 to 900, a text from 99
        // to 901 still passes.
        EXPECT_TRUE(r.x >= card.x - 1 && r.y >= card.y - 1 && r.x + r.width <= card.x + card.width + 1 &&
                    r.y + r.height <= card.y + card.height + 1)
            << where << ": " << object.name() << " leaves the card";
    }
    // The same card is handed down at every depth, so a text is measured against the dialog's card
    // and not against its direct parent.
    for (const auto& child : object.children()) ExpectTextsOnTheCard(*child, card, where);
}

class DialogScreenshots : public ::testing::TestWithParam<ShotCase> {};

// Each dialog as the player meets it, in a left-to-right and a right-to-left language, on a
// phone and a tablet: its card on the screen and every text filled and on the card.
TEST_P(DialogScreenshots, EachDialogShowsItsTextsOnItsCard) {
    const ShotCase& c = GetParam();
    DialogsGame g(
        {.hostLanguage = c.language, .harness = {.screenWidth = c.width, .screenHeight = c.height}});
    // Set after the game is built, because its constructor resets the process state, and before
    // the milestone dialog opens. Index 1 picks the second milestone, question 120 with 7 lives.
    QuestionsController::SpecificQuestionNumbersForBonusArray = {{40, 3}, {120, 7}};
    PackagesExplanationDialog::indexOfClickedPackage = 1;
    engine::Engine& engine = g.played.game.engine();
    const engine::Rect screen = engine.canvasRect();
    for (const Shown& shown : dialogsShown) {
        const std::string where = std::string(shown.name) + " " + c.language + " " + std::to_string(c.width) +
                                  "x" + std::to_string(c.height);
        SCOPED_TRACE(where);
        // Set before opening, since the host's answer reads this flag at the moment the game asks.
        // It keeps its value between dialogs, so each entry sets it anew.
        g.videoReady = shown.videoReady;
        g.Open(shown.mode);
        // A dialog that did not open ends the test here, as the rectangles read below would mean
        // nothing.
        ASSERT_TRUE(g.IsShown(shown.mode));
        const AbstractDialog* dialog = DialogsController::dialogsController->dialogs.at(shown.mode);
        const engine::Rect card = dialog->DialogWrap->WorldRect();
        EXPECT_TRUE(card.x >= screen.x && card.y >= screen.y &&
                    card.x + card.width <= screen.x + screen.width &&
                    card.y + card.height <= screen.y + screen.height);
        ExpectTextsOnTheCard(*dialog->DialogWrap, card, where);
        // File names join language, size and dialog, for example ARABIC-1536x2048-hint-video.png,
        // so no case overwrites another's picture.
        if (const char* folder = std::getenv("TT_DIALOG_SHOTS")) {
            std::filesystem::create_directories(folder);
            engine::Screenshot::SaveScreen(engine, std::string(folder) + "/" + c.language + "-" +
                                                       std::to_string(c.width) + "x" +
                                                       std::to_string(c.height) + "-" + shown.name + ".png");
        }
    }
}

// The case name holds language and width only, such as ENGLISH_1080. Names must be unique within
// the suite, so a new case with the same language and width as another needs the height in its
// name too.
INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, DialogScreenshots,
                         ::testing::Values(ShotCase{"ENGLISH", 1080, 1920}, ShotCase{"ARABIC", 1080, 1920},
                                           ShotCase{"ENGLISH", 1536, 2048}, ShotCase{"ARABIC", 1536, 2048},
                                           ShotCase{"ENGLISH", 2048, 1536}),
                         [](const auto& info) {
                             return std::string(info.param.language) + "_" + std::to_string(info.param.width);
                         });

}  // namespace
