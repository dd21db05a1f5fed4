/*
 * Checks a scan that takes key and value rows straight from the bytes of a SQLite file, without
 * SQLite. Each test lets SQLite write a real file, reads it back as one string and compares what
 * the scan finds with the rows put in. The bytes are then spoiled, by a blanked header, looping
 * page links or a cut end, to show which rows must still come out.
 */
#include "platform/store/StoreLeafScan.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <variant>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Value = std::variant<int64_t, std::string>;

// A store file of the given page size, its rows written by SQLite itself, as bytes.
std::string StoreFile(const fs::path& file, int pageSize, const std::map<std::string, Value>& rows) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // SQLite takes a page size only while the database is still empty, so this comes before the
    // table is created.
    sqlite3_exec(db, ("PRAGMA page_size=" + std::to_string(pageSize)).c_str(), nullptr, nullptr, nullptr);
    // The BEGIN leaves a transaction open, so all the inserts below are one commit.
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES(?1, ?2)", -1, &insert, nullptr);
    for (const auto& [key, value] : rows) {
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (const auto* number = std::get_if<int64_t>(&value))
            sqlite3_bind_int64(insert, 2, *number);
        else
            sqlite3_bind_text(insert, 2, std::get<std::string>(value).data(),
                              static_cast<int>(std::get<std::string>(value).size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, Value> Scanned(std::string_view bytes) {
    std::map<std::string, Value> found;
    for (auto& row : engine::StoreLeafScan::Rows(bytes)) found.emplace(row.key, row.value);
    return found;
}

TEST(StoreLeafScan, ReadsEveryRowOfTheLeavesWithItsValueWholeAtEveryPageSize) {
    // The integers differ in stored width: SQLite keeps 0 and 1 in the record header alone,
    // -300000 in three bytes and 2^40 in six.
    std::map<std::string, Value> rows{
        {"LIVES", int64_t{7}},
        {"ZERO", int64_t{0}},
        {"ONE", int64_t{1}},
        {"NEGATIVE", int64_t{-300000}},
        {"WIDE", int64_t{1} << 40},
        {"EMPTY", std::string()},
        {"ENGLISH_JSON", std::string(200'000, 'j')},  // a chain of overflow pages
    };
    for (int i = 0; i < 500; ++i)
        rows.emplace("QUESTION_STATE_" + std::to_string(i), "ANSWERED_" + std::to_string(i));
    TempFolder folder;
    for (int pageSize : {512, 4096, 65536}) {
        const std::string bytes =
            StoreFile(folder.path() / ("store" + std::to_string(pageSize)), pageSize, rows);
        EXPECT_EQ(Scanned(bytes), rows) << pageSize;
        // Without its header, every page size is tried.
        std::string headless = bytes;
        // The first 100 bytes of a SQLite file are its header, which names the page size; the
        // pages themselves stay as they were.
        std::fill_n(headless.begin(), 100, '\0');
        EXPECT_EQ(Scanned(headless), rows) << pageSize;
    }
}

TEST(StoreLeafScan, HostileBytesGiveWhatTheyHoldAndNothingOutsideThem) {
    TempFolder folder;
    const std::string bytes =
        StoreFile(folder.path() / "store", 1024, {{"SHORT", int64_t{5}}, {"LONG", std::string(5000, 'x')}});
    // The long text's overflow pages each point at themselves: its row is left out, the other kept.
    std::string looped = bytes;
    // SQLite counts pages from 1, and page 1 holds the file header and the schema, so the search
    // starts at page 2.
    for (size_t page = 2; page <= looped.size() / 1024; ++page) {
        const size_t start = (page - 1) * 1024;
        // An overflow page is a four-byte number of the next page and then content, so the text of
        // x begins at offset 4.
        if (looped.compare(start + 4, 8, "xxxxxxxx") != 0) continue;
        // The link is big-endian: page 3 gets the bytes 0, 0, 0, 3 and so names itself as its
        // successor.
        looped.replace(start, 4, {'\0', '\0', static_cast<char>(page >> 8), static_cast<char>(page & 0xff)});
    }
    EXPECT_EQ(Scanned(looped), (std::map<std::string, Value>{{"SHORT", int64_t{5}}}));
    // Cut anywhere, and junk: nothing is read past the end.
    for (size_t cut : {size_t{0}, size_t{99}, size_t{100}, size_t{1500}, bytes.size() - 1})
        engine::StoreLeafScan::Rows(std::string_view(bytes).substr(0, cut));
    // 0x0d is the type byte of a table leaf, so each page claims to be one; 70,000 bytes fill a
    // page even at the largest size, 65,536.
    EXPECT_TRUE(engine::StoreLeafScan::Rows(std::string(70'000, '\x0d')).empty());
}

}  // namespace
