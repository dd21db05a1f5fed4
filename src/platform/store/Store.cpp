#include "platform/store/Store.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <string>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/store/StoreQuestionKey.h"
#include "platform/store/StoreSql.h"

namespace engine {

using storesql::Exec;
using storesql::LastError;

namespace {

// The connection's statements, by their slot in statements_.
enum StatementSlot {
    kBegin,
    kCommit,
    kClear,
    kUpsert,
    kErase,
    kRowOf,
    kClearQuestions,
    kUpsertQuestion,
    kEraseQuestion
};

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// Runs a statement that returns no rows, then makes it ready for the next binding.
bool Run(sqlite3_stmt* statement) {
    if (!statement) return false;
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

}  // namespace

Store::Store(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);
        if (error) {
            spdlog::error("store: cannot create folder {}: {}", file_.parent_path().string(),
                          error.message());
        }
    }
    switch (Connect(true)) {
        case Health::Sound:
            break;
        case Health::Damaged:
            Repair();
            break;
        case Health::Unwritable:
            ReadWithoutWriting();
            break;
    }
}

Store::~Store() {
    WaitForCheck();
    CloseConnection();
}

void Store::CloseConnection() {
    for (sqlite3_stmt*& statement : statements_) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

sqlite3_stmt* Store::Prepared(int which, const char* sql) const {
    sqlite3_stmt*& statement = statements_[static_cast<size_t>(which)];
    if (!statement && db_) sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return statement;
}

std::optional<std::string> Store::ReadText(std::string_view key) const {
    const auto fail = [&](const char* what) -> std::optional<std::string> {
        spdlog::error("store: cannot read '{}' from {}: {}: {}", key, file_.string(), what, LastError(db_));
        return std::nullopt;
    };
    sqlite3_stmt* rowOf = Prepared(kRowOf, "SELECT rowid FROM prefs WHERE key = ?1");
    if (!rowOf) return fail("preparing");
    BindKey(rowOf, key);
    const bool found = sqlite3_step(rowOf) == SQLITE_ROW;
    const sqlite3_int64 rowid = found ? sqlite3_column_int64(rowOf, 0) : 0;
    sqlite3_reset(rowOf);
    sqlite3_clear_bindings(rowOf);
    if (!found) return fail("no such row");

    // Straight from the file's pages into the text, which keeps room after its end.
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(db_, "main", "prefs", "value", rowid, 0, &blob) != SQLITE_OK) {
        sqlite3_blob_close(blob);
        return fail("opening");
    }
    const int bytes = sqlite3_blob_bytes(blob);
    std::string text;
    text.reserve(static_cast<size_t>(bytes) + textSpare);
    text.resize(static_cast<size_t>(bytes));
    const int rc = sqlite3_blob_read(blob, text.data(), bytes, 0);
    sqlite3_blob_close(blob);
    if (rc != SQLITE_OK) return fail("reading");
    return text;
}

void Store::TakeTextsIntoMemory() {
    values_.ForEach([this](std::string_view key, Value& value) {
        if (!std::holds_alternative<InFile>(value)) return;
        if (auto text = db_ ? ReadText(key) : std::nullopt) value = std::move(*text);
    });
}

int32_t Store::GetInt(std::string_view key, int32_t defaultValue) const {
    const Value* found = values_.find(key);
    const auto* number = found ? std::get_if<int32_t>(found) : nullptr;
    return number ? *number : defaultValue;
}

std::optional<int32_t> Store::FindInt(std::string_view key) const {
    const Value* found = values_.find(key);
    const auto* number = found ? std::get_if<int32_t>(found) : nullptr;
    return number ? std::optional<int32_t>(*number) : std::nullopt;
}

std::string Store::GetString(std::string_view key, const std::string& defaultValue) const {
    const Value* found = values_.find(key);
    if (!found) return defaultValue;
    if (std::holds_alternative<InFile>(*found)) {
        auto text = ReadText(key);
        return text ? std::move(*text) : defaultValue;
    }
    const auto* text = std::get_if<std::string>(found);
    return text ? *text : defaultValue;
}

void Store::SetInt(std::string_view key, int32_t value) {
    Set(key, Value(value));
}

