/*
 * Checks the key and value store from outside, through what it answers and what its SQLite file
 * holds. Most tests write through one store, save, and then look with a second store or a raw
 * SQLite connection, since a store's own reads also show changes that are not yet saved. Other
 * tests lock or remove the file, or fork a child that is killed in the middle of its work, and
 * then open the file again to see which state survived. The last groups cover the table of
 * per-question columns, the move from the former layout and the mark of a clean end.
 */
#include "platform/store/Store.h"

#include "support/SyncCountingVfs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::Store;

// A second connection to the store's file, to look at what really reached the disk.
class RawFile {
public:
    explicit RawFile(const std::filesystem::path& file) {
        // SQLite hands back a connection even when opening fails, so the message can be read from
        // it and the destructor still has to close it.
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db_);
        // A lock held by the store is waited out for up to two seconds before a statement fails as
        // busy.
        sqlite3_busy_timeout(db_, 2000);
    }
    ~RawFile() { sqlite3_close(db_); }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (error ? error : "?");
        }
        // Freeing a null pointer does nothing, so the path without an error needs no test.
        sqlite3_free(error);
    }

    // The first column of the first row, as text; empty when there is no row.
    std::string Query(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
        } else if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // Finalized on each path: an open statement would hold its read lock on the file and keep
        // the connection from closing.
        sqlite3_finalize(statement);
        return result;
    }

    // The default condition 1 is true for each row and so counts the whole table. A failed query
    // gives empty text, on which stoi throws and ends the test.
    int Count(const std::string& where = "1") {
        return std::stoi(Query("SELECT COUNT(*) FROM prefs WHERE " + where));
    }

private:
    sqlite3* db_ = nullptr;
};

class StoreTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder_.path() / "store.sqlite3"; }

    TempFolder folder_;
};

std::string Key(int i) {
    std::string key = "k";
    key += std::to_string(i);
    return key;
}

// The first store is closed before the second opens, so each answer checked below has come from
// the file.
TEST_F(StoreTest, ReadsYieldStoredValueOfRightTypeOrDefault) {
    // Pasted into a statement, this text would end the quoted value and drop the table. It serves
    // as key and as value, and both must come back unchanged.
    const std::string injection = "x'); DROP TABLE prefs; --";
    {
        Store store(file());
        store.SetInt("seven", 7);
        store.SetInt("lowest", std::numeric_limits<int32_t>::min());
        store.SetInt("highest", std::numeric_limits<int32_t>::max());
        store.SetString("text", "seven");
        store.SetString("empty", "");
        store.SetString("unicode", "Привет, 世界");
        store.SetString(injection, injection);
        store.SetInt("retyped", 3);
        store.SetString("retyped", "now text");
        ASSERT_TRUE(store.Save());
    }

    struct Case {
        std::string key;
        bool present;
        int32_t asInt;
        std::string asText;
    };
    // A key of the other type gives the caller's default, not a conversion: the text "seven" read
    // as an integer is -1 here. SEVEN checks that keys differ by case.
    const std::vector<Case> cases = {
        {"seven", true, 7, "default"},
        {"lowest", true, std::numeric_limits<int32_t>::min(), "default"},
        {"highest", true, std::numeric_limits<int32_t>::max(), "default"},
        {"text", true, -1, "seven"},
        {"empty", true, -1, ""},
        {"unicode", true, -1, "Привет, 世界"},
        {injection, true, -1, injection},
        {"retyped", true, -1, "now text"},
        {"missing", false, -1, "default"},
        {"SEVEN", false, -1, "default"},
    };

    Store reopened(file());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(reopened.HasKey(c.key), c.present);
        EXPECT_EQ(reopened.GetInt(c.key, -1), c.asInt);
        // No case stores -1: it marks a key without an integer.
        EXPECT_EQ(reopened.FindInt(c.key), c.asInt == -1 ? std::nullopt : std::optional<int32_t>(c.asInt));
        EXPECT_EQ(reopened.GetString(c.key, "default"), c.asText);
    }
    EXPECT_EQ(reopened.GetInt("missing"), 0);
    EXPECT_EQ(reopened.GetString("missing"), "");

    RawFile raw(file());
    EXPECT_EQ(raw.Query("SELECT typeof(value) FROM prefs WHERE key = 'seven'"), "integer");
    EXPECT_EQ(raw.Query("SELECT typeof(value) FROM prefs WHERE key = 'text'"), "text");
    EXPECT_EQ(raw.Query("SELECT typeof(value) FROM prefs WHERE key = 'retyped'"), "text");
    // Eight different keys were set; the one set first as a number and then as text has a single
    // row.
    EXPECT_EQ(raw.Count(), 8);
}

