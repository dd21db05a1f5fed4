// A damaged, foreign or unwritable store file, made with real bytes on a real file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/store/Store.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::Store;

// Enough rows for prefs and its index to spread over several pages, which the cases below assert
// before they damage a chosen page.
constexpr int questionKeys = 1500;
constexpr uid_t nobody = 65534;

// A file that is missing or cannot be opened gives an empty string, so comparing it with real
// contents fails.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string QuestionKey(int i) {
    return "QUESTION_STATE_" + std::to_string(i);
}

// File access of the scope as a player's, who cannot write what permissions forbid; a test run
// as root would otherwise write through every read-only mode.
class AsPlayer {
public:
    AsPlayer() { Enter(); }
    ~AsPlayer() { Leave(); }
    AsPlayer(const AsPlayer&) = delete;
    AsPlayer& operator=(const AsPlayer&) = delete;
    // setfsuid returns the previous id whether or not it succeeds, so the second call reads back
    // what the first one set. When the test does not run as root nothing changes, since
    // permissions already bind it. The switch covers file access only, and only for the calling
    // thread.
    void Enter() {
        if (geteuid() == 0) {
            setfsuid(nobody);
            active_ = setfsuid(nobody) == static_cast<int>(nobody);
        }
    }
    // Tests call this mid-scope to change permissions as root again, and the destructor calls it
    // once more; active_ makes the second call do nothing.
    void Leave() {
        if (active_) setfsuid(0);
        active_ = false;
    }

private:
    bool active_ = false;
};

// One query's first column on a connection of its own.
std::string Query(const fs::path& file, const std::string& sql) {
    // Failure to open, a bad statement, no row and a NULL column all end as an empty string, so a
    // caller comparing with "ok" sees a failed expectation.
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The statement has to go before the connection, because sqlite3_close refuses while one
        // is still open.
        sqlite3_finalize(statement);
    }
    // SQLite hands out a connection even when opening fails, so it is closed on both paths;
    // closing null does nothing.
    sqlite3_close(db);
    return result;
}

