/*
 * Starts the game twice on one data folder whose store file was damaged beforehand, and checks
 * that the main menu reports the loss after the first start and stays silent after the second.
 * Process-wide state is reset before each start, so the folder on disk is all that carries over
 * from one run to the next. The number in the dialog's text therefore has to come from rows
 * recovered out of the damaged file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/ProcessState.h"
#include "platform/store/Store.h"
#include "shell/DialogsController.h"
#include "shell/StoreNoticeController.h"
#include "support/PlayedGame.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* dialog = "DialogLayer/Dialogs/StoreRecoveredDialog/DialogWrap";

bool DialogShown() {
    return DialogsController::dialogsController &&
           DialogsController::dialogsController->IsShown(DialogMode::StoreRecovered);
}

// A player's store whose header is overwritten: moved aside, its rows carried into a new one.
void DamagedStore(const fs::path& data) {
    fs::create_directories(data);
    {
        // The inner block ends the store's life before the raw write below touches the same file.
        engine::Store store(data / "store.sqlite3");
        store.SetInt(PlayerPrefsKeys::NUM_OF_ANSWERED_QUESTIONS, 37);
        ASSERT_TRUE(store.Save());
    }
    // Opening for input as well as output keeps the file's contents; output alone would truncate
    // it and leave no rows to recover. The 100 bytes from offset 0 cover exactly the SQLite file
    // header.
    std::fstream file(data / "store.sqlite3", std::ios::in | std::ios::out | std::ios::binary);
    file.write(std::string(100, '\x5a').data(), 100);
}

TEST(StoreRecoveredDialog, ADamagedStoreIsToldOnceOverTheMenuWithWhatWasKept) {
    TempFolder folder;
    const fs::path data = folder.path() / "data";
    DamagedStore(data);
    for (const bool damagedAtStart : {true, false}) {
        SCOPED_TRACE(damagedAtStart ? "the start that found the damage" : "the next start");
        engine::ProcessState::ResetAll();
        PlayedGame played({.harness = {.dataFolder = data}});
        played.Start();
        played.ReachMainMenu();
        // Both starts wait equally long, so the missing dialog of the second is not just a late
        // one.
        played.game.Advance(StoreNoticeController::retrySeconds + 1);
        ASSERT_EQ(DialogShown(), damagedAtStart);
        // The second start has no dialog to read or click, so the pass ends here.
        if (!damagedAtStart) break;
        EXPECT_EQ(
            played.game.TextOf(std::string(dialog) + "/Text"),
            "Part of your progress could not be read. The game kept everything it could read, including 37 "
            "answered questions.");
        played.game.Click(std::string(dialog) + "/OKBtn");
        played.game.Advance(1);
        EXPECT_FALSE(DialogShown());
        played.game.Advance(StoreNoticeController::retrySeconds * 2);
        EXPECT_FALSE(DialogShown()) << "told once";
    }
    // Runs after the loop has destroyed its game, so later tests in this process inherit none of
    // its state.
    engine::ProcessState::ResetAll();
}

}  // namespace
