#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;

namespace engine {

// The persistent key-value store: integer and text values in one SQLite table.
// Every row is loaded into memory on open; reads hit the map, writes mark keys dirty,
// and Save() writes only the dirty keys and deletions, in one transaction.
// A read of a key that holds the other type yields the default; writing the value a key already
// holds marks nothing.
class Store {
public:
    explicit Store(std::filesystem::path file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int32_t value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Makes every write so far durable. Returns false (and logs) when the file could not be written.
    bool Save();

    const std::filesystem::path& file() const { return file_; }
    // Keys changed or deleted since the last save; a pending clear of every key counts as one.
    size_t DirtyCount() const { return dirty_.size() + (clearAll_ ? 1 : 0); }

private:
    using Value = std::variant<int32_t, std::string>;

    // Stores a value and marks its key dirty, unless the key already holds exactly that value.
    void Set(const std::string& key, Value value);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    // Hashes std::string and std::string_view alike, so that lookups need no copy of the key.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
    std::unordered_set<std::string, KeyHash, std::equal_to<>> dirty_;
    bool clearAll_ = false;
};

}  // namespace engine
