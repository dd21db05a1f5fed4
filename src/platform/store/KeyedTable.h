#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Values by text key, flat: the keys sit one after another in one arena, the entries in one array
// in the order they were added, and an open-addressed index of entry numbers finds them. So a
// table of many short keys costs no allocation per key, and a lookup needs no copy of its key.
template <class Value>
class KeyedTable {
public:
    size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }

    // Room for `count` keys without growing.
    void reserve(size_t count) {
        entries_.reserve(count);
        if (count * 2 > index_.size()) Reindex(count);
    }

    // The value under `key`; null when there is none.
    Value* find(std::string_view key) {
        const uint32_t at = Locate(key, Hash(key));
        return at == kNone ? nullptr : &entries_[index_[at] - 1].value;
    }
    const Value* find(std::string_view key) const { return const_cast<KeyedTable*>(this)->find(key); }
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    // Sets the value under `key`, adding the key when it is new.
    void insert_or_assign(std::string_view key, Value value) {
        const uint32_t hash = Hash(key);
        if (const uint32_t at = Locate(key, hash); at != kNone) {
            entries_[index_[at] - 1].value = std::move(value);
            return;
        }
        if ((entries_.size() + 1) * 2 > index_.size()) Grow();
        const auto keyAt = static_cast<uint32_t>(arena_.size());
        arena_.append(key);
        entries_.push_back({hash, keyAt, static_cast<uint32_t>(key.size()), true, std::move(value)});
        index_[FreeSlot(hash)] = static_cast<uint32_t>(entries_.size());
        ++live_;
    }

    // Removes `key`; false when there was none.
    bool erase(std::string_view key) {
        uint32_t at = Locate(key, Hash(key));
        if (at == kNone) return false;
        Entry& entry = entries_[index_[at] - 1];
        entry.live = false;
        entry.value = Value();
        --live_;
        // Backward shift: every later key of the run moves into the hole if its home allows.
        const uint32_t mask = static_cast<uint32_t>(index_.size() - 1);
        for (uint32_t next = (at + 1) & mask; index_[next] != 0; next = (next + 1) & mask) {
            const uint32_t home = entries_[index_[next] - 1].hash & mask;
            if (((next - home) & mask) >= ((next - at) & mask)) {
                index_[at] = index_[next];
                at = next;
            }
        }
        index_[at] = 0;
        if (entries_.size() > 64 && live_ * 2 < entries_.size()) Compact();
        return true;
    }

    // Gives back the room reserved beyond what the keys take.
    void shrink_to_fit() {
        entries_.shrink_to_fit();
        arena_.shrink_to_fit();
    }

    void clear() {
        entries_.clear();
        arena_.clear();
        index_.clear();
        live_ = 0;
    }

    // Calls `visit(key, value)` for every key, in the order the keys were added.
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (Entry& entry : entries_)
            if (entry.live) visit(KeyOf(entry), entry.value);
    }
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const Entry& entry : entries_)
            if (entry.live) visit(KeyOf(entry), entry.value);
    }

private:
    struct Entry {
        uint32_t hash;
        uint32_t keyAt;
        uint32_t keyBytes;
        bool live;
        Value value;
    };
    static constexpr uint32_t kNone = UINT32_MAX;

    static uint32_t Hash(std::string_view key) {
        return static_cast<uint32_t>(std::hash<std::string_view>{}(key));
    }
    std::string_view KeyOf(const Entry& entry) const { return {arena_.data() + entry.keyAt, entry.keyBytes}; }

    // The index slot holding `key`, or kNone.
    uint32_t Locate(std::string_view key, uint32_t hash) const {
        if (index_.empty()) return kNone;
        const uint32_t mask = static_cast<uint32_t>(index_.size() - 1);
        for (uint32_t at = hash & mask;; at = (at + 1) & mask) {
            const uint32_t number = index_[at];
            if (number == 0) return kNone;
            const Entry& entry = entries_[number - 1];
            if (entry.hash == hash && KeyOf(entry) == key) return at;
        }
    }
    uint32_t FreeSlot(uint32_t hash) const {
        const uint32_t mask = static_cast<uint32_t>(index_.size() - 1);
        uint32_t at = hash & mask;
        while (index_[at] != 0) at = (at + 1) & mask;
        return at;
    }
    void Grow() { Reindex(entries_.size() + 1); }
    // An index of at least twice `count` slots, filled from the live entries.
    void Reindex(size_t count) {
        size_t slots = 16;
        while (slots < count * 2) slots *= 2;
        index_.assign(slots, 0);
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].live) index_[FreeSlot(entries_[i].hash)] = static_cast<uint32_t>(i + 1);
    }
    // Drops removed entries and their keys.
    void Compact() {
        std::vector<Entry> kept;
        std::string arena;
        kept.reserve(live_);
        for (Entry& entry : entries_) {
            if (!entry.live) continue;
            const std::string_view key = KeyOf(entry);
            entry.keyAt = static_cast<uint32_t>(arena.size());
            arena.append(key);
            kept.push_back(std::move(entry));
        }
        entries_ = std::move(kept);
        arena_ = std::move(arena);
        Reindex(entries_.size());
    }

    std::vector<Entry> entries_;
    std::string arena_;
    std::vector<uint32_t> index_;  // entry number + 1; 0 is a free slot; a power of two long
    size_t live_ = 0;
};

}  // namespace engine