TEST_F(StoreTest, WritesAreSeenAtOnceButReachTheFileOnlyOnSave) {
    Store store(file());
    store.SetInt("lives", 10);
    store.SetString("language", "FRENCH");
    EXPECT_EQ(store.GetInt("lives"), 10);
    EXPECT_EQ(store.GetString("language"), "FRENCH");
    EXPECT_EQ(store.DirtyCount(), 2u);
    // A second store sees only the file, which does not have the key yet.
    EXPECT_FALSE(Store(file()).HasKey("lives"));

    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.DirtyCount(), 0u);
    EXPECT_EQ(Store(file()).GetInt("lives"), 10);

    store.DeleteKey("lives");
    EXPECT_FALSE(store.HasKey("lives"));
    EXPECT_EQ(store.GetInt("lives", 5), 5);
    // The delete of a saved key is a pending change like a write, because its row is still in the
    // file.
    EXPECT_EQ(store.DirtyCount(), 1u);
    EXPECT_TRUE(Store(file()).HasKey("lives"));

    ASSERT_TRUE(store.Save());
    Store reopened(file());
    EXPECT_FALSE(reopened.HasKey("lives"));
    EXPECT_EQ(reopened.GetString("language"), "FRENCH");
}

TEST_F(StoreTest, DeleteAllThenSaveLeavesOnlyLaterWrites) {
    Store store(file());
    for (int i = 0; i < 50; ++i) store.SetInt(Key(i), i);
    ASSERT_TRUE(store.Save());

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey(Key(0)));
    // This key was among those deleted and is written again before the save. Its new value must
    // survive, so the clearing has to reach the file ahead of the later writes.
    store.SetString(Key(7), "written back");
    store.SetInt("new", 1);
    ASSERT_TRUE(store.Save());

    Store reopened(file());
    EXPECT_FALSE(reopened.HasKey(Key(0)));
    EXPECT_FALSE(reopened.HasKey(Key(49)));
    EXPECT_EQ(reopened.GetString(Key(7)), "written back");
    EXPECT_EQ(reopened.GetInt("new"), 1);
    EXPECT_EQ(RawFile(file()).Count(), 2);
}

// A save writes only what changed. The rows on disk are overwritten behind the store's back with a
// mark, so every row that a save writes shows as a row without the mark.
TEST_F(StoreTest, SaveWritesOnlyChangedKeys) {
    constexpr int keys = 10'000;
    {
        Store store(file());
        for (int i = 0; i < keys; ++i) store.SetInt(Key(i), i);
        ASSERT_TRUE(store.Save());
    }
    // The store opens before the rows are marked, so it still knows the true values and can tell
    // that nothing changed. Opened afterwards, it would take each number below for a change from
    // the mark.
    Store store(file());
    RawFile raw(file());
    raw.Exec("UPDATE prefs SET value = 'mark'");

    for (int i = 0; i < keys; ++i) store.SetInt(Key(i), i);
    EXPECT_EQ(store.DirtyCount(), 0u) << "rewriting unchanged values";
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(raw.Count("value <> 'mark'"), 0);

    // Two writes of one key count once, the delete of a present key counts once and the delete of
    // an absent key not at all, which gives 2.
    store.SetInt(Key(1234), -1);
    store.SetInt(Key(1234), -2);
    store.DeleteKey(Key(99));
    store.DeleteKey("never there");
    EXPECT_EQ(store.DirtyCount(), 2u);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.DirtyCount(), 0u);
    // Key 1234 is the only row without the mark. The deleted key leaves no row to find and shows
    // only in the total, 10,000 - 1 = 9,999.
    EXPECT_EQ(raw.Count("value <> 'mark'"), 1);
    EXPECT_EQ(raw.Query("SELECT value FROM prefs WHERE value <> 'mark'"), "-2");
    EXPECT_EQ(raw.Count(), keys - 1);
}

// Every row of the file as key -> "type:value".
std::map<std::string, std::string> Rows(const std::filesystem::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, typeof(value), value FROM prefs", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // Fetched as a blob, an integer arrives as its decimal text and a text as its bytes. The
        // call comes before the one for the length, so that the length fits the converted value;
        // an empty value gives null, which is handled below.
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_blob(statement, 2));
        rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))) + ":" +
            std::string(value ? value : "", static_cast<size_t>(sqlite3_column_bytes(statement, 2)));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// A long text unlike itself shifted: a partial or misplaced read shows.
std::string LongText(size_t bytes, char seed) {
    // Each 97th piece is a two-byte Cyrillic letter, the others are letters that move on by 7 in
    // the alphabet: with seed 1, piece 1 is (7 + 1) % 26 = 8, an i. No quote occurs, so the text
    // can stand inside an SQL literal.
    std::string text;
    text.reserve(bytes);
    for (size_t i = 0; text.size() < bytes; ++i)
        text += i % 97 == 0 ? "\xd0\x9f" : std::string(1, static_cast<char>('a' + (i * 7 + seed) % 26));
    // A two-byte letter added last can overshoot by one byte; the cut brings the text to the exact
    // size, even through that letter.
    text.resize(bytes);
    return text;
}

