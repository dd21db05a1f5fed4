/*
 * Checks where JsonController takes a language's question file from and where it keeps it. A
 * cached file in the data folder comes first, then a copy in the store under the language's key,
 * then the packed file, with English standing in for a language that has none.
 * ReplaceUnplayableCache can move the store's copy ahead of time, and GetJsonFromMemory does so
 * when it has not run. The last test kills a child process during that move to show that the text
 * survives.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "foundation/ContentAddresses.h"
#include "platform/engine/Engine.h"
#include "platform/files/DataFiles.h"
#include "platform/files/PackedFiles.h"
#include "platform/store/Store.h"
#include "questions/JsonController.h"
#include "questions/Language.h"
#include "support/FailingDataFiles.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A small text that passes the check: the schedule names question 1 and QA_JSON holds it. The same
// layout with an empty schedule is refused in the move test.
const std::string playable =
    R"({"schedule": ["QA_JSON_ID_1"], "QA_JSON": {"1": {"question": "Capital of Italy?", "answers": ["ROME"]}}})";

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison.
std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Each test gets its own harness, so cached files and store entries do not carry over from one
// test to the next.
class QuestionFileCopies : public ::testing::Test {
protected:
    GameHarness game{GameHarness::Options{.packedRoot = TT_TEST_FIXTURES "/questions/packed"}};
    engine::Store& store() { return game.engine().store(); }
    // The result is dereferenced without a check, so pass only a language that the fixture folder
    // holds.
    std::string Packed(const std::string& language) {
        return *game.engine().packedFiles().LoadTextResource("Json_files/" + language + "_questions");
    }
};

TEST_F(QuestionFileCopies, CacheKeyIsTheLanguageAndJson) {
    EXPECT_EQ(JsonController::returnKeyForJson("FRENCH"), "FRENCH_JSON");
}

TEST_F(QuestionFileCopies, CachedCopyWinsOverThePackedOne) {
    JsonController::StoreJsonInMemory("FRENCH", "{\"schedule\": []}");
    EXPECT_EQ(JsonController::GetJsonFromMemory("FRENCH"), "{\"schedule\": []}");
    EXPECT_EQ(Read(game.engine().dataFiles().root() / "FRENCH_questions.json"), "{\"schedule\": []}")
        << "a file of the data folder";
    // The cached text belongs to the data folder alone; the store key serves only copies that are
    // still to be moved.
    EXPECT_FALSE(store().HasKey("FRENCH_JSON"));
}

TEST_F(QuestionFileCopies, FirstUseSeedsTheCacheFromThePackedCopy) {
    // TURKISH and KLINGON get the English text, yet it is cached under their own file names.
    struct {
        const char* language;
        const char* packedAs;
    } cases[] = {
        {"FRENCH", "FRENCH"}, {"ENGLISH", "ENGLISH"}, {"TURKISH", "ENGLISH"}, {"KLINGON", "ENGLISH"}};
    for (const auto& c : cases) {
        const std::string text = JsonController::GetJsonFromMemory(c.language);
        EXPECT_EQ(text, Packed(c.packedAs)) << c.language;
        EXPECT_EQ(game.CachedQuestionFile(c.language), text) << "cached in a file of its own";
        EXPECT_FALSE(store().HasKey(std::string(c.language) + "_JSON"));
    }
}

// The copy an older game kept in the store moves to the file at the first start, checked on the
// way, and leaves the store; through the loader or at the parse.
TEST_F(QuestionFileCopies, AStoredCopyMovesToTheFileOnceAndLeavesTheStore) {
    // Differs from playable in its schedule, so the comparison shows which of the two copies was
    // used.
    const std::string newer = R"({"schedule": ["QA_JSON_ID_2"], "QA_JSON": {"2": {}}})";
    struct Case {
        const char* what;
        std::string stored;
        std::optional<std::string> file;  // already there
        bool atParse;                     // no loader pass first
        std::string played;
    };
    const Case cases[] = {
        {"a playable copy moves", playable, std::nullopt, false, playable},
        {"a playable copy moves at the parse", playable, std::nullopt, true, playable},
        {"an unplayable copy gives way to the packed file", R"({"schedule": []})", std::nullopt, false,
         Packed("ENGLISH")},
        {"a file written before a kill wins", playable, newer, false, newer},
    };
    for (const Case& c : cases) {
        // The cases share one harness, so the file left by the previous case has to go first. The
        // store key needs no such reset, because each case sets it anew.
        ASSERT_TRUE(game.engine().dataFiles().Remove(JsonController::CachedFileName("ENGLISH")));
        if (c.file) JsonController::StoreJsonInMemory("ENGLISH", *c.file);
        store().SetString("ENGLISH_JSON", c.stored);
        store().Save();
        // Without this pass, GetJsonFromMemory has to do the move itself.
        if (!c.atParse) JsonController::ReplaceUnplayableCache("ENGLISH");
        EXPECT_EQ(JsonController::GetJsonFromMemory("ENGLISH"), c.played) << c.what;
        EXPECT_EQ(game.CachedQuestionFile(), c.played) << c.what;
        EXPECT_FALSE(store().HasKey("ENGLISH_JSON")) << c.what;
        EXPECT_EQ(store().DirtyCount(), 0u) << c.what << ": the deletion is saved";
    }
}

// Checked once when it was stored, the cached file is not checked again at each start.
TEST_F(QuestionFileCopies, TheCachedFileIsNotCheckedAgain) {
    // The schedule names a question that the text does not contain. ReplaceUnplayableCache must
    // leave it alone all the same, because it is already in the file.
    const std::string unchecked = R"({"schedule": ["QA_JSON_ID_9"]})";
    JsonController::StoreJsonInMemory("ENGLISH", unchecked);
    JsonController::ReplaceUnplayableCache("ENGLISH");
    EXPECT_EQ(game.CachedQuestionFile(), unchecked);
}

TEST_F(QuestionFileCopies, TheStoredCopyStaysUntilTheFileIsWritten) {
    FailingDataFiles& files = FailingDataFiles::InstallIn(game.engine());
    files.failWrites = {"ENGLISH_questions.json"};
    store().SetString("ENGLISH_JSON", playable);
    store().Save();
    // The write fails, so the store holds the only copy and must not be cleared. The count of
    // failed writes proves that the move was really tried.
    JsonController::ReplaceUnplayableCache("ENGLISH");
    EXPECT_EQ(store().GetString("ENGLISH_JSON"), playable);
    EXPECT_GT(files.failedWrites, 0);

    files.failWrites.clear();
    // The same call serves as the retry: the copy kept in the store is moved once writing works
    // again.
    JsonController::ReplaceUnplayableCache("ENGLISH");
    EXPECT_EQ(game.CachedQuestionFile(), playable);
    EXPECT_FALSE(store().HasKey("ENGLISH_JSON"));
}

// A link in the cached file's place is neither read nor written through.
TEST_F(QuestionFileCopies, ALinkInTheCachedFilesPlaceIsNotFollowed) {
    TempFolder outside;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // link is made.
    std::ofstream(outside.path() / "elsewhere.json", std::ios::binary) << playable;
    const fs::path cached = game.engine().dataFiles().root() / JsonController::CachedFileName("ENGLISH");
    fs::create_symlink(outside.path() / "elsewhere.json", cached);
    EXPECT_EQ(JsonController::GetJsonFromMemory("ENGLISH"), Packed("ENGLISH"));
    EXPECT_FALSE(fs::is_symlink(cached)) << "the packed file takes the link's place";
    EXPECT_EQ(Read(outside.path() / "elsewhere.json"), playable);
}

// Each language fetches its own file; a language without an address fetches the English one.
TEST_F(QuestionFileCopies, DownloadAddressIsTheLanguagesOwnOrElseTheEnglishOne) {
    ContentAddresses& addresses = ContentAddresses::Current();
    // The addresses are shared by the whole process, so a copy is kept and put back at the end.
    // The loop uses EXPECT, which carries on after a failure; an ASSERT would return before they
    // are restored.
    const ContentAddresses kept = addresses;
    addresses.questionFiles = {
        {"ENGLISH", "http://host/en"}, {"TURKISH", "http://host/tr"}, {"THAI", "http://host/th"}};
    for (const auto& [language, address] :
         {std::pair{"TURKISH", "http://host/tr"}, std::pair{"THAI", "http://host/th"},
          std::pair{"ENGLISH", "http://host/en"}, std::pair{"FRENCH", "http://host/en"},
          std::pair{"KLINGON", "http://host/en"}}) {
        // ReturnLinkForJson takes no argument and goes by the stored selection, so this has to
        // come first.
        Language::StoreSelectedLanguage(language);
        EXPECT_EQ(JsonController::ReturnLinkForJson(), address) << language;
    }
    addresses = kept;
}

TEST(QuestionFileCopiesWithoutPackedFiles, NothingPackedGivesNothingAndCachesNothing) {
    TempFolder empty;
    GameHarness game{GameHarness::Options{.packedRoot = empty.path().string()}};
    EXPECT_EQ(JsonController::GetJsonFromMemory("ENGLISH"), "");
    EXPECT_FALSE(game.engine().store().HasKey("ENGLISH_JSON"));
    // No empty file may be left behind, since a cached file is preferred over the packed one.
    EXPECT_FALSE(game.engine().dataFiles().Exists(JsonController::CachedFileName("ENGLISH")));
}

// A child moves the shipped file from the store to the data folder and is killed at a random
// moment: afterwards the file is whole in the store or in the data folder, and the next start
// plays it and leaves it in the data folder alone.
TEST(QuestionFileMove, AKillDuringTheMoveLosesNothing) {
    const std::string shipped = Read(fs::path(TT_SOURCE_DIR) / "assets/Json_files/ENGLISH_questions.json");
    // The move checks the text on its way, so a file that failed here would be replaced and the
    // rounds below would prove nothing.
    ASSERT_TRUE(JsonController::IsQuestionFile(shipped));
    const std::string key = JsonController::returnKeyForJson("ENGLISH");
    const std::string name = JsonController::CachedFileName("ENGLISH");
    TempFolder folder;
    // The fixed seed repeats the same delays in each run, though the step that a kill interrupts
    // still depends on scheduling.
    std::mt19937 random(20270103);
    std::uniform_int_distribution<int> delayUs(0, 15000);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        fs::remove(folder.path() / name);
        {
            // The inner block closes this store before the fork, so the child opens its own and
            // inherits none.
            engine::Store store(folder.path() / "store.sqlite3");
            store.SetString(key, shipped);
            ASSERT_TRUE(store.Save());
        }
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            engine::Engine engine{engine::EngineConfig{.dataFolder = folder.path(), .randomSeed = 1}};
            const char opened = 1;
            // This byte tells the parent that the engine is up, so the random delay is counted
            // from the start of the move and not from the start of the process. _exit() ends the
            // child without running the test program's own cleanup.
            if (write(fds[1], &opened, 1) != 1) _exit(2);
            JsonController::ReplaceUnplayableCache("ENGLISH");
            while (true) pause();
        }
        // With the parent's write end closed, read() returns 0 if the child dies early instead of
        // blocking for ever.
        close(fds[1]);
        char opened = 0;
        ASSERT_EQ(read(fds[0], &opened, 1), 1) << "the child did not open its store";
        close(fds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that two processes never have the same data
        // folder open.
        ASSERT_EQ(waitpid(child, &status, 0), child);

        engine::Engine engine{engine::EngineConfig{.dataFolder = folder.path(), .randomSeed = 1}};
        // Both places are looked at before GetJsonFromMemory, which completes the move and would
        // hide what the kill left. Finding the text in both is allowed, as the file is written
        // before the store entry is deleted.
        const bool stored = engine.store().HasKey(key);
        const auto file = engine.dataFiles().ReadAll(name, JsonController::maxQuestionFileBytes);
        EXPECT_TRUE(stored || file) << "the question file is in neither place";
        if (stored) EXPECT_EQ(engine.store().GetString(key), shipped);
        if (file) EXPECT_EQ(*file, shipped) << "the file is whole";
        EXPECT_EQ(JsonController::GetJsonFromMemory("ENGLISH"), shipped);
        EXPECT_FALSE(engine.store().HasKey(key));
    }
}

}  // namespace
