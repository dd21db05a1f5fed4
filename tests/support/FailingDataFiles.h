#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/files/DataFiles.h"

namespace engine {
class Engine;
}

// The data folder's files with writes that fail on request: a write to a file whose name is in
// failWrites fails as a full disk would, before anything is written.
class FailingDataFiles : public engine::DataFiles {
public:
    using DataFiles::DataFiles;

    // Puts a new one in the engine's place and returns it.
    static FailingDataFiles& InstallIn(engine::Engine& engine);

    using DataFiles::WriteAtomically;
    bool WriteAtomically(std::string_view path, std::string_view bytes, Flush flush) override;

    std::set<std::string> failWrites;  // file names, without their folder
    int failedWrites = 0;
};
