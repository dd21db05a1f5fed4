/*
 * Checks that a string-keyed table of ints behaves like a plain map that also remembers the order
 * of adding. One test takes a small table by hand through replacing, removing, adding again and
 * clearing. The other applies thousands of random writes and removals to the table and to a
 * std::map side by side and compares the two at intervals. A helper collects a visit into a
 * vector, so that content and order can be compared at once.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/store/KeyedTable.h"

namespace {

using engine::KeyedTable;

// Everything the table holds, in the order it visits it.
std::vector<std::pair<std::string, int>> Contents(const KeyedTable<int>& table) {
    std::vector<std::pair<std::string, int>> contents;
    table.ForEach([&](std::string_view key, int value) { contents.emplace_back(key, value); });
    return contents;
}

TEST(KeyedTable, FindsSetsAndRemovesKeysVisitingThemInTheOrderAdded) {
    KeyedTable<int> table;
    EXPECT_EQ(table.find("a"), nullptr) << "an empty table has no slots yet";
    table.insert_or_assign("b", 1);
    table.insert_or_assign("a", 2);
    table.insert_or_assign("", 3);
    // Replacing keeps the key's first place: b still comes ahead of a in the visit below, although
    // its value was set last.
    table.insert_or_assign("b", 4);
    ASSERT_NE(table.find("b"), nullptr);
    EXPECT_EQ(*table.find("b"), 4) << "a second set replaces the value";
    EXPECT_EQ(table.size(), 3u);
    EXPECT_TRUE(table.contains(""));
    EXPECT_FALSE(table.contains("ab"));
    EXPECT_EQ(Contents(table), (std::vector<std::pair<std::string, int>>{{"b", 4}, {"a", 2}, {"", 3}}));

    EXPECT_TRUE(table.erase("a"));
    EXPECT_FALSE(table.erase("a"));
    EXPECT_FALSE(table.contains("a"));
    table.insert_or_assign("a", 5);
    EXPECT_EQ(Contents(table), (std::vector<std::pair<std::string, int>>{{"b", 4}, {"", 3}, {"a", 5}}))
        << "a key added again goes last";

    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find("b"), nullptr);
}

// Random sets and removals over a few hundred keys, so that runs of colliding slots form, are cut
// and are compacted, checked step by step against an ordinary map.
TEST(KeyedTable, KeepsEveryKeyThroughGrowthRemovalAndCompaction) {
    // One pass grows the table from nothing, the other reserves 1000 places up front, more than
    // the 600 different keys ever need.
    for (const size_t reserved : {size_t{0}, size_t{1000}}) {
        KeyedTable<int> table;
        table.reserve(reserved);
        std::map<std::string, int> expected;
        std::mt19937 random(7);
        for (int step = 0; step < 20000; ++step) {
            const std::string key = "QUESTION_" + std::to_string(random() % 600) + "_questionState";
            if (random() % 3 == 0) {
                // Both erase calls run whatever the answer, so the table and the map stay in step.
                EXPECT_EQ(table.erase(key), expected.erase(key) == 1) << key;
            } else {
                table.insert_or_assign(key, step);
                expected[key] = step;
            }
            // Steps 0, 997, 1994 and so on up to 19940 look up all 600 keys, so a removed key must
            // be missing as well.
            if (step % 997 == 0) {
                ASSERT_EQ(table.size(), expected.size());
                for (int k = 0; k < 600; ++k) {
                    const std::string probe = "QUESTION_" + std::to_string(k) + "_questionState";
                    const auto want = expected.find(probe);
                    const int* got = table.find(probe);
                    ASSERT_EQ(got != nullptr, want != expected.end()) << probe << " at step " << step;
                    if (got) {
                        EXPECT_EQ(*got, want->second) << probe;
                    }
                }
            }
        }
        std::map<std::string, int> visited;
        table.ForEach([&](std::string_view key, int value) { visited.emplace(key, value); });
        EXPECT_EQ(visited, expected);
    }
}

}  // namespace
