#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/store/KeyedTable.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent key-value store: integer and text values in SQLite. Plain keys are rows of
// prefs; the per-question keys (StoreQuestionKey) are columns of one questions row a question.
// Every value is loaded into memory on open, except texts longer than largeText bytes: those stay
// in the file and are read when asked. Reads hit the map, writes mark keys dirty, and Save()
// writes only the dirty keys and deletions (a question's row when one of its keys changed), in
// one transaction. A store whose per-question keys are still rows of prefs moves them into the
// questions table at its first open, in one transaction.
// A read of a key that holds the other type yields the default; writing the value a key already
// holds marks nothing.
//
// The file is checked when it opens, unless the last run marked it as left cleanly (at a pause,
// or an exit); then CheckInBackground checks it on a thread of its own, and damage found there is
// dealt with at the next open. A damaged or foreign file is moved aside whole (with its
// side files) as "<name>.damaged", and a new file is started from every row that could be read.
// A file that cannot be written keeps the game going from memory: a failed save stays pending,
// and the next save (or Retry) writes the whole state once the file can be written again.
class Store {
public:
    explicit Store(std::filesystem::path file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    // The integer under `key`; none when the key is missing or holds a text.
    std::optional<int32_t> FindInt(std::string_view key) const;
    std::string GetString(std::string_view key, const std::string& defaultValue = "") const;
    void SetInt(std::string_view key, int32_t value);
    void SetString(std::string_view key, const std::string& value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Makes every write so far durable. Returns false (and logs) when the file could not be written;
    // the writes then stay pending for the next save.
    bool Save();
    // Saves again when writes are pending after a failure; for a timer. True when nothing is pending.
    bool Retry();

    // Saves what is pending and marks the file as left cleanly, so that the next open need not
    // check it: for a pause, which may be the last the game sees. Not while saves are held, nor
    // once CheckInBackground found damage.
    void MarkLeftCleanly();
    // Clears the mark of a file left cleanly: for the resume after a pause.
    void Resumed();
    // Checks the file on a thread of its own when the open did not check it; at most once.
    void CheckInBackground();
    // Waits for a check started by CheckInBackground; true when it found no damage (or none ran).
    bool WaitForCheck();
    // Whether the open checked every page of the file.
    bool checkedAtOpen() const { return checkedAtOpen_; }

    // Runs `then` after the save asked for last has been made: at once, or when saves are held,
    // right after the one save they make. What others are told of a save waits for it.
    void AfterSave(std::function<void()> then);

    // While one of these lives, Save() only notes that a save was asked for; the last one to go
    // makes the one save.
    class SavesHeld {
    public:
        explicit SavesHeld(Store& store) : store_(store) { ++store_.savesHeld_; }
        ~SavesHeld() { store_.ReleaseHold(); }
        SavesHeld(const SavesHeld&) = delete;
        SavesHeld& operator=(const SavesHeld&) = delete;

    private:
        Store& store_;
    };

    // While one of these lives, Save() does nothing: the changes made meanwhile reach the file
    // with the next save after it (an answer's outcome, a pause).
    class SavesDeferred {
    public:
        explicit SavesDeferred(Store& store) : store_(store) { ++store_.savesDeferred_; }
        ~SavesDeferred() { --store_.savesDeferred_; }
        SavesDeferred(const SavesDeferred&) = delete;
        SavesDeferred& operator=(const SavesDeferred&) = delete;

    private:
        Store& store_;
    };

    // A text longer than this stays in the file once saved, and is read from it when asked.
    static constexpr size_t largeText = 64 * 1024;
    // Room left after the end of a text read from the file, so that a reader that looks ahead of
    // the end (a JSON parser) can take it without a copy.
    static constexpr size_t textSpare = 64;

    const std::filesystem::path& file() const { return file_; }
    // Transactions written to the file since the store opened.
    uint64_t commits() const { return commits_; }
    // Keys changed or deleted since the last save; a pending clear of every key counts as one.
    size_t DirtyCount() const { return dirty_.size() + (clearAll_ ? 1 : 0); }
    // True while the file cannot take the state in memory: it could not be opened for writing, or
    // the last save failed. Cleared by the first save that succeeds.
    bool saveFailing() const { return saveFailing_; }
    // Why the file could not be written, for the player's log; empty while it can.
    const std::string& failure() const { return failure_; }
    // Where a damaged file found at open was moved; empty when none was.
    const std::filesystem::path& damagedCopy() const { return damagedCopy_; }

    // The name a damaged store is moved to: "<name>.damaged", or "<name>.damaged.N" when that one
    // (or one of its side files) is taken.
    static std::filesystem::path DamagedName(const std::filesystem::path& file);

private:
    // A text left in the file, of this many bytes.
    struct InFile {
        size_t bytes;
        bool operator==(const InFile&) const = default;
    };
    using Value = std::variant<int32_t, std::string, InFile>;
    // Hashes std::string and std::string_view alike, so that lookups need no copy of the key.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Values = KeyedTable<Value>;
    enum class Health { Sound, Damaged, Unwritable };

    // Stores a value and marks its key dirty, unless the key already holds exactly that value.
    void Set(std::string_view key, Value value);
    // The text of a key left in the file; none (logged) when it cannot be read.
    std::optional<std::string> ReadText(std::string_view key) const;
    // Takes every text left in the file into memory, before the connection goes.
    void TakeTextsIntoMemory();
    // The statement for `sql` of this connection, prepared at its first use; null (with the
    // connection's error) when it cannot be prepared.
    sqlite3_stmt* Prepared(int which, const char* sql) const;

    // Opens the file for writing and checks it; loads its rows when asked. On Damaged and
    // Unwritable, db_ is left closed and reason_ says why.
    Health Connect(bool load);
    // Checks the open connection's file: every page (unless `trustMark` and the file was left
    // cleanly), and the shape of its tables.
    Health Check(bool trustMark);
    // What happens at open when the file is damaged: rows read, file moved aside, a new file.
    void Repair();
    // What happens at open when the file cannot be written: rows read through a read-only door.
    void ReadWithoutWriting();
    // What a check of every page of the file finds wrong, on a connection of its own that only
    // reads; empty when nothing is.
    static std::string FindDamage(const std::filesystem::path& file);
    // Moves the file and its side files aside; false (logged) when they cannot be moved.
    bool MoveAside();
    void CloseConnection();
    // Ends a failing save or reopening: keeps everything pending.
    bool FailSave(const std::string& why);
    // Connects when needed and writes what is pending, marking the file left cleanly when asked.
    bool Commit(bool markLeftCleanly);
    bool WriteTransaction(bool markLeftCleanly);
    // Writes the questions rows of the ids given from memory: deleted when no key is left.
    bool WriteQuestionRows(const std::vector<std::string_view>& ids);
    // Moves the per-question rows of prefs into the questions table, in one transaction.
    bool MoveQuestionKeysOutOfPrefs();
    void ReleaseHold();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    Values values_;
    std::unordered_set<std::string, KeyHash, std::equal_to<>> dirty_;
    // The connection's statements, by the order of their use in Store.cpp.
    mutable std::array<sqlite3_stmt*, 9> statements_{};
    int savesHeld_ = 0;
    int savesDeferred_ = 0;
    bool markedLeftCleanly_ = false;  // as the file holds it
    bool checkedAtOpen_ = false;
    bool checkStarted_ = false;
    std::thread checker_;  // of CheckInBackground, where the platform has threads
    std::atomic<bool> damageFound_ = false;
    bool saveAsked_ = false;
    std::vector<std::function<void()>> afterSave_;
    uint64_t commits_ = 0;
    bool clearAll_ = false;
    // The file may differ from memory beyond the dirty keys: the next save writes every key.
    bool writeWhole_ = false;
    bool saveFailing_ = false;
    int failedSaves_ = 0;
    std::string failure_;
    std::string reason_;  // of the last Connect that did not give a sound file
    std::filesystem::path damagedCopy_;
};

}  // namespace engine