// Texts longer than the in-memory limit stay in the file. Each case starts from a file written as
// an older game left it (plain rows, no write-ahead log), changes the store and saves: the file,
// the store and a reopened store hold exactly what the case expects.
TEST_F(StoreTest, LongTextsLeftInTheFileReadAndSaveAsEveryOtherValue) {
    const std::string cached = LongText(Store::largeText * 3 + 17, 1);
    const std::string other = LongText(Store::largeText * 2, 5);
    // Exactly at the limit, beside one text well above it, so that both sides of the boundary are
    // read and saved.
    const std::string atLimit = LongText(Store::largeText, 9);
    const std::map<std::string, std::string> initial = {{"ENGLISH_JSON", "text:" + cached},
                                                        {"at_limit", "text:" + atLimit},
                                                        {"lives", "integer:7"},
                                                        {"language", "text:FRENCH"}};

    struct Case {
        const char* name;
        std::function<void(Store&)> change;
        std::map<std::string, std::string> expected;
    };
    // Builds the rows a case expects from the initial ones: changes replace or add rows, then the
    // keys in gone are taken out.
    auto with = [&](std::map<std::string, std::string> changes, std::vector<std::string> gone = {}) {
        auto rows = initial;
        for (auto& [key, value] : changes) rows[key] = value;
        for (const auto& key : gone) rows.erase(key);
        return rows;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Store&) {}, initial},
        {"small values",
         [](Store& s) {
             s.SetInt("lives", 8);
             s.SetString("language", "GERMAN");
         },
         with({{"lives", "integer:8"}, {"language", "text:GERMAN"}})},
        {"long text read, then the same written",
         [&](Store& s) {
             EXPECT_EQ(s.GetString("ENGLISH_JSON"), cached);
             s.SetString("ENGLISH_JSON", cached);
             EXPECT_EQ(s.DirtyCount(), 0u) << "the same text again marks nothing";
         },
         initial},
        {"long text of the same length changed",
         [&](Store& s) {
             // Only the last byte differs and the length is equal, so neither the length nor the
             // start of the text is enough to notice the change.
             std::string changed = cached;
             changed.back() = '!';
             s.SetString("ENGLISH_JSON", changed);
         },
         with({{"ENGLISH_JSON", "text:" + cached.substr(0, cached.size() - 1) + "!"}})},
        {"long text read, then another written",
         [&](Store& s) {
             EXPECT_EQ(s.GetString("ENGLISH_JSON"), cached);
             // The text was read just before, so a copy kept from that read must give way to the
             // new one at once.
             s.SetString("ENGLISH_JSON", other);
             EXPECT_EQ(s.GetString("ENGLISH_JSON"), other);
         },
         with({{"ENGLISH_JSON", "text:" + other}})},
        {"long text retyped", [](Store& s) { s.SetInt("ENGLISH_JSON", 3); },
         with({{"ENGLISH_JSON", "integer:3"}})},
        {"long text deleted", [](Store& s) { s.DeleteKey("ENGLISH_JSON"); }, with({}, {"ENGLISH_JSON"})},
        {"new long text", [&](Store& s) { s.SetString("FRENCH_JSON", other); },
         with({{"FRENCH_JSON", "text:" + other}})},
        {"everything deleted, then one long text",
         [&](Store& s) {
             s.DeleteAll();
             s.SetString("FRENCH_JSON", other);
         },
         {{"FRENCH_JSON", "text:" + other}}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own file, so no change carries over into the next.
        std::filesystem::remove(file());
        {
            // The block closes this connection before the store opens the file.
            RawFile old(file());
            old.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
            old.Exec("INSERT INTO prefs VALUES('ENGLISH_JSON', '" + cached + "'), ('at_limit', '" + atLimit +
                     "'), ('lives', 7), ('language', 'FRENCH')");
        }
        std::map<std::string, std::string> seen;
        {
            Store store(file());
            ASSERT_FALSE(store.saveFailing()) << store.failure();
            EXPECT_TRUE(store.HasKey("ENGLISH_JSON"));
            EXPECT_EQ(store.GetInt("ENGLISH_JSON", -1), -1) << "a text read as a number";
            // In the cases that never read the long text, the save runs while the text has only
            // been asked for its presence and as a number.
            c.change(store);
            ASSERT_TRUE(store.Save());
            for (const auto& [key, value] : c.expected) {
                // The expected text names its type up front, which decides whether the key is read
                // as a number or as a text.
                const bool number = value.starts_with("integer:");
                seen[key] =
                    number ? "integer:" + std::to_string(store.GetInt(key)) : "text:" + store.GetString(key);
            }
            EXPECT_EQ(seen, c.expected) << "the store's own reads after the save";
            EXPECT_EQ(Rows(file()), c.expected) << "the file";
        }
        Store reopened(file());
        for (const auto& [key, value] : c.expected) {
            const bool number = value.starts_with("integer:");
            EXPECT_EQ(number ? "integer:" + std::to_string(reopened.GetInt(key))
                             : "text:" + reopened.GetString(key),
                      value)
                << key;
        }
        EXPECT_EQ(reopened.HasKey("ENGLISH_JSON"), c.expected.count("ENGLISH_JSON") == 1);
    }
}