void Exec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Page numbers of one b-tree of the file, of one kind ("leaf", "internal").
std::vector<int> Pages(const fs::path& file, const std::string& tree, const std::string& kind) {
    sqlite3* db = nullptr;
    std::vector<int> pages;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    // dbstat lists the pages of each b-tree, tables and indexes alike, under the tree's name.
    // Where SQLite is built without it the prepare fails and the list stays empty, so callers
    // check the size or use at().
    const std::string sql =
        "SELECT pageno FROM dbstat WHERE name = '" + tree + "' AND pagetype = '" + kind + "' ORDER BY pageno";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW) pages.push_back(sqlite3_column_int(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return pages;
}

// Writes garbage over `length` bytes from `offset`.
void Garble(const fs::path& file, std::streamoff offset, size_t length) {
    // The seed comes from the offset, so a run can be repeated exactly: offset 8192 seeds with
    // 8193.
    std::mt19937 random(static_cast<uint32_t>(offset + 1));
    std::string garbage(length, '\0');
    for (char& c : garbage) c = static_cast<char>(random());
    // Opening for both reading and writing keeps the rest of the file; output mode alone would
    // truncate it.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(offset);
    out.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    ASSERT_TRUE(out);
}

// SQLite counts pages from 1, so page 3 starts at (3 - 1) * 4096 = 8192. The size must match the
// store's pages, or the garbage would straddle two of them.
void GarblePage(const fs::path& file, int page) {
    constexpr int pageSize = 4096;
    Garble(file, static_cast<std::streamoff>(page - 1) * pageSize, pageSize);
}

class StoreDamage : public ::testing::Test {
protected:
    StoreDamage() {
        fs::permissions(folder_.path(), fs::perms::all);  // a player may enter it
        fs::create_directories(data());
        // The folder needs write permission too, since files are created and renamed beside the
        // store, not only written in place.
        fs::permissions(data(), fs::perms::all);
    }
    // Runs before folder_ is destroyed, so files in a folder that a test made read-only can be
    // deleted again.
    ~StoreDamage() override { fs::permissions(data(), fs::perms::all); }

    fs::path data() const { return folder_.path() / "data"; }
    fs::path file() const { return data() / "store.sqlite3"; }
    fs::path damaged() const { return data() / "store.sqlite3.damaged"; }

    // The store a player leaves after a while: progress first, then many question states.
    void MakePlayerStore() {
        // The store is local, so it is closed before a test damages the file. Saving progress
        // first puts its rows in the earliest table page, away from the middle page that
        // TablePageDamaged overwrites.
        Store store(file());
        store.SetInt("NUM_OF_CORRECTLY_ANSWERED_QUESTIONS", 42);
        store.SetInt("LIVES_NUMBER_KEY", 7);
        store.SetInt("NUM_OF_ANSWERED_QUESTIONS", 5);
        store.SetString("CURRENT_LANGUAGE_KEY", "FRENCH");
        ASSERT_TRUE(store.Save());
        for (int i = 0; i < questionKeys; ++i)
            store.SetString(QuestionKey(i), "ANSWERED_CORRECTLY_" + std::to_string(i));
        ASSERT_TRUE(store.Save());
        fs::permissions(file(), fs::perms::all);  // the player's own file
    }

    // Expects the values of MakePlayerStore, so call it before a test changes any of them.
    static void ExpectProgress(const Store& store) {
        EXPECT_EQ(store.GetInt("NUM_OF_CORRECTLY_ANSWERED_QUESTIONS"), 42);
        EXPECT_EQ(store.GetInt("LIVES_NUMBER_KEY"), 7);
        EXPECT_EQ(store.GetInt("NUM_OF_ANSWERED_QUESTIONS"), 5);
        EXPECT_EQ(store.GetString("CURRENT_LANGUAGE_KEY"), "FRENCH");
    }

    // How many question states the store holds; each one it holds must be the one written.
    static int QuestionsCarried(const Store& store) {
        int carried = 0;
        for (int i = 0; i < questionKeys; ++i) {
            // A missing key only lowers the count, while a key with the wrong value fails the
            // test.
            if (!store.HasKey(QuestionKey(i))) continue;
            ++carried;
            EXPECT_EQ(store.GetString(QuestionKey(i)), "ANSWERED_CORRECTLY_" + std::to_string(i));
        }
        return carried;
    }

    TempFolder folder_;
};

// InPlace means the file keeps its name and no damaged copy appears; MovedAside means its exact
// bytes end up at damaged().
enum class Kept { InPlace, MovedAside };
enum class Carried { Everything, ProgressAndMost, Nothing };

struct DamageCase {
    const char* name;
    // Runs under the test's own identity while no store is open. An ASSERT inside it leaves only
    // the function itself, not the test that called it.
    std::function<void(StoreDamage& test, const fs::path& file)> damage;
    Kept kept;
    Carried carried;
    bool writable;  // the player may write the file and the folder
};

class StoreDamageCases : public StoreDamage, public ::testing::WithParamInterface<DamageCase> {};

// HeaderOverwritten hits just the 100 bytes of SQLite's file header. The schema and rows behind it
// stay intact, which is why everything is expected back.
const DamageCase damageCases[] = {
    {"HeaderOverwritten", [](StoreDamage&, const fs::path& f) { Garble(f, 0, 100); }, Kept::MovedAside,
     Carried::Everything, true},
    {"TablePageDamaged",
     [](StoreDamage&, const fs::path& f) {
         const auto leaves = Pages(f, "prefs", "leaf");
         // With at least four leaves the chosen one is never the first: of 4 leaves, index 4 / 2 =
         // 2 is the third. The progress rows in the first leaf survive.
         ASSERT_GE(leaves.size(), 4u);
         GarblePage(f, leaves[leaves.size() / 2]);
     },
     Kept::MovedAside, Carried::ProgressAndMost, true},
    // Every query goes through the root: the rows are read from the leaf pages under it.
    {"TableRootOverwritten",
     [](StoreDamage&, const fs::path& f) {
         // In a small table the root would itself be the leaf, and overwriting it would destroy
         // the rows.
         ASSERT_FALSE(Pages(f, "prefs", "internal").empty()) << "the table has a root above its leaves";
         GarblePage(f, std::stoi(Query(f, "SELECT rootpage FROM sqlite_schema WHERE name = 'prefs'")));
     },
     Kept::MovedAside, Carried::Everything, true},
    {"IndexPageDamaged",
     [](StoreDamage&, const fs::path& f) {
         // An index only repeats keys that the table also holds, so losing one of its pages loses
         // no row.
         const auto leaves = Pages(f, "sqlite_autoindex_prefs_1", "leaf");
         ASSERT_GE(leaves.size(), 2u);
         GarblePage(f, leaves[1]);
     },
     Kept::MovedAside, Carried::Everything, true},
    {"ReadOnlyFile",
     [](StoreDamage&, const fs::path& f) {
         fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     Kept::InPlace, Carried::Everything, false},
    {"ReadOnlyFolder",
     [](StoreDamage&, const fs::path& f) {
         // The file itself stays writable here; only creating or renaming something beside it is
         // forbidden.
         fs::permissions(f, fs::perms::all);
         fs::permissions(f.parent_path(), fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write |
                                                             fs::perms::others_write));
     },
     Kept::InPlace, Carried::Everything, false},
    {"PrefsOfAnotherShape",
     [](StoreDamage&, const fs::path& f) {
         // The result is a sound SQLite file with the same rows, but without the unique key behind
         // sqlite_autoindex_prefs_1. It is the table's shape alone that sends it aside.
         Exec(f,
              "CREATE TABLE other(key TEXT, value); INSERT INTO other SELECT key, value FROM prefs;"
              "DROP TABLE prefs; ALTER TABLE other RENAME TO prefs");
     },
     Kept::MovedAside, Carried::Everything, true},
    {"NotSqliteAtAll",
     [](StoreDamage&, const fs::path& f) {
         std::ofstream(f, std::ios::trunc) << std::string(5000, 'x') << " a text file, not a store";
     },
     Kept::MovedAside, Carried::Nothing, true},
    {"EmptyFile", [](StoreDamage&, const fs::path& f) { std::ofstream(f, std::ios::trunc); }, Kept::InPlace,
     Carried::Nothing, true},
};

TEST_P(StoreDamageCases, KeepsTheFileCarriesWhatCanBeReadAndSavesOrSaysItCannot) {
    const DamageCase& c = GetParam();
    MakePlayerStore();
    c.damage(*this, file());
    // Taken after the damage and before any store opens the file, as the reference for both the
    // copy moved aside and the file left alone.
    const std::string before = Bytes(file());

    {
        // Declared before the store so that it outlives it: the store also closes with the
        // player's rights.
        AsPlayer player;
        Store store(file());

        // What is kept.
        if (c.kept == Kept::MovedAside) {
            EXPECT_EQ(store.damagedCopy(), damaged());
            EXPECT_EQ(Bytes(damaged()), before) << "moved aside whole";
        } else {
            EXPECT_TRUE(store.damagedCopy().empty());
            EXPECT_FALSE(fs::exists(damaged()));
        }

        // What is carried.
        switch (c.carried) {
            case Carried::Everything:
                ExpectProgress(store);
                EXPECT_EQ(QuestionsCarried(store), questionKeys);
                break;
            case Carried::ProgressAndMost: {
                ExpectProgress(store);
                const int carried = QuestionsCarried(store);
                // With 1500 keys this accepts 751 to 1499: one lost page may cost some rows, but
                // not most of them.
                EXPECT_GT(carried, questionKeys / 2);
                EXPECT_LT(carried, questionKeys) << "the damaged page's rows cannot be read";
                break;
            }
            case Carried::Nothing:
                EXPECT_FALSE(store.HasKey("LIVES_NUMBER_KEY"));
                EXPECT_EQ(QuestionsCarried(store), 0);
                break;
        }

        // Saving afterwards, or being told it cannot.
        store.SetInt("LIVES_NUMBER_KEY", 3);
        EXPECT_EQ(store.Save(), c.writable);
        EXPECT_EQ(store.saveFailing(), !c.writable);
        EXPECT_EQ(store.failure().empty(), c.writable);
        if (!c.writable) {
            EXPECT_EQ(store.GetInt("LIVES_NUMBER_KEY"), 3) << "memory stays the truth";
            EXPECT_FALSE(store.Retry());
        }
    }

    // The player's scope has ended and the first store is closed, so these values can only come
    // from the file.
    if (c.writable) {
        Store reopened(file());
        EXPECT_EQ(reopened.GetInt("LIVES_NUMBER_KEY"), 3);
        EXPECT_TRUE(reopened.damagedCopy().empty()) << "the new store is sound";
        EXPECT_EQ(Query(file(), "PRAGMA integrity_check"), "ok");
        // The language was not set again after the damage, so finding it proves that carried
        // values were saved along with the new one.
        if (c.carried != Carried::Nothing) {
            EXPECT_EQ(reopened.GetString("CURRENT_LANGUAGE_KEY"), "FRENCH");
        }
    } else {
        EXPECT_EQ(Bytes(file()), before) << "an unwritable file is left alone";
    }
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Damage, StoreDamageCases, ::testing::ValuesIn(damageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Takes away the folder's write bits only; files inside keep their own modes.
void MakeReadOnly(const fs::path& folder) {
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

TEST_F(StoreDamage, APendingSaveIsWrittenWholeOnceTheFolderCanBeWrittenAgain) {
    MakePlayerStore();
    MakeReadOnly(data());
    AsPlayer player;
    Store store(file());
    EXPECT_TRUE(store.saveFailing()) << "a store that cannot be written says so from the start";
    store.SetInt("LIVES_NUMBER_KEY", 2);
    store.DeleteKey(QuestionKey(0));
    EXPECT_FALSE(store.Save());
    // Set after the failed save, so the later retry has to write this change as well as the
    // earlier ones.
    store.SetInt("NUM_OF_ANSWERED_QUESTIONS", 6);
    EXPECT_FALSE(store.Retry());
    EXPECT_EQ(Store(file()).GetInt("LIVES_NUMBER_KEY"), 7) << "nothing reached the file";

    // The player may not change modes on files that root owns, so the test steps out of the role
    // for that and then back in.
    player.Leave();
    fs::permissions(data(), fs::perms::all);
    fs::permissions(file(), fs::perms::all);
    player.Enter();
    EXPECT_TRUE(store.Retry());
    EXPECT_FALSE(store.saveFailing());
    EXPECT_TRUE(store.Retry()) << "nothing left pending";

    Store reopened(file());
    EXPECT_EQ(reopened.GetInt("LIVES_NUMBER_KEY"), 2);
    EXPECT_EQ(reopened.GetInt("NUM_OF_ANSWERED_QUESTIONS"), 6);
    EXPECT_FALSE(reopened.HasKey(QuestionKey(0)));
    // 1500 keys less the deleted one leaves 1499; the deletion was pending too.
    EXPECT_EQ(QuestionsCarried(reopened), questionKeys - 1);
    EXPECT_EQ(reopened.GetString("CURRENT_LANGUAGE_KEY"), "FRENCH");
}

TEST_F(StoreDamage, DamageInAReadOnlyFolderIsMovedAsideOnceTheFolderCanBeWritten) {
    MakePlayerStore();
    // Only the index is hit, so all rows remain readable from the table. at() throws if no leaf
    // page was found.
    GarblePage(file(), Pages(file(), "sqlite_autoindex_prefs_1", "leaf").at(0));
    const std::string before = Bytes(file());
    MakeReadOnly(data());
    AsPlayer player;
    Store store(file());
    ExpectProgress(store);
    EXPECT_TRUE(store.saveFailing());
    // Moving the file needs a writable folder, so until then the damaged file stays where it is
    // and the store serves what it read.
    EXPECT_FALSE(fs::exists(damaged()));
    store.SetInt("LIVES_NUMBER_KEY", 1);

    player.Leave();
    fs::permissions(data(), fs::perms::all);
    player.Enter();
    // One retry both moves the damaged file aside and writes a new one with the carried rows and
    // the pending change.
    EXPECT_TRUE(store.Retry());
    EXPECT_EQ(Bytes(damaged()), before);
    EXPECT_EQ(Query(file(), "PRAGMA integrity_check"), "ok");
    Store reopened(file());
    EXPECT_EQ(reopened.GetInt("LIVES_NUMBER_KEY"), 1);
    EXPECT_EQ(QuestionsCarried(reopened), questionKeys);
}

// A store killed between saves keeps its latest rows in the write-ahead log: they go aside with it,
// and they are carried even when the file's header is lost.
TEST_F(StoreDamage, TheWriteAheadLogGoesAsideWithTheFileAndItsRowsAreCarried) {
    MakePlayerStore();
    const fs::path other = folder_.path() / "other";
    fs::create_directories(other);
    {
        Store running(file());
        running.SetInt("LIVES_NUMBER_KEY", 9);
        ASSERT_TRUE(running.Save());
        // SQLite normally folds the log into the database and deletes it when the last connection
        // closes, so both files are copied while the store is still open.
        ASSERT_TRUE(fs::exists(data() / "store.sqlite3-wal"));
        for (const char* name : {"store.sqlite3", "store.sqlite3-wal"})
            fs::copy_file(data() / name, other / name);
    }
    Garble(other / "store.sqlite3", 0, 100);
    const std::string wal = Bytes(other / "store.sqlite3-wal");

    Store store(other / "store.sqlite3");
    // The log keeps the "-wal" ending behind the new name, which is where SQLite looks for the log
    // of a database so named.
    EXPECT_EQ(Bytes(other / "store.sqlite3.damaged-wal"), wal);
    EXPECT_EQ(store.GetInt("LIVES_NUMBER_KEY"), 9) << "the row only the log held";
    EXPECT_EQ(QuestionsCarried(store), questionKeys);
}

TEST_F(StoreDamage, ASecondDamagedStoreKeepsTheFirst) {
    std::ofstream(damaged()) << "the first damaged store";
    // The name ".damaged.1" is free but its log is not. Using it would pair the new copy with a
    // foreign log, so ".damaged.2" is expected.
    std::ofstream(data() / "store.sqlite3.damaged.1-wal") << "a log left of another";
    std::ofstream(file()) << std::string(8192, 'z');
    Store store(file());
    EXPECT_EQ(store.damagedCopy(), data() / "store.sqlite3.damaged.2");
    EXPECT_EQ(Bytes(damaged()), "the first damaged store");
    EXPECT_EQ(Bytes(data() / "store.sqlite3.damaged.2"), std::string(8192, 'z'));
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
}

// With the root of the questions table overwritten, every question's values are read from the
// table's leaf pages, as the plain keys are from those of prefs.
TEST_F(StoreDamage, QuestionRowsAreCarriedFromTheLeafPagesWhenTheirRootIsLost) {
    MakePlayerStore();
    constexpr int questions = 800;
    const auto id = [](int i) { return "guessThePicture_JSON_ID_" + std::to_string(i); };
    {
        Store store(file());
        for (int i = 0; i < questions; ++i) {
            store.SetInt(id(i) + "_questionState", i % 5);
            store.SetString(id(i) + "_questionImageCheck", std::to_string(i) + ":cafe");
        }
        ASSERT_TRUE(store.Save());
    }
    ASSERT_FALSE(Pages(file(), "questions", "internal").empty()) << "the table has a root above its leaves";
    GarblePage(file(),
               std::stoi(Query(file(), "SELECT rootpage FROM sqlite_schema WHERE name = 'questions'")));

    Store store(file());
    EXPECT_EQ(store.damagedCopy(), damaged());
    ExpectProgress(store);
    // Mismatches are counted rather than expected one by one, so a broken store gives one failure
    // instead of thousands.
    int wrong = 0;
    for (int i = 0; i < questions; ++i) {
        // The default of -1 tells a lost row from a stored 0, which question 5 has because 5 % 5
        // is 0.
        wrong += store.GetInt(id(i) + "_questionState", -1) != i % 5;
        wrong += store.GetString(id(i) + "_questionImageCheck") != std::to_string(i) + ":cafe";
        // This value was never set, so a rebuilt row must not make it appear as present.
        wrong += store.HasKey(id(i) + "_questionAllreadySeen");
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(store.Save());
}

// A file left cleanly is not checked at the open; damage the later check finds keeps the file from
// being marked so again, and the next open moves it aside with what it holds, question rows too.
TEST_F(StoreDamage, DamageFoundAfterACleanStartIsMendedAtTheNextStart) {
    MakePlayerStore();
    {
        Store store(file());
        store.SetInt("QA_JSON_ID_4_questionState", 2);
        store.SetString("QA_JSON_ID_4_questionImageCheck", "77:aa");
        store.MarkLeftCleanly();
    }
    const auto leaves = Pages(file(), "sqlite_autoindex_prefs_1", "leaf");
    ASSERT_GE(leaves.size(), 2u);
    // The damage comes after the clean mark was written, so the next open has no sign of it.
    GarblePage(file(), leaves[1]);
    {
        Store store(file());
        EXPECT_FALSE(store.checkedAtOpen());
        EXPECT_TRUE(store.damagedCopy().empty()) << "the damage is not seen yet";
        ExpectProgress(store);
        store.CheckInBackground();
        EXPECT_FALSE(store.WaitForCheck()) << "the check on its thread finds the damage";
        // Asks for the clean mark although the check has failed; the store has to refuse it, or
        // the next open would skip its check as well.
        store.MarkLeftCleanly();
    }
    EXPECT_EQ(Query(file(), "PRAGMA user_version"), "0") << "a damaged file is never marked as left cleanly";
    Store next(file());
    EXPECT_TRUE(next.checkedAtOpen());
    EXPECT_EQ(next.damagedCopy(), damaged());
    ExpectProgress(next);
    EXPECT_EQ(QuestionsCarried(next), questionKeys);
    EXPECT_EQ(next.GetInt("QA_JSON_ID_4_questionState"), 2);
    EXPECT_EQ(next.GetString("QA_JSON_ID_4_questionImageCheck"), "77:aa");
}

// The headless game tells a maker scripting it that the run's progress was lost.
TEST_F(StoreDamage, TheHeadlessGameEndsWithAFailureWhenProgressCouldNotBeSaved) {
    MakePlayerStore();
    MakeReadOnly(data());
    const fs::path errors = folder_.path() / "stderr";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The exit codes 100 to 102 each name the setup step that failed and stay apart from the
        // game's own 3. _exit keeps the forked copy from running the test program's exit handlers.
        if (!freopen(errors.c_str(), "w", stderr)) _exit(100);
        // The group goes first, because after setuid the process no longer has the right to change
        // it.
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(101);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // A leak report at exit could replace the exit status this test reads.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        // execl returns only when it fails. The cast gives its variable argument list a terminator
        // of pointer type.
        execl(TT_GAME_BINARY, TT_GAME_BINARY, "--headless", "--autoplay", "1", "--seed", "3", "--screen",
              "360x640", "--data-dir", data().c_str(), static_cast<char*>(nullptr));
        _exit(102);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status to compare, so that is ruled out first.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 3);
    const std::string said = Bytes(errors);
    EXPECT_NE(said.find("trivia-trail: progress could not be saved to " + file().string()), std::string::npos)
        << said;
    EXPECT_EQ(Store(file()).GetInt("LIVES_NUMBER_KEY"), 7);
}

}  // namespace
