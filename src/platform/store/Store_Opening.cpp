// Opening the store's file: the check, reading what can be read, and moving a damaged file aside.
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "platform/files/DataFiles.h"
#include "platform/store/Store.h"
#include "platform/store/StoreLeafScan.h"
#include "platform/store/StoreQuestionKey.h"
#include "platform/store/StoreSql.h"

namespace engine {

namespace fs = std::filesystem;
using storesql::Exec;
using storesql::IsDamage;
using storesql::LastError;
using storesql::Prepare;
using storesql::Statement;

namespace {

constexpr std::array sideEndings{"-wal", "-journal", "-shm"};
constexpr char headerMagic[] = "SQLite format 3";  // and its terminating zero: 16 bytes
// Past the highest row number seen, damaged pages are probed this far for rows of their own.
constexpr sqlite3_int64 probeBeyond = 256;
constexpr sqlite3_int64 probeLimit = 1'000'000;

fs::path WithEnding(const fs::path& file, const char* ending) {
    fs::path result = file;
    result += ending;
    return result;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Adds the row under the statement (key in column 1, value in column 2) unless its key is taken;
// a value that is neither a 32-bit integer nor a text is skipped.
template <class Map>
void AddRow(sqlite3_stmt* statement, Map& out, bool replace) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    if (!keyText) return;
    const std::string_view key(keyText, static_cast<size_t>(sqlite3_column_bytes(statement, 1)));
    if (!replace && out.contains(key)) return;
    switch (sqlite3_column_type(statement, 2)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(statement, 2);
            if (number < std::numeric_limits<int32_t>::min() ||
                number > std::numeric_limits<int32_t>::max()) {
                spdlog::warn("store: skipping key '{}': integer {} out of range", key, number);
                return;
            }
            out.insert_or_assign(key, static_cast<int32_t>(number));
            return;
        }
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
            std::string value =
                text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 2)))
                     : std::string();
            out.insert_or_assign(key, std::move(value));
            return;
        }
        default:
            spdlog::warn("store: skipping key '{}': value is neither integer nor text", key);
            return;
    }
}

// Steps a query to its end, giving every row to `row`; false when it stopped on an error.
template <class Row>
bool Scan(sqlite3* db, const char* sql, Row row) {
    Statement statement = Prepare(db, sql);
    if (!statement) return false;
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) row(statement.get());
    return rc == SQLITE_DONE;
}

// Reads every row of prefs that can be read, row by row: a whole scan, and when that stops on
// damage, a scan from the far end, the row numbers the key index still knows, and a probe of
// every row number up to past the highest seen. True when the whole scan got through.
template <class Map>
bool ReadRows(sqlite3* db, Map& out) {
    std::unordered_set<sqlite3_int64> seen;
    sqlite3_int64 highest = 0;
    const auto take = [&](bool replace) {
        return [&, replace](sqlite3_stmt* statement) {
            const sqlite3_int64 rowid = sqlite3_column_int64(statement, 0);
            highest = std::max(highest, rowid);
            if (seen.insert(rowid).second) AddRow(statement, out, replace);
        };
    };
    if (Scan(db, "SELECT rowid, key, value FROM prefs", take(true))) return true;

    Scan(db, "SELECT rowid, key, value FROM prefs ORDER BY rowid DESC", take(false));
    Scan(db, "SELECT rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1",
         [&](sqlite3_stmt* statement) { highest = std::max(highest, sqlite3_column_int64(statement, 0)); });
    Statement one = Prepare(db, "SELECT rowid, key, value FROM prefs WHERE rowid = ?1");
    if (!one) return false;
    const sqlite3_int64 last = std::min(highest + probeBeyond, probeLimit);
    for (sqlite3_int64 rowid = 1; rowid <= last; ++rowid) {
        if (seen.count(rowid)) continue;
        sqlite3_bind_int64(one.get(), 1, rowid);
        if (sqlite3_step(one.get()) == SQLITE_ROW) {
            seen.insert(rowid);
            AddRow(one.get(), out, false);
        }
        sqlite3_reset(one.get());
    }
    return false;
}