// A save that fails keeps a long text it never read: the next save, into a new file, carries it.
TEST_F(StoreTest, ALongTextLeftInTheFileSurvivesAFailedSave) {
    // One byte above the limit is the shortest text that counts as long.
    const std::string cached = LongText(Store::largeText + 1, 3);
    {
        Store store(file());
        store.SetString("ENGLISH_JSON", cached);
        ASSERT_TRUE(store.Save());
    }
    // This store finds the text already in the file and never asks for it, so the later checks do
    // not rest on a copy made by a read.
    Store store(file());
    {
        RawFile lock(file());
        // The open write transaction keeps the store from writing until the rollback, so the save
        // has to fail.
        lock.Exec("BEGIN EXCLUSIVE");
        store.SetInt("lives", 4);
        EXPECT_FALSE(store.Save()) << "the file is locked by another connection";
        lock.Exec("ROLLBACK");
    }
    // The file goes while the store is failing: only memory can bring the text back.
    for (const char* ending : {"", "-wal", "-shm"}) std::filesystem::remove(file().string() + ending);
    // The only change asked for was the number of lives, yet this save must write the long text as
    // well, because the new file starts without it.
    ASSERT_TRUE(store.Save());
    Store reopened(file());
    EXPECT_EQ(reopened.GetString("ENGLISH_JSON"), cached);
    EXPECT_EQ(reopened.GetInt("lives"), 4);
}

// Holding saves folds every save asked for meanwhile into one commit at the end.
TEST_F(StoreTest, SavesAskedForWhileHeldAreOneCommit) {
    Store store(file());
    // The count is compared by difference, so commits made while opening do not matter.
    const uint64_t before = store.commits();
    {
        const Store::SavesHeld outer(store);
        store.SetInt("a", 1);
        // A held save answers true although nothing is in the file yet, as the check with a second
        // store further down shows.
        EXPECT_TRUE(store.Save());
        {
            const Store::SavesHeld inner(store);
            store.SetInt("b", 2);
            store.Save();
        }
        EXPECT_EQ(store.commits(), before) << "an inner hold ending saves nothing";
        // Set after the last call to Save but before the outer hold ends; the one commit at the
        // end takes it along.
        store.SetInt("c", 3);
        EXPECT_FALSE(Store(file()).HasKey("a"));
    }
    EXPECT_EQ(store.commits(), before + 1);
    Store reopened(file());
    // A key missing from the file reads as 0, so the sum is 1 + 2 + 3 = 6 only when all three were
    // saved.
    EXPECT_EQ(reopened.GetInt("a") + reopened.GetInt("b") + reopened.GetInt("c"), 6);

    {
        const Store::SavesHeld unasked(store);
        store.SetInt("d", 4);
    }
    EXPECT_EQ(store.commits(), before + 1) << "no save asked for, none made";
    // The value stays pending: the end of a hold makes up for a save that was asked for but does
    // not start one by itself.
    EXPECT_EQ(store.DirtyCount(), 1u);
}

// What is told after a save finds it in the file: at once when nothing holds saves, else once
// the held save is made, in the order asked.
TEST_F(StoreTest, AfterSaveRunsOnceTheSaveIsInTheFile) {
    Store store(file());
    std::vector<std::string> told;
    // Makes a callback that notes its name and opens the file afresh to look for the key. The two
    // names are captured by value, since the parameters are gone by the time a held callback runs.
    auto tell = [&](const char* what, const char* key) {
        return [&, what, key] {
            told.push_back(what);
            EXPECT_TRUE(Store(file()).HasKey(key)) << what << " was told before " << key << " was saved";
        };
    };
    store.SetInt("unheld", 1);
    store.Save();
    store.AfterSave(tell("unheld", "unheld"));
    // With no hold in place the callback has run before AfterSave returns.
    EXPECT_EQ(told, (std::vector<std::string>{"unheld"}));
    {
        const Store::SavesHeld outer(store);
        store.SetInt("first", 1);
        store.Save();
        store.AfterSave(tell("first", "first"));
        {
            const Store::SavesHeld inner(store);
            store.SetInt("second", 2);
            store.Save();
            store.AfterSave(tell("second", "second"));
        }
        // The 1 is the callback from before the holds; both later ones wait for the outer hold to
        // end.
        EXPECT_EQ(told.size(), 1u) << "an inner hold ending tells nothing";
    }
    // The outer hold's end makes the save first and then runs the callbacks in the order in which
    // they were given.
    EXPECT_EQ(told, (std::vector<std::string>{"unheld", "first", "second"}));
}

TEST_F(StoreTest, FailedSaveKeepsEveryPendingChangeForTheNextSave) {
    Store store(file());
    store.SetInt("old", 1);
    store.SetInt("gone", 2);
    ASSERT_TRUE(store.Save());

    // The store now has both a clearing and a later write pending, and the failed save must lose
    // neither, nor the order between them.
    store.DeleteAll();
    store.SetInt("new", 3);
    {
        RawFile locker(file());
        locker.Exec("BEGIN EXCLUSIVE");
        EXPECT_FALSE(store.Save());
        // Two rows are to go and one is to come, yet 2 is expected, not 3: deleting everything
        // counts as one pending change.
        EXPECT_EQ(store.DirtyCount(), 2u);
        locker.Exec("ROLLBACK");
    }
    // The file still holds its former rows, so the failed save did not clear them halfway.
    EXPECT_EQ(Store(file()).GetInt("old"), 1);

    ASSERT_TRUE(store.Save());
    Store reopened(file());
    EXPECT_FALSE(reopened.HasKey("old"));
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_EQ(reopened.GetInt("new"), 3);
}

