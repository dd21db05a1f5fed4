#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

// Small helpers over SQLite shared by the store's files.
namespace engine::storesql {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

inline Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

inline bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The connection's last error, with its primary code's name.
inline std::string LastError(sqlite3* db) {
    if (!db) return "out of memory";
    const std::string message = sqlite3_errmsg(db);
    const std::string code = sqlite3_errstr(sqlite3_errcode(db));
    return message == code ? message : message + " (" + code + ")";
}

// A damaged or foreign file, as opposed to one that cannot be reached or written.
inline bool IsDamage(int code) {
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT;
}

}  // namespace engine::storesql