// Reads every row of prefs as ReadRows does, but leaves each text longer than `largeText` bytes in
// the file: the map gets inFile(bytes) for it, and its pages are never read. False when reading
// stopped on an error.
template <class Map, class InFile>
bool ReadRowsLeavingLargeTexts(sqlite3* db, Map& out, size_t largeText, InFile inFile) {
    // typeof() alone does not read a value's pages; texts are measured and read through a blob.
    Statement rows = Prepare(db,
                             "SELECT rowid, key, CASE WHEN typeof(value) = 'text' THEN NULL ELSE value END, "
                             "typeof(value) = 'text' FROM prefs");
    if (!rows) return false;
    // Row numbers follow the keys' first saves, so the highest is about as many as there are.
    if (Statement highest = Prepare(db, "SELECT max(rowid) FROM prefs");
        highest && sqlite3_step(highest.get()) == SQLITE_ROW) {
        out.reserve(static_cast<size_t>(
            std::clamp<sqlite3_int64>(sqlite3_column_int64(highest.get(), 0), 0, 1 << 22)));
    }
    sqlite3_blob* blob = nullptr;
    bool ok = true;
    int rc;
    while (ok && (rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (sqlite3_column_int(rows.get(), 3) == 0) {
            AddRow(rows.get(), out, true);
            continue;
        }
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1));
        if (!keyText) continue;
        std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(rows.get(), 1)));
        const sqlite3_int64 rowid = sqlite3_column_int64(rows.get(), 0);
        const int opened = blob ? sqlite3_blob_reopen(blob, rowid)
                                : sqlite3_blob_open(db, "main", "prefs", "value", rowid, 0, &blob);
        if (opened != SQLITE_OK) {
            ok = false;
            break;
        }
        const auto bytes = static_cast<size_t>(sqlite3_blob_bytes(blob));
        if (bytes > largeText) {
            out.insert_or_assign(std::move(key), inFile(bytes));
            continue;
        }
        std::string text(bytes, '\0');
        if (sqlite3_blob_read(blob, text.data(), static_cast<int>(bytes), 0) != SQLITE_OK) {
            ok = false;
            break;
        }
        out.insert_or_assign(std::move(key), std::move(text));
    }
    // The blob's own error ends up on the connection, where the caller reads it.
    sqlite3_blob_close(blob);
    return ok && rc == SQLITE_DONE;
}

constexpr char questionsTable[] =
    "CREATE TABLE IF NOT EXISTS questions(id TEXT PRIMARY KEY, state, seen, remaining_time, image_state, "
    "version, image_refused, image_check)";
// A key of prefs with the ending bound to ?1.
constexpr char endsWithTheBoundEnding[] = "length(key) > length(?1) AND substr(key, -length(?1)) = ?1";

// Adds a key for every value of every row of the questions table (none when there is no such
// table) that is a 32-bit integer or a text; replaces keys already read when asked. False when
// reading stopped on an error.
template <class Map>
bool ReadQuestionRows(sqlite3* db, Map& out, bool replace) {
    Statement rows = Prepare(db,
                             "SELECT id, state, seen, remaining_time, image_state, version, image_refused, "
                             "image_check FROM questions");
    if (!rows) return true;
    if (Statement highest = Prepare(db, "SELECT max(rowid) FROM questions");
        highest && sqlite3_step(highest.get()) == SQLITE_ROW) {
        const auto questions = static_cast<size_t>(
            std::clamp<sqlite3_int64>(sqlite3_column_int64(highest.get(), 0), 0, 1 << 20));
        out.reserve(out.size() + questions * 4);
    }
    std::string key;
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* id = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        if (!id) continue;
        const std::string_view question(id, static_cast<size_t>(sqlite3_column_bytes(rows.get(), 0)));
        for (size_t column = 0; column < StoreQuestionKey::columns.size(); ++column) {
            const int at = static_cast<int>(column) + 1;
            const int type = sqlite3_column_type(rows.get(), at);
            if (type == SQLITE_NULL) continue;
            key.assign(question).append(StoreQuestionKey::columns[column].ending);
            if (!replace && out.contains(key)) continue;
            if (type == SQLITE_TEXT) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), at));
                out.insert_or_assign(
                    key,
                    std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(rows.get(), at))));
                continue;
            }
            const sqlite3_int64 number = sqlite3_column_int64(rows.get(), at);
            if (type != SQLITE_INTEGER || number < std::numeric_limits<int32_t>::min() ||
                number > std::numeric_limits<int32_t>::max()) {
                spdlog::warn("store: skipping key '{}': value is neither a 32-bit integer nor text", key);
                continue;
            }
            out.insert_or_assign(key, static_cast<int32_t>(number));
        }
    }
    return rc == SQLITE_DONE;
}

