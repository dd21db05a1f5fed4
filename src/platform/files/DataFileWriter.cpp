/*
 * Writes files on a thread of its own, one at a time and in the order queued. Write adds a job and
 * wakes the thread; Run writes it and leaves an outcome for TakeWritten to collect. The mutex
 * guards both lists, while underWay_ is a count shared by all writers that others can wait on.
 */
#include "platform/files/DataFileWriter.h"

#include <utility>

namespace engine {

std::atomic<size_t> DataFileWriter::underWay_ = 0;

DataFileWriter::DataFileWriter(DataFiles& files, std::function<void()> written)
    : files_(files), tellWritten_(std::move(written)), thread_([this] { Run(); }) {}

DataFileWriter::~DataFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Dropped jobs leave the shared count too, or waiters would never see it reach zero. A
        // write already begun is finished before the join returns.
        underWay_.fetch_sub(queued_.size(), std::memory_order_release);
        queued_.clear();
    }
    underWay_.notify_all();
    wake_.notify_one();
    thread_.join();
}

void DataFileWriter::Write(uint64_t id, std::string path, std::string bytes, DataFiles::Flush flush) {
    {
        std::lock_guard lock(mutex_);
        queued_.push_back({id, std::move(path), std::move(bytes), flush});
        underWay_.fetch_add(1, std::memory_order_release);
    }
    ++unfinished_;
    wake_.notify_one();
}

void DataFileWriter::WaitForWritesUnderWay() {
    for (size_t left = WritesUnderWay(); left > 0; left = WritesUnderWay())
        underWay_.wait(left, std::memory_order_acquire);
}

std::vector<DataFileWriter::Outcome> DataFileWriter::TakeWritten() {
    std::vector<Outcome> taken;
    {
        std::lock_guard lock(mutex_);
        taken.swap(written_);
        hasWritten_.store(false, std::memory_order_relaxed);
    }
    unfinished_ -= taken.size();
    return taken;
}

void DataFileWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        if (stopping_) return;
        Job job = std::move(queued_.front());
        queued_.pop_front();
        // Unlocked during the file work so that Write and TakeWritten needn't wait for the disk.
        lock.unlock();
        const Outcome outcome{job.id, files_.WriteAtomically(job.path, job.bytes, job.flush),
                              FileCheck::Of(job.bytes)};
        job = {};  // the bytes freed outside the lock
        lock.lock();
        // Stored before the count falls, so whoever waits for zero finds the outcome ready.
        written_.push_back(outcome);
        hasWritten_.store(true, std::memory_order_release);
        underWay_.fetch_sub(1, std::memory_order_release);
        underWay_.notify_all();
        if (tellWritten_) {
            // The callback may call Write or TakeWritten, which take this same mutex.
            lock.unlock();
            tellWritten_();
            lock.lock();
        }
    }
}

}  // namespace engine