TEST_F(StoreTest, OpeningCreatesFoldersAndSkipsRowsOfOtherTypes) {
    const auto nested = folder_.path() / "a" / "b" / "store.sqlite3";
    std::filesystem::create_directories(nested.parent_path());
    {
        RawFile raw(nested);
        raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
        // The last number is 2^32, which does not fit 32 bits. It must be skipped like a row of a
        // wrong type, not cut down to 0.
        raw.Exec(
            "INSERT INTO prefs VALUES ('int', 5), ('text', 'five'), ('real', 2.5), ('blob', x'00ff'),"
            " ('null', NULL), ('huge', 4294967296)");
    }
    Store store(nested);
    EXPECT_EQ(store.GetInt("int"), 5);
    EXPECT_EQ(store.GetString("text"), "five");
    for (const char* skipped : {"real", "blob", "null", "huge"}) {
        EXPECT_FALSE(store.HasKey(skipped)) << skipped;
    }

    // Unlike the folder above, this one is not made by the test, so the store has to create both
    // levels itself.
    const auto fresh = folder_.path() / "x" / "y" / "store.sqlite3";
    Store created(fresh);
    created.SetInt("a", 1);
    ASSERT_TRUE(created.Save());
    EXPECT_TRUE(std::filesystem::exists(fresh));
    // SQLite records write-ahead logging in the file, so a separate connection can read the mode
    // that the store chose.
    EXPECT_EQ(RawFile(fresh).Query("PRAGMA journal_mode"), "wal");
}

// The unreadable file is kept under a new name, and the store goes on as an empty one whose saves
// succeed.
TEST_F(StoreTest, UnreadableFileIsMovedAsideForAnEmptyStoreThatSaves) {
    std::ofstream(file()) << "this is not a database, just some text that is long enough to look at";
    Store store(file());
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_EQ(store.damagedCopy().string(), file().string() + ".damaged");
    store.SetInt("lives", 4);
    EXPECT_EQ(store.GetInt("lives"), 4);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.DirtyCount(), 0u);
}

// The child's end of a pipe on which it reports each finished save.
void Report(int fd, int32_t round) {
    // The child leaves by _exit, which skips destructors and exit handlers, so it never runs the
    // rest of the test program as a second copy.
    if (write(fd, &round, sizeof round) != sizeof round) _exit(3);
}

TEST_F(StoreTest, KilledProcessKeepsSavedWritesAndLosesUnsavedOnes) {
    // The fork comes before any store is opened, because a SQLite connection must not be carried
    // into a child process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Store store(file());
        store.SetInt("saved", 1);
        store.SetString("kept", "yes");
        store.SetInt("overwritten", 1);
        // Each way out of the child has its own code, which the status message in the parent shows
        // when the child was not killed.
        if (!store.Save()) _exit(2);
        store.SetInt("unsaved", 2);
        store.SetInt("overwritten", 2);
        store.DeleteKey("kept");
        // The signal cannot be caught, so no destructor runs and the three changes above have no
        // chance to be saved on the way out.
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    Store reopened(file());
    EXPECT_EQ(reopened.GetInt("saved"), 1);
    EXPECT_EQ(reopened.GetString("kept"), "yes");
    EXPECT_EQ(reopened.GetInt("overwritten"), 1);
    EXPECT_FALSE(reopened.HasKey("unsaved"));
}