// Writes a plain header over the first 100 bytes of a file whose own header is lost, for the
// page size given: every other page of the file is left as it was.
bool WriteHeader(const fs::path& file, uint32_t pageSize, uintmax_t fileSize, bool wal) {
    std::array<unsigned char, 100> header{};
    std::memcpy(header.data(), headerMagic, sizeof headerMagic);
    const auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) header[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
    };
    header[16] = static_cast<unsigned char>(pageSize == 65536 ? 0 : pageSize >> 8);
    header[17] = static_cast<unsigned char>(pageSize == 65536 ? 1 : pageSize & 0xff);
    header[18] = header[19] = wal ? 2 : 1;
    header[21] = 64;  // payload fractions, fixed by the format
    header[22] = 32;
    header[23] = 32;
    put32(24, 1);                                           // change counter
    put32(28, static_cast<uint32_t>(fileSize / pageSize));  // pages, valid while 92 matches 24
    put32(40, 1);                                           // schema cookie
    put32(44, 4);                                           // schema format
    put32(56, 1);                                           // UTF-8
    put32(92, 1);
    put32(96, SQLITE_VERSION_NUMBER);
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.write(reinterpret_cast<const char*>(header.data()), header.size());
    return static_cast<bool>(out);
}

bool HasHeader(const fs::path& file) {
    std::array<char, sizeof headerMagic> start{};
    std::ifstream in(file, std::ios::binary);
    in.read(start.data(), start.size());
    return in && std::memcmp(start.data(), headerMagic, sizeof headerMagic) == 0;
}

// A copy of the file and its journal in a folder of the system's temporary folder, so that
// reading it (and mending its header) never touches the original; removed with the object.
class WorkingCopy {
public:
    WorkingCopy() {
        std::string pattern = (fs::temp_directory_path() / "trivia-trail-store-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
    }
    ~WorkingCopy() {
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;

    // A fresh copy of the original and its write-ahead log; empty when it cannot be made.
    std::optional<fs::path> Take(const fs::path& original) {
        if (folder_.empty()) return std::nullopt;
        const fs::path copy = folder_ / "store.sqlite3";
        std::error_code error;
        for (const char* ending : {"", "-wal", "-shm", "-journal"})
            fs::remove(WithEnding(copy, ending), error);
        fs::copy_file(original, copy, error);
        if (error) return std::nullopt;
        const fs::path wal = WithEnding(original, "-wal");
        if (Exists(wal)) fs::copy_file(wal, WithEnding(copy, "-wal"), error);
        return copy;
    }

private:
    fs::path folder_;
};

struct Reading {
    size_t rows = 0;
    bool complete = false;
};

template <class Map>
Reading ReadFile(const std::string& name, int flags, Map& out) {
    sqlite3* db = nullptr;
    Reading reading;
    if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) == SQLITE_OK) {
        reading.complete = ReadRows(db, out);
        reading.complete = ReadQuestionRows(db, out, false) && reading.complete;
        reading.rows = out.size();
    }
    sqlite3_close(db);
    return reading;
}

