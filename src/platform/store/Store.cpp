#include "platform/store/Store.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <limits>
#include <system_error>

namespace engine {

namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void BindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// Runs a statement that returns no rows, then makes it ready for the next binding.
bool Run(sqlite3_stmt* statement) {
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
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        spdlog::error("store: cannot open {}: {}", file_.string(),
                      db_ ? sqlite3_errmsg(db_) : "out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(db_, 250);
    // WAL with full sync: a committed save survives a killed process and a lost power supply.
    if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=FULL") ||
        !Exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)")) {
        spdlog::error("store: cannot prepare {}: {}", file_.string(), sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }

    Statement select = Prepare(db_, "SELECT key, value FROM prefs");
    if (!select) {
        spdlog::error("store: cannot read {}: {}", file_.string(), sqlite3_errmsg(db_));
        return;
    }
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
                if (number < std::numeric_limits<int32_t>::min() ||
                    number > std::numeric_limits<int32_t>::max()) {
                    spdlog::warn("store: skipping key '{}': integer {} out of range", key, number);
                    break;
                }
                values_.emplace(std::move(key), static_cast<int32_t>(number));
                break;
            }
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
                values_.emplace(
                    std::move(key),
                    text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(select.get(), 1)))
                         : std::string());
                break;
            }
            default:
                spdlog::warn("store: skipping key '{}': value is neither integer nor text", key);
                break;
        }
    }
    if (rc != SQLITE_DONE) {
        spdlog::error("store: reading {} stopped early: {}", file_.string(), sqlite3_errmsg(db_));
    }
}

Store::~Store() {
    sqlite3_close(db_);
}

int32_t Store::GetInt(const std::string& key, int32_t defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const auto* number = std::get_if<int32_t>(&found->second);
    return number ? *number : defaultValue;
}

std::string Store::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : defaultValue;
}

void Store::SetInt(const std::string& key, int32_t value) {
    Set(key, Value(value));
}

void Store::SetString(const std::string& key, const std::string& value) {
    Set(key, Value(value));
}

void Store::Set(const std::string& key, Value value) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        if (found->second == value) return;
        found->second = std::move(value);
    } else {
        values_.emplace(key, std::move(value));
    }
    dirty_.insert(key);
}

bool Store::HasKey(const std::string& key) const {
    return values_.find(key) != values_.end();
}

void Store::DeleteKey(const std::string& key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    dirty_.insert(key);
}

void Store::DeleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

bool Store::Save() {
    if (dirty_.empty() && !clearAll_) return true;
    if (!db_) {
        spdlog::error("store: cannot save {}: the file is not open", file_.string());
        return false;
    }

    const auto fail = [this](const char* what) {
        spdlog::error("store: save of {} failed while {}: {}", file_.string(), what, sqlite3_errmsg(db_));
        if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
        return false;
    };

    if (!Exec(db_, "BEGIN IMMEDIATE")) return fail("starting");
    if (clearAll_ && !Exec(db_, "DELETE FROM prefs")) return fail("clearing");

    Statement upsert = Prepare(
        db_,
        "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    Statement erase = Prepare(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert || !erase) return fail("preparing");

    for (const std::string& key : dirty_) {
        const auto found = values_.find(key);
        if (found == values_.end()) {
            BindKey(erase.get(), key);
            if (!Run(erase.get())) return fail("deleting");
            continue;
        }
        BindKey(upsert.get(), key);
        if (const auto* number = std::get_if<int32_t>(&found->second)) {
            sqlite3_bind_int(upsert.get(), 2, *number);
        } else {
            const auto& text = std::get<std::string>(found->second);
            sqlite3_bind_text(upsert.get(), 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        if (!Run(upsert.get())) return fail("writing");
    }

    if (!Exec(db_, "COMMIT")) return fail("committing");
    dirty_.clear();
    clearAll_ = false;
    return true;
}

}  // namespace engine
