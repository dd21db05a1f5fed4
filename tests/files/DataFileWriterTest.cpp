/*
 * Exercises a writer that accepts file writes on one thread, carries them out on its own and hands
 * back an outcome for each. Tests queue writes, wait for the outcomes by polling or through a
 * callback, then look at the files on disk. Failures come from a FailingDataFiles that is told
 * which names to refuse.
 */
#include "platform/files/DataFileWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/FailingDataFiles.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Outcome = engine::DataFileWriter::Outcome;

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Takes outcomes until `count` have come, or gives up after a few seconds.
std::vector<Outcome> TakeOutcomes(engine::DataFileWriter& writer, size_t count) {
    std::vector<Outcome> taken;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (taken.size() < count && std::chrono::steady_clock::now() < deadline) {
        if (!writer.HasWritten()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        // One call may hand over several outcomes, so the result can hold more than count.
        for (const Outcome& outcome : writer.TakeWritten()) taken.push_back(outcome);
    }
    return taken;
}

class DataFileWriterTest : public testing::Test {
protected:
    fs::path root() const { return folder_.path() / "data"; }
    TempFolder folder_;
    // The comma operator creates the folder before the constructor gets its path. folder_ must
    // stay declared above, as members are initialised in that order.
    FailingDataFiles files_{(fs::create_directories(folder_.path() / "data"), folder_.path() / "data")};
};

// The ids 7, 3, 9, 4 are in no numeric order, so outcomes sorted by id would fail. A refused write
// still carries the check of the bytes it was given.
TEST_F(DataFileWriterTest, WritesInTheOrderGivenAndTellsEachOutcome) {
    files_.failWrites.insert("full");
    struct Case {
        uint64_t id;
        const char* path;
        std::string bytes;
        engine::DataFiles::Flush flush;
        bool written;
    };
    // The same file twice: the later bytes win.
    const Case cases[] = {
        {7, "a", "first", engine::DataFiles::Flush::Never, true},
        {3, "full", "refused", engine::DataFiles::Flush::Never, false},
        {9, "a", std::string("second\0", 7), engine::DataFiles::Flush::Now, true},
        {4, "../outside", "refused", engine::DataFiles::Flush::Never, false},
    };
    engine::DataFileWriter writer(files_);
    EXPECT_FALSE(writer.HasWritten());
    for (const Case& c : cases) writer.Write(c.id, c.path, c.bytes, c.flush);
    // Holds even if the thread has finished some by now: a write counts as unfinished until its
    // outcome is taken.
    EXPECT_EQ(writer.unfinished(), std::size(cases));

    const std::vector<Outcome> outcomes = TakeOutcomes(writer, std::size(cases));
    ASSERT_EQ(outcomes.size(), std::size(cases));
    for (size_t i = 0; i < outcomes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(outcomes[i].id, cases[i].id);
        EXPECT_EQ(outcomes[i].written, cases[i].written);
        EXPECT_EQ(outcomes[i].check, engine::FileCheck::Of(cases[i].bytes));
    }
    EXPECT_EQ(writer.unfinished(), 0u);
    EXPECT_FALSE(writer.HasWritten());
    EXPECT_TRUE(writer.TakeWritten().empty());
    EXPECT_EQ(Read(root() / "a"), cases[2].bytes);
    EXPECT_FALSE(fs::exists(root() / "full"));
    EXPECT_FALSE(fs::exists(folder_.path() / "outside"));
    EXPECT_EQ(files_.failedWrites, 1);
}

// Nothing is taken before the third telling, so HasWritten must be true in each call. The counter
// and both flags are shared between threads and need the mutex.
TEST_F(DataFileWriterTest, TellsFromItsThreadEachEndedWriteOnceItsOutcomeCanBeTaken) {
    files_.failWrites.insert("full");
    const std::thread::id user = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable told;
    int tellings = 0;
    bool outcomeWaitedEachTime = true;
    bool toldOnTheWritersThread = true;
    engine::DataFileWriter writer(files_, [&] {
        std::lock_guard lock(mutex);
        ++tellings;
        outcomeWaitedEachTime = outcomeWaitedEachTime && writer.HasWritten();
        toldOnTheWritersThread = toldOnTheWritersThread && std::this_thread::get_id() != user;
        told.notify_all();
    });
    // A failed write is told as well.
    uint64_t id = 0;
    for (const char* path : {"a", "full", "b"})
        writer.Write(id++, path, "bytes", engine::DataFiles::Flush::Never);
    // Declared after the writer, so it releases the mutex before the writer is destroyed and the
    // callback cannot be left waiting for it.
    std::unique_lock lock(mutex);
    ASSERT_TRUE(told.wait_for(lock, std::chrono::seconds(10), [&] { return tellings == 3; }));
    EXPECT_TRUE(outcomeWaitedEachTime);
    EXPECT_TRUE(toldOnTheWritersThread);
    EXPECT_EQ(writer.TakeWritten().size(), 3u);
}

// Fifty files of 256 KiB are queued and the writer is destroyed at once. How many get written is
// left open; those present must be complete.
TEST_F(DataFileWriterTest, AWriterGoneWithWritesQueuedLeavesEveryFileWholeOrAbsent) {
    const std::string bytes(256 * 1024, 'x');
    {
        engine::DataFileWriter writer(files_);
        for (int i = 0; i < 50; ++i)
            writer.Write(i, "f" + std::to_string(i), bytes, engine::DataFiles::Flush::Never);
    }
    for (const auto& entry : fs::directory_iterator(root())) {
        // The names f0 to f49 have no dot, so an extension marks a leftover.
        EXPECT_EQ(entry.path().extension(), "") << "a temporary file left: " << entry.path();
        EXPECT_EQ(Read(entry.path()), bytes) << entry.path();
    }
}

}  // namespace