// A file name as an SQLite address, for opening with parameters.
std::string FileAddress(const fs::path& file, const char* parameters) {
    std::string address = "file:";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            address += static_cast<char>(c);
        } else {
            constexpr char hex[] = "0123456789ABCDEF";
            address += '%';
            address += hex[c >> 4];
            address += hex[c & 15];
        }
    }
    return address + "?" + parameters;
}

// Every row that can be read through the table's tree from a file that cannot be opened as a
// sound store: from a copy, with its header mended when it is lost (the page size tried that
// reads the most rows); from the file itself, read-only, when no copy can be made. True when the
// whole tree was read.
template <class Map>
bool ReadThroughTheTree(const fs::path& file, Map& out) {
    WorkingCopy working;
    auto copy = working.Take(file);
    if (!copy)
        return ReadFile(FileAddress(file, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, out)
            .complete;
    const int flags = SQLITE_OPEN_READWRITE;
    Reading best = ReadFile(copy->string(), flags, out);
    if ((best.complete || best.rows > 0) && HasHeader(file)) return best.complete;

    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    const bool wal = Exists(WithEnding(file, "-wal"));
    for (uint32_t pageSize : {4096u, 1024u, 2048u, 8192u, 16384u, 32768u, 65536u, 512u}) {
        if (error || size < pageSize || size % pageSize != 0) continue;
        copy = working.Take(file);
        if (!copy || !WriteHeader(*copy, pageSize, size, wal)) continue;
        Map candidate;
        const Reading reading = ReadFile(copy->string(), flags, candidate);
        if (reading.rows > best.rows) {
            best = reading;
            out = std::move(candidate);
        }
    }
    return best.complete;
}

// Adds the rows found on the file's table leaf pages under keys not read yet: what a tree that
// cannot be walked (its root page overwritten) still holds. The write-ahead log is folded into a
// copy first, so that the pages scanned are the latest that can be had.
template <class Map>
size_t AddLeafRows(const fs::path& file, Map& out) {
    WorkingCopy working;
    const auto copy = working.Take(file);
    if (copy && Exists(WithEnding(*copy, "-wal"))) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(copy->c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_close(db);
    }
    std::ifstream in(copy ? *copy : file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    size_t added = 0;
    for (StoreLeafScan::Row& row : StoreLeafScan::Rows(bytes)) {
        if (out.contains(row.key)) continue;
        if (const auto* number = std::get_if<int64_t>(&row.value)) {
            if (*number < std::numeric_limits<int32_t>::min() ||
                *number > std::numeric_limits<int32_t>::max())
                continue;
            out.insert_or_assign(row.key, static_cast<int32_t>(*number));
        } else {
            out.insert_or_assign(row.key, std::move(std::get<std::string>(row.value)));
        }
        ++added;
    }
    return added;
}

// Every row that can be read from a file that cannot be opened as a sound store: through its
// tree, and from its leaf pages when the file is damaged (a tree through a damaged page may seem
// whole and still miss rows) or the tree's reading stopped.
template <class Map>
size_t ReadWhatCanBeRead(const fs::path& file, Map& out, bool damaged) {
    if (!Exists(file)) return 0;
    if (!ReadThroughTheTree(file, out) || damaged) {
        const size_t before = out.size();
        if (const size_t added = AddLeafRows(file, out); added > 0)
            spdlog::warn("store: {} rows read through the table, {} more from its leaf pages", before, added);
    }
    return out.size();
}

}  // namespace

fs::path Store::DamagedName(const fs::path& file) {
    const fs::path base = WithEnding(file, ".damaged");
    const auto free = [](const fs::path& name) {
        return !Exists(name) && std::none_of(sideEndings.begin(), sideEndings.end(), [&](const char* ending) {
            return Exists(WithEnding(name, ending));
        });
    };
    if (free(base)) return base;
    for (int n = 1;; ++n) {
        const fs::path numbered = WithEnding(base, ("." + std::to_string(n)).c_str());
        if (free(numbered)) return numbered;
    }
}

Store::Health Store::Connect(bool load) {
    CloseConnection();
    reason_.clear();
    const auto fail = [this](Health health, std::string why) {
        reason_ = std::move(why);
        CloseConnection();
        return health;
    };
    const auto failOn = [&](const std::string& what) {
        const int code = sqlite3_extended_errcode(db_);
        return fail(IsDamage(code) ? Health::Damaged : Health::Unwritable, what + ": " + LastError(db_));
    };

    // Checked on the connection that then serves, which until the rows are read never folds the
    // write-ahead log into the file, so that a damaged file and its log are moved aside as found.
    // A file with a rollback journal (which a writing connection would play back), or one that this
    // connection cannot use, is checked through a connection that cannot write.
    std::error_code error;
    bool checked = false;
    checkedAtOpen_ = true;  // a new file has nothing to check
    if (Exists(file_) && fs::file_size(file_, error) > 0) {
        if (!HasHeader(file_)) return fail(Health::Damaged, "it does not start as a store");
        if (!Exists(WithEnding(file_, "-journal")) &&
            sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_db_readonly(db_, "main") == 0) {
            sqlite3_busy_timeout(db_, 250);
            sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            const Health health = Check(load);
            if (health == Health::Damaged) return fail(health, reason_);
            checked = health == Health::Sound;
        }
        if (!checked) {
            CloseConnection();
            reason_.clear();
            if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
                return failOn("cannot open it");
            sqlite3_busy_timeout(db_, 250);
            if (const Health health = Check(load); health != Health::Sound) return fail(health, reason_);
            CloseConnection();
        }
    }

    if (!checked) {
        if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            return failOn("cannot open it");
        sqlite3_busy_timeout(db_, 250);
        if (sqlite3_db_readonly(db_, "main") == 1) return fail(Health::Unwritable, "the file is read-only");
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    // WAL with full sync: a committed save survives a killed process and a lost power supply.
    if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=FULL") ||
        !Exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)") ||
        !Exec(db_, questionsTable))
        return failOn("cannot prepare it");

    if (load) {
        values_.clear();
        if (!ReadRowsLeavingLargeTexts(db_, values_, largeText, [](size_t bytes) { return InFile{bytes}; }) ||
            !ReadQuestionRows(db_, values_, true)) {
            values_.clear();
            return failOn("reading stopped early");
        }
        if (!MoveQuestionKeysOutOfPrefs()) {
            values_.clear();
            return failOn("cannot move its question keys into their table");
        }
        values_.shrink_to_fit();
        // The pages read stay in the file's cache of the system, not in ours.
        sqlite3_db_release_memory(db_);
        // Playing from now on: a kill before the next pause is an unclean end.
        if (markedLeftCleanly_) Resumed();
    }
    // Sound and read: from now on closing may fold the log into the file again.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Health::Sound;
}

