#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/DataFiles.h"
#include "platform/files/FileCheck.h"

namespace engine {

// Writes files of the data folder with DataFiles::WriteAtomically on a thread of its own, one at a
// time in the order given, so that no frame waits for the disk (the single-threaded browser writes
// each at once). Used from one thread; the
// outcomes come back to it. The data files must outlive the writer.
class DataFileWriter {
public:
    // `written`, when given, is called on the writer's thread each time a write has ended, so that
    // the user's thread can take its outcome without waiting for a frame.
    explicit DataFileWriter(DataFiles& files, std::function<void()> written = {});
    // Waits for the write under way; the writes not begun are dropped.
    ~DataFileWriter();
    DataFileWriter(const DataFileWriter&) = delete;
    DataFileWriter& operator=(const DataFileWriter&) = delete;

    // Queues a write of `bytes` to `path`; its outcome comes back from TakeWritten under `id`.
    void Write(uint64_t id, std::string path, std::string bytes, DataFiles::Flush flush);

    struct Outcome {
        uint64_t id = 0;
        bool written = false;
        FileCheck check;  // of the bytes written, taken on the writer's thread
    };
    // The writes that ended since the last call, in the order they were given.
    std::vector<Outcome> TakeWritten();
    // Whether outcomes wait to be taken; cheap enough for every frame.
    bool HasWritten() const { return hasWritten_.load(std::memory_order_acquire); }
    // Writes given whose outcomes have not been taken yet.
    size_t unfinished() const { return unfinished_; }
    // Writes of every writer given and not yet on the disk.
    static size_t WritesUnderWay() { return underWay_.load(std::memory_order_acquire); }
    // Blocks until every writer's writes given so far are on the disk or dropped: on simulated
    // time a write lands before the next frame, however slow the disk.
    static void WaitForWritesUnderWay();

private:
    struct Job {
        uint64_t id = 0;
        std::string path;
        std::string bytes;
        DataFiles::Flush flush = DataFiles::Flush::Now;
    };
    void Run();

    static std::atomic<size_t> underWay_;

    DataFiles& files_;
    std::function<void()> tellWritten_;
    size_t unfinished_ = 0;  // the user's thread only
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queued_;
    std::vector<Outcome> written_;
    std::atomic<bool> hasWritten_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: started once the rest stands
};

}  // namespace engine