// A child saves one complete state after another until it is killed at a random moment. Each state
// r holds "round" = r, every batch key = r, and the key "odd" only when r is odd; every third state
// starts from a cleared store. The file must always hold exactly one of those states: the last
// reported one, or the one whose save was under way when the child died.
TEST_F(StoreTest, ProcessKilledDuringSavesLeavesOneCompleteSavedState) {
    constexpr int batch = 3000;
    constexpr int rounds = 8;
    // The fixed seed gives the same delays on each run; where in a save the kill lands still
    // depends on the machine.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMs(0, 40);

    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            Store store(file());
            // Each child goes on from the state the last one left. In an empty store the round
            // reads as 0, so the first state is 1.
            for (int32_t r = store.GetInt("round") + 1;; ++r) {
                if (r % 3 == 0) store.DeleteAll();
                for (int i = 0; i < batch; ++i) store.SetInt(Key(i), r);
                store.SetInt("round", r);
                if (r % 2 == 1) {
                    store.SetString("odd", "yes");
                } else {
                    // Needed because state r - 1 was odd and left the key behind, unless the store
                    // was cleared for this state.
                    store.DeleteKey("odd");
                }
                if (!store.Save()) _exit(2);
                // Reported only after the save, so a kill between the two leaves the file one
                // state ahead of the last report.
                Report(fds[1], r);
            }
        }
        // The parent gives up its writing end; otherwise the pipe would never end and the reading
        // loop below would wait forever.
        close(fds[1]);

        int32_t lastReported = -1;
        // Waits for the first finished save, so that there is a complete state to find before the
        // random delay begins.
        ASSERT_EQ(read(fds[0], &lastReported, sizeof lastReported), static_cast<ssize_t>(sizeof lastReported))
            << "the child did not finish its first save";
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        // The reports still in the pipe are read after the child's death; the loop ends when a
        // read gives no full number, which is the end of the pipe.
        for (int32_t r; read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);) lastReported = r;
        close(fds[0]);

        Store reopened(file());
        const int32_t state = reopened.GetInt("round", -1);
        EXPECT_TRUE(state == lastReported || state == lastReported + 1)
            << "state " << state << " after reported " << lastReported;
        // Counts the batch keys whose value is not the state's number; one such key would mean a
        // mixture of two saves.
        int mixed = 0;
        for (int i = 0; i < batch; ++i) mixed += reopened.GetInt(Key(i), -1) != state;
        EXPECT_EQ(mixed, 0) << "batch keys not of state " << state;
        EXPECT_EQ(reopened.HasKey("odd"), state % 2 == 1);

        RawFile raw(file());
        // State 5 has 3000 batch keys, the round and the odd key, 3002 rows; state 4 has 3001. A
        // leftover or missing row changes the count.
        EXPECT_EQ(raw.Count(), batch + 1 + (state % 2 == 1 ? 1 : 0));
        EXPECT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
    }
}

// The per-question keys as the game writes them, with the column each lives in.
struct QuestionKeyCase {
    const char* ending;
    const char* column;
};
// The order matters to the tests below: a key's position plus one is the value stored under it,
// the text key stands last so that a loop can stop before it, and the first four build the former
// layout.
constexpr QuestionKeyCase questionKeyCases[] = {
    {"_questionState", "state"},
    {"_questionAllreadySeen", "seen"},
    {"_questionRemainingTime", "remaining_time"},
    {"_questionImageState", "image_state"},
    {"_questionVersion", "version"},
    {"_questionImageRefused", "image_refused"},
    {"_questionImageCheck", "image_check"},
};

// Every per-question key is a column of its question's row, read and written by its key; a plain
// key that only looks alike stays in prefs.
TEST_F(StoreTest, PerQuestionKeysAreColumnsOfOneRowAQuestion) {
    const std::string id = "QA_JSON_ID_7";
    {
        Store store(file());
        int32_t value = 1;
        // The endings get the values 1 to 7 in table order; the last is replaced by a text in the
        // next step.
        for (const QuestionKeyCase& c : questionKeyCases) store.SetInt(id + c.ending, value++);
        store.SetString(id + "_questionImageCheck", "1234:abcd");
        store.SetInt("trueFalse_JSON_ID_8_questionState", 3);
        store.SetInt("_questionState", 9);  // no question before the ending: a plain key
        store.SetInt("NUM_OF_ANSWERED_QUESTIONS", 5);
        ASSERT_TRUE(store.Save());
    }
    RawFile raw(file());
    EXPECT_EQ(raw.Count(), 2) << "only the plain keys are rows of prefs";
    EXPECT_EQ(raw.Query("SELECT count(*) FROM questions"), "2");
    // Stops before the last entry, whose column holds a text and is checked by itself below.
    for (size_t i = 0; i + 1 < std::size(questionKeyCases); ++i) {
        EXPECT_EQ(raw.Query(std::string("SELECT ") + questionKeyCases[i].column +
                            " FROM questions WHERE id = '" + id + "'"),
                  std::to_string(i + 1))
            << questionKeyCases[i].ending;
    }
    EXPECT_EQ(
        raw.Query("SELECT typeof(image_check) || ' ' || image_check FROM questions WHERE id = '" + id + "'"),
        "text 1234:abcd");
    EXPECT_EQ(raw.Query("SELECT typeof(state) FROM questions WHERE id = '" + id + "'"), "integer");

    Store reopened(file());
    EXPECT_EQ(reopened.GetInt(id + "_questionState"), 1);
    // The sixth ending of the table, so its value is 6.
    EXPECT_EQ(reopened.GetInt(id + "_questionImageRefused"), 6);
    EXPECT_EQ(reopened.GetString(id + "_questionImageCheck"), "1234:abcd");
    EXPECT_EQ(reopened.GetInt("trueFalse_JSON_ID_8_questionState"), 3);
    // The row of this question exists, but a column never set must read as a missing key.
    EXPECT_FALSE(reopened.HasKey("trueFalse_JSON_ID_8_questionAllreadySeen"));
    EXPECT_EQ(reopened.GetInt("_questionState"), 9);

    // A key deleted empties its column; the last one deleted takes the row.
    reopened.DeleteKey(id + "_questionState");
    // This question has only the one value, so its row goes, while the other question keeps its
    // row with an empty state column.
    reopened.DeleteKey("trueFalse_JSON_ID_8_questionState");
    ASSERT_TRUE(reopened.Save());
    EXPECT_EQ(raw.Query("SELECT ifnull(state, 'null') FROM questions WHERE id = '" + id + "'"), "null");
    EXPECT_EQ(raw.Query("SELECT count(*) FROM questions"), "1");
    EXPECT_FALSE(Store(file()).HasKey(id + "_questionState"));
    // The other columns of the row outlive the delete: the version is the fifth ending and still
    // reads 5.
    EXPECT_EQ(Store(file()).GetInt(id + "_questionVersion"), 5);
}