Store::Health Store::Check(bool trustMark) {
    const auto failOn = [this](const std::string& what) {
        const int code = sqlite3_extended_errcode(db_);
        reason_ = what + ": " + LastError(db_);
        return IsDamage(code) ? Health::Damaged : Health::Unwritable;
    };
    {
        Statement mark = Prepare(db_, "PRAGMA user_version");
        if (!mark || sqlite3_step(mark.get()) != SQLITE_ROW) return failOn("cannot read its header");
        markedLeftCleanly_ = sqlite3_column_int(mark.get(), 0) == 1;
    }
    // The check reads every page: at once after an unclean end, else later on a thread.
    checkedAtOpen_ = !(trustMark && markedLeftCleanly_);
    if (checkedAtOpen_) {
        Statement check = Prepare(db_, "PRAGMA quick_check");
        if (!check) return failOn("cannot check it");
        std::string found;
        int rc;
        while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
            const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
            if (found.empty() && line && std::strcmp(line, "ok") != 0) found = line;
        }
        if (rc != SQLITE_DONE) return failOn("cannot check it");
        if (!found.empty()) {
            reason_ = "the check found: " + found;
            return Health::Damaged;
        }
    }

    // Exactly our table: key, the text primary key, and value, in a table with row numbers.
    Statement columns = Prepare(db_, "SELECT name, lower(type), pk FROM pragma_table_info('prefs')");
    if (!columns) return failOn("cannot read its tables");
    std::vector<std::string> shape;
    while (sqlite3_step(columns.get()) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 1));
        shape.push_back(std::string(name ? name : "") + " " + (type ? type : "") + " " +
                        std::to_string(sqlite3_column_int(columns.get(), 2)));
    }
    if (shape.empty()) {
        Statement objects = Prepare(db_, "SELECT count(*) FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%'");
        if (!objects || sqlite3_step(objects.get()) != SQLITE_ROW) return failOn("cannot read its tables");
        if (sqlite3_column_int(objects.get(), 0) == 0) return Health::Sound;  // a new store
        reason_ = "it is another program's file: it has no prefs table";
        return Health::Damaged;
    }
    const bool ours = shape.size() == 2 && shape[0] == "key text 1" && shape[1].starts_with("value ") &&
                      shape[1].ends_with(" 0");
    if (!ours || !Prepare(db_, "SELECT rowid FROM prefs LIMIT 0")) {
        reason_ = "its prefs table has another shape";
        return Health::Damaged;
    }

    // The questions table, when there is one yet: the id, then a column an ending, in order.
    Statement questionColumns =
        Prepare(db_, "SELECT name, lower(type), pk FROM pragma_table_info('questions')");
    if (!questionColumns) return failOn("cannot read its tables");
    size_t column = 0;
    bool shaped = true;
    while (sqlite3_step(questionColumns.get()) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(questionColumns.get(), 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(questionColumns.get(), 1));
        const std::string_view expected = column == 0 ? "id"
                                          : column <= StoreQuestionKey::columns.size()
                                              ? StoreQuestionKey::columns[column - 1].name
                                              : "";
        shaped = shaped && name && expected == name &&
                 (column == 0 ? std::string_view(type ? type : "") == "text" &&
                                    sqlite3_column_int(questionColumns.get(), 2) == 1
                              : sqlite3_column_int(questionColumns.get(), 2) == 0);
        ++column;
    }
    if (column != 0 && (!shaped || column != StoreQuestionKey::columns.size() + 1)) {
        reason_ = "its questions table has another shape";
        return Health::Damaged;
    }
    return Health::Sound;
}

