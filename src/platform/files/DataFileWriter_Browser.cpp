#include <utility>

#include "platform/files/DataFileWriter.h"

// The browser build is single-threaded: each write is done when it is given, and its outcome
// waits to be taken as on the desktop.
namespace engine {

DataFileWriter::DataFileWriter(DataFiles& files, std::function<void()> written)
    : files_(files), tellWritten_(std::move(written)) {}

DataFileWriter::~DataFileWriter() = default;

void DataFileWriter::Write(uint64_t id, std::string path, std::string bytes, DataFiles::Flush flush) {
    written_.push_back({id, files_.WriteAtomically(path, bytes, flush), FileCheck::Of(bytes)});
    hasWritten_.store(true, std::memory_order_relaxed);
    ++unfinished_;
    if (tellWritten_) tellWritten_();
}

std::vector<DataFileWriter::Outcome> DataFileWriter::TakeWritten() {
    std::vector<Outcome> taken;
    taken.swap(written_);
    hasWritten_.store(false, std::memory_order_relaxed);
    unfinished_ -= taken.size();
    return taken;
}

}  // namespace engine