void Store::SetString(std::string_view key, const std::string& value) {
    Set(key, Value(value));
}

void Store::Set(std::string_view key, Value value) {
    if (Value* found = values_.find(key)) {
        if (*found == value) return;
        if (const auto* inFile = std::get_if<InFile>(found)) {
            const auto* text = std::get_if<std::string>(&value);
            if (text && text->size() == inFile->bytes && ReadText(key) == *text) return;
        }
        *found = std::move(value);
    } else {
        values_.insert_or_assign(key, std::move(value));
    }
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

bool Store::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void Store::DeleteKey(std::string_view key) {
    if (!values_.erase(key)) return;
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void Store::DeleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

bool Store::Retry() {
    return !saveFailing_ || Save();
}

bool Store::FailSave(const std::string& why) {
    // The first failure of a run of them is logged in full; the retries only when they end.
    if (!saveFailing_ || failedSaves_ == 0) {
        spdlog::error("store: cannot save {}: {}; the changes stay pending", file_.string(), why);
    }
    saveFailing_ = true;
    failure_ = why;
    ++failedSaves_;
    // The next attempt reopens the file and writes the whole state: whatever the file holds by then.
    writeWhole_ = true;
    TakeTextsIntoMemory();
    CloseConnection();
    return false;
}

void Store::AfterSave(std::function<void()> then) {
    if (savesHeld_ > 0)
        afterSave_.push_back(std::move(then));
    else
        then();
}

void Store::ReleaseHold() {
    if (--savesHeld_ > 0) return;
    if (saveAsked_) Save();
    std::vector<std::function<void()>> waiting;
    waiting.swap(afterSave_);
    for (auto& then : waiting) then();
}

void Store::MarkLeftCleanly() {
    if (savesHeld_ > 0 || damageFound_) return;
    if (markedLeftCleanly_ && dirty_.empty() && !clearAll_ && !writeWhole_) return;
    Commit(true);
}

void Store::Resumed() {
    if (!markedLeftCleanly_ || !db_) return;
    if (!Exec(db_, "PRAGMA user_version = 0")) {
        spdlog::warn("store: cannot clear the mark of {} left cleanly: {}", file_.string(), LastError(db_));
        return;
    }
    markedLeftCleanly_ = false;
    ++commits_;
}

bool Store::Save() {
    if (savesDeferred_ > 0) return true;
    if (savesHeld_ > 0) {
        saveAsked_ = true;
        return true;
    }
    saveAsked_ = false;
    if (dirty_.empty() && !clearAll_ && !writeWhole_) return true;
    return Commit(false);
}

bool Store::Commit(bool markLeftCleanly) {
    if (!db_) {
        switch (Connect(false)) {
            case Health::Sound:
                break;
            case Health::Damaged:
                // Memory holds the truth: the damaged file only needs to leave.
                if (!MoveAside()) return FailSave(reason_ + "; the damaged file cannot be moved aside");
                if (Connect(false) != Health::Sound) return FailSave(reason_);
                break;
            case Health::Unwritable:
                return FailSave(reason_);
        }
        writeWhole_ = true;
    }
    if (!WriteTransaction(markLeftCleanly)) return false;

    if (failedSaves_ > 0) {
        spdlog::info("store: {} saved again after {} failed saves", file_.string(), failedSaves_);
    }
    // Saved long texts of prefs leave memory for the file.
    const auto leave = [](std::string_view key, Value& value) {
        const auto* text = std::get_if<std::string>(&value);
        if (text && text->size() > largeText && !StoreQuestionKey::Of(key)) value = InFile{text->size()};
    };
    if (writeWhole_) {
        values_.ForEach(leave);
    } else {
        for (const std::string& key : dirty_)
            if (Value* found = values_.find(key)) leave(key, *found);
    }
    // A fresh set rather than clear(), which would zero every bucket of a set once large.
    dirty_ = {};
    clearAll_ = false;
    writeWhole_ = false;
    saveFailing_ = false;
    failedSaves_ = 0;
    failure_.clear();
    return true;
}

bool Store::WriteQuestionRows(const std::vector<std::string_view>& ids) {
    sqlite3_stmt* upsert =
        Prepared(kUpsertQuestion,
                 "INSERT INTO questions VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) "
                 "ON CONFLICT(id) DO UPDATE SET state = excluded.state, seen = excluded.seen, "
                 "remaining_time = excluded.remaining_time, image_state = excluded.image_state, "
                 "version = excluded.version, image_refused = excluded.image_refused, "
                 "image_check = excluded.image_check");
    sqlite3_stmt* erase = Prepared(kEraseQuestion, "DELETE FROM questions WHERE id = ?1");
    if (!upsert || !erase) return false;
    std::string key;
    for (const std::string_view id : ids) {
        bool any = false;
        for (size_t column = 0; column < StoreQuestionKey::columns.size(); ++column) {
            key.assign(id).append(StoreQuestionKey::columns[column].ending);
            const Value* value = values_.find(key);
            const int at = static_cast<int>(column) + 2;
            if (const auto* number = value ? std::get_if<int32_t>(value) : nullptr) {
                sqlite3_bind_int(upsert, at, *number);
                any = true;
            } else if (const auto* text = value ? std::get_if<std::string>(value) : nullptr) {
                sqlite3_bind_text(upsert, at, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
                any = true;
            } else {
                sqlite3_bind_null(upsert, at);
            }
        }
        sqlite3_stmt* statement = any ? upsert : erase;
        if (!any) sqlite3_clear_bindings(upsert);
        BindKey(statement, id);
        if (!Run(statement)) return false;
    }
    return true;
}

bool Store::WriteTransaction(bool markLeftCleanly) {
    const auto fail = [this](const char* what) {
        const std::string why = std::string(what) + ": " + LastError(db_);
        if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
        return FailSave(why);
    };

    if (writeWhole_) TakeTextsIntoMemory();
    if (!Run(Prepared(kBegin, "BEGIN IMMEDIATE"))) return fail("starting");
    if ((clearAll_ || writeWhole_) && (!Run(Prepared(kClear, "DELETE FROM prefs")) ||
                                       !Run(Prepared(kClearQuestions, "DELETE FROM questions"))))
        return fail("clearing");

    sqlite3_stmt* upsert = Prepared(
        kUpsert,
        "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    sqlite3_stmt* erase = Prepared(kErase, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert || !erase) return fail("preparing");

    const auto write = [&](std::string_view key, const Value& value) {
        if (std::holds_alternative<InFile>(value)) {
            // Unchanged in the file; on a whole write, a text that could not be read back.
            if (writeWhole_) spdlog::error("store: '{}' could not be read back and is lost", key);
            return true;
        }
        BindKey(upsert, key);
        if (const auto* number = std::get_if<int32_t>(&value)) {
            sqlite3_bind_int(upsert, 2, *number);
        } else {
            const auto& text = std::get<std::string>(value);
            sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        return Run(upsert);
    };

    // The questions whose keys changed, each written once as a whole row.
    std::vector<std::string_view> questions;
    std::unordered_set<std::string_view> questionsSeen;
    const auto addQuestion = [&](std::string_view id) {
        if (questionsSeen.insert(id).second) questions.push_back(id);
    };
    if (writeWhole_) {
        bool written = true;
        values_.ForEach([&](std::string_view key, const Value& value) {
            if (const auto question = StoreQuestionKey::Of(key))
                addQuestion(question->id);
            else
                written = written && write(key, value);
        });
        if (!written) return fail("writing");
    } else {
        for (const std::string& key : dirty_) {
            if (const auto question = StoreQuestionKey::Of(key)) {
                addQuestion(question->id);
                continue;
            }
            const Value* found = values_.find(key);
            if (!found) {
                BindKey(erase, key);
                if (!Run(erase)) return fail("deleting");
            } else if (!write(key, *found)) {
                return fail("writing");
            }
        }
    }
    if (!WriteQuestionRows(questions)) return fail("writing a question");
    // Later saves leave the mark: only a resume or the next open clear it.
    if (markLeftCleanly && !markedLeftCleanly_ && !Exec(db_, "PRAGMA user_version = 1"))
        return fail("marking");

    if (!Run(Prepared(kCommit, "COMMIT"))) return fail("committing");
    if (markLeftCleanly) markedLeftCleanly_ = true;
    ++commits_;
    return true;
}

}  // namespace engine