bool Store::MoveQuestionKeysOutOfPrefs() {
    Statement any = Prepare(
        db_, (std::string("SELECT 1 FROM prefs WHERE ") + endsWithTheBoundEnding + " LIMIT 1").c_str());
    if (!any) return false;
    bool found = false;
    for (const StoreQuestionKey::Column& column : StoreQuestionKey::columns) {
        sqlite3_bind_text(any.get(), 1, column.ending.data(), static_cast<int>(column.ending.size()),
                          SQLITE_STATIC);
        found = found || sqlite3_step(any.get()) == SQLITE_ROW;
        sqlite3_reset(any.get());
    }
    if (!found) return true;

    // The rows come from memory, which holds every key read; prefs keeps its other rows, copied
    // aside and back (quicker than deleting most of its rows one by one). One transaction: a kill
    // on the way leaves prefs as it was, to be moved at the next open.
    std::vector<std::string_view> ids;
    std::unordered_set<std::string_view> seen;
    values_.ForEach([&](std::string_view key, const Value&) {
        if (const auto question = StoreQuestionKey::Of(key); question && seen.insert(question->id).second)
            ids.push_back(question->id);
    });
    std::string others = "CREATE TEMP TABLE kept AS SELECT key, value FROM prefs WHERE true";
    for (size_t i = 1; i <= StoreQuestionKey::columns.size(); ++i) {
        const std::string n = "?" + std::to_string(i);
        others +=
            " AND NOT (length(key) > length(" + n + ") AND substr(key, -length(" + n + ")) = " + n + ")";
    }
    const auto rollBack = [this] {
        Exec(db_, "ROLLBACK");
        Exec(db_, "DROP TABLE IF EXISTS temp.kept");
        return false;
    };
    if (!Exec(db_, "BEGIN IMMEDIATE")) return false;
    if (!WriteQuestionRows(ids)) return rollBack();
    Statement keep = Prepare(db_, others.c_str());
    if (!keep) return rollBack();
    for (size_t i = 0; i < StoreQuestionKey::columns.size(); ++i) {
        const std::string_view ending = StoreQuestionKey::columns[i].ending;
        sqlite3_bind_text(keep.get(), static_cast<int>(i) + 1, ending.data(), static_cast<int>(ending.size()),
                          SQLITE_STATIC);
    }
    if (sqlite3_step(keep.get()) != SQLITE_DONE || !Exec(db_, "DELETE FROM prefs") ||
        !Exec(db_, "INSERT INTO prefs(key, value) SELECT key, value FROM temp.kept") ||
        !Exec(db_, "DROP TABLE temp.kept") || !Exec(db_, "COMMIT"))
        return rollBack();
    ++commits_;
    spdlog::info("store: moved the keys of {} questions of {} from prefs into the questions table",
                 ids.size(), file_.string());
    return true;
}