// A save writes the rows of the questions whose values changed, and no other.
TEST_F(StoreTest, ASaveWritesOnlyTheQuestionsThatChanged) {
    Store store(file());
    for (int i = 0; i < 50; ++i) {
        store.SetInt("QA_JSON_ID_" + std::to_string(i) + "_questionState", 0);
        store.SetInt("QA_JSON_ID_" + std::to_string(i) + "_questionAllreadySeen", 0);
    }
    ASSERT_TRUE(store.Save());
    RawFile raw(file());
    // The triggers are part of the file, so they also fire for rows written by the store's own
    // connection. They note inserts and updates alike, whichever way a changed row is written.
    raw.Exec(
        "CREATE TABLE written(id); "
        "CREATE TRIGGER updated AFTER UPDATE ON questions BEGIN INSERT INTO written VALUES(new.id); END; "
        "CREATE TRIGGER inserted AFTER INSERT ON questions BEGIN INSERT INTO written VALUES(new.id); END");

    store.SetInt("QA_JSON_ID_3_questionState", 0);  // the value it holds
    store.SetInt("QA_JSON_ID_7_questionState", 1);  // two values of one question
    store.SetInt("QA_JSON_ID_7_questionAllreadySeen", 1);
    store.SetInt("QA_JSON_ID_9_questionRemainingTime", 12000);
    ASSERT_TRUE(store.Save());
    // Repeated names are not merged, so question 7 would show twice if its two values were written
    // one by one.
    EXPECT_EQ(raw.Query("SELECT group_concat(id, ' ') FROM (SELECT id FROM written ORDER BY id)"),
              "QA_JSON_ID_7 QA_JSON_ID_9");
}

// A store of the layout before the questions table: every per-question key moves into it at the
// first open, in one commit, and reads as before.
TEST_F(StoreTest, AStoreOfTheFormerLayoutMovesItsQuestionKeysAtItsFirstOpen) {
    {
        RawFile raw(file());
        // Set beforehand, so the file differs from a current one in its tables, not in its journal
        // mode.
        raw.Exec("PRAGMA journal_mode=WAL");
        raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
        raw.Exec(
            "INSERT INTO prefs VALUES ('QA_JSON_ID_1_questionState', 2), "
            "('QA_JSON_ID_1_questionAllreadySeen', 1),"
            " ('QA_JSON_ID_1_questionImageCheck', '99:ff'), ('trueFalse_JSON_ID_2_questionRemainingTime', "
            "4000),"
            " ('guessThePicture_JSON_ID_3_questionVersion', 2), ('NUM_OF_SKIPED_QUESTIONS', 4),"
            " ('CURRENT_LANGUAGE_KEY', 'FRENCH')");
    }
    Store store(file());
    // Read right after the open, before any save is asked for, so the one commit can only be the
    // move.
    EXPECT_EQ(store.commits(), 1u) << "the move is one transaction";
    EXPECT_EQ(store.GetInt("QA_JSON_ID_1_questionState"), 2);
    EXPECT_EQ(store.GetInt("QA_JSON_ID_1_questionAllreadySeen"), 1);
    EXPECT_EQ(store.GetString("QA_JSON_ID_1_questionImageCheck"), "99:ff");
    EXPECT_EQ(store.GetInt("trueFalse_JSON_ID_2_questionRemainingTime"), 4000);
    EXPECT_EQ(store.GetInt("guessThePicture_JSON_ID_3_questionVersion"), 2);
    EXPECT_EQ(store.GetInt("NUM_OF_SKIPED_QUESTIONS"), 4);
    EXPECT_EQ(store.GetString("CURRENT_LANGUAGE_KEY"), "FRENCH");

    RawFile raw(file());
    EXPECT_EQ(raw.Count(), 2) << "prefs keeps the plain keys alone";
    // Five keys become three rows, because question 1 has three of them.
    EXPECT_EQ(raw.Query("SELECT count(*) FROM questions"), "3");
    EXPECT_EQ(Store(file()).commits(), 0u) << "a moved store is not moved again";
}

// Takes the question's number and an index into the table of endings: question 3 with ending 0
// gives QA_JSON_ID_3_questionState.
std::string OldLayoutKey(int question, int ending) {
    return "QA_JSON_ID_" + std::to_string(question) + questionKeyCases[ending].ending;
}