std::string Store::FindDamage(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string found;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        if (IsDamage(sqlite3_extended_errcode(db))) found = LastError(db);
        sqlite3_close(db);
        return found;
    }
    sqlite3_busy_timeout(db, 2000);
    Statement check = Prepare(db, "PRAGMA quick_check");
    int rc = check ? SQLITE_ROW : sqlite3_extended_errcode(db);
    while (check && (rc = sqlite3_step(check.get())) == SQLITE_ROW) {
        const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (found.empty() && line && std::strcmp(line, "ok") != 0) found = line;
    }
    if (found.empty() && rc != SQLITE_DONE && IsDamage(sqlite3_extended_errcode(db))) found = LastError(db);
    check.reset();
    sqlite3_close(db);
    return found;
}

bool Store::MoveAside() {
    const fs::path target = DamagedName(file_);
    std::error_code error;
    // The side files first: a journal left behind would be replayed into the new file.
    for (const char* ending : sideEndings) {
        const fs::path side = WithEnding(file_, ending);
        if (!Exists(side)) continue;
        fs::rename(side, WithEnding(target, ending), error);
        if (error) break;
    }
    if (!error) fs::rename(file_, target, error);
    if (error) {
        spdlog::error("store: cannot move the damaged {} aside: {}", file_.string(), error.message());
        return false;
    }
    SyncFolder(file_.parent_path().empty() ? fs::path(".") : file_.parent_path());
    damagedCopy_ = target;
    return true;
}

void Store::Repair() {
    const std::string why = reason_;
    values_.clear();
    const size_t rows = ReadWhatCanBeRead(file_, values_, true);
    writeWhole_ = true;
    saveFailing_ = true;  // until the new file holds the rows
    if (!MoveAside()) {
        failure_ = why + "; the damaged file cannot be moved aside";
        spdlog::error(
            "store: {} is damaged ({}) and cannot be moved aside; playing on from the {} rows that "
            "could be read, unsaved",
            file_.string(), why, rows);
        return;
    }
    spdlog::warn(
        "store: {} was damaged ({}); moved it to {} and started a new store from the {} rows that "
        "could be read",
        file_.string(), why, damagedCopy_.string(), rows);
    if (Connect(false) != Health::Sound) {
        FailSave(reason_);
        return;
    }
    Save();
}

void Store::ReadWithoutWriting() {
    const std::string why = reason_;
    values_.clear();
    const size_t rows = ReadWhatCanBeRead(file_, values_, false);
    writeWhole_ = true;
    saveFailing_ = true;
    failure_ = why;
    spdlog::error(
        "store: {} cannot be written ({}); playing on from the {} rows read, unsaved until it can be",
        file_.string(), why, rows);
}

}  // namespace engine