// A process killed at any write of the move leaves the former store whole, or the moved one: never
// a key lost or doubled, and the next open finishes the move.
TEST_F(StoreTest, AKillDuringTheMoveLeavesTheFormerStoreWhole) {
    // With four endings each, this makes 8000 keys to move, and a move large enough to be killed
    // at several points.
    constexpr int questions = 2000;
    const auto makeOldStore = [&] {
        // The log files go too; left from a killed child, they would not belong to the new
        // database.
        for (const char* ending : {"", "-wal", "-shm"}) std::filesystem::remove(file().string() + ending);
        RawFile raw(file());
        raw.Exec("PRAGMA journal_mode=WAL");
        raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
        raw.Exec("BEGIN");
        for (int q = 0; q < questions; ++q)
            for (int ending = 0; ending < 4; ++ending)
                raw.Exec("INSERT INTO prefs VALUES ('" + OldLayoutKey(q, ending) + "', " +
                         std::to_string(q + ending) + ")");
        raw.Exec("INSERT INTO prefs VALUES ('LIVES_NUMBER_KEY', 6)");
        raw.Exec("COMMIT");
    };
    // The writes a whole move takes, counted on a move that is not killed.
    makeOldStore();
    uint64_t moveWrites = 0;
    {
        // Made before the store opens, since SQLite settles at the open which file layer a
        // connection uses.
        const SyncCountingVfs counting;
        const uint64_t before = SyncCountingVfs::writes();
        Store store(file());
        moveWrites = SyncCountingVfs::writes() - before;
    }
    ASSERT_GT(moveWrites, 10u);

    // The first two writes, a third and half of the way, and the last write but one: from the very
    // start of the move to just before its end.
    for (const uint64_t killAt : {uint64_t{1}, uint64_t{2}, moveWrites / 3, moveWrites / 2, moveWrites - 1}) {
        SCOPED_TRACE("killed at write " + std::to_string(killAt) + " of " + std::to_string(moveWrites));
        makeOldStore();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const SyncCountingVfs counting;
            SyncCountingVfs::KillAtWrite(killAt);
            Store store(file());
            // Reached only if the open ends before the chosen write. The parent then sees a normal
            // exit, and the check for the signal fails.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        {
            // The raw look comes before a store is opened again, because that open finishes the
            // move and would hide what the kill left.
            RawFile raw(file());
            EXPECT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
            // 4 * 2000 question keys and the one plain key, 8001 rows in all.
            EXPECT_EQ(raw.Count(), 4 * questions + 1) << "prefs is as it was";
            // The table may exist already or not, depending on the write at which the child died;
            // if it does, it has to be empty.
            if (raw.Query("SELECT count(*) FROM sqlite_schema WHERE name = 'questions'") == "1")
                EXPECT_EQ(raw.Query("SELECT count(*) FROM questions"), "0") << "no question row was moved";
        }
        Store reopened(file());
        int wrong = 0;
        for (int q = 0; q < questions; ++q)
            for (int ending = 0; ending < 4; ++ending)
                wrong += reopened.GetInt(OldLayoutKey(q, ending), -1) != q + ending;
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(reopened.GetInt("LIVES_NUMBER_KEY"), 6);
        // Only the plain key is left in prefs.
        EXPECT_EQ(RawFile(file()).Count(), 1) << "the next open moved them";
    }
}

// The check of every page runs at the open only when the last run did not leave the file cleanly;
// a pause marks it so, with whatever was pending, and a resume or the next open clears the mark.
TEST_F(StoreTest, TheOpenChecksTheFileOnlyAfterAnUncleanEnd) {
    {
        Store store(file());
        store.SetInt("lives", 3);
        store.Save();
    }
    {
        // The store above saved and was closed, but without the mark a plain close does not count
        // as a clean end.
        Store unclean(file());
        EXPECT_TRUE(unclean.checkedAtOpen()) << "a file never marked is checked";
        unclean.SetInt("lives", 4);
        const uint64_t before = unclean.commits();
        unclean.MarkLeftCleanly();
        EXPECT_EQ(unclean.commits(), before + 1) << "the pending change and the mark are one commit";
        // The mark is SQLite's user_version, a number in the file's header: 1 after a clean end, 0
        // while the store is in use.
        EXPECT_EQ(RawFile(file()).Query("PRAGMA user_version"), "1");
        unclean.MarkLeftCleanly();
        EXPECT_EQ(unclean.commits(), before + 1) << "marked already, nothing pending: nothing to write";
        unclean.Resumed();
        EXPECT_EQ(RawFile(file()).Query("PRAGMA user_version"), "0");
        // Marked again after the resume, so that the next open finds a clean end.
        unclean.MarkLeftCleanly();
    }
    {
        Store clean(file());
        EXPECT_FALSE(clean.checkedAtOpen());
        EXPECT_EQ(clean.GetInt("lives"), 4);
        // Cleared by the open itself, so that a crash from here on leads to a check at the next
        // open.
        EXPECT_EQ(RawFile(file()).Query("PRAGMA user_version"), "0") << "playing again: the mark is cleared";
        // The check that the open left out can still be run on request; waiting for it gives its
        // result.
        clean.CheckInBackground();
        EXPECT_TRUE(clean.WaitForCheck());
    }
    EXPECT_TRUE(Store(file()).checkedAtOpen()) << "the last run ended without a pause";
}

}  // namespace
