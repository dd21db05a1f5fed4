/*
 * Replaces an engine's data files with ones whose writes fail for chosen file names and are
 * counted, while other writes take the normal path.
 */
#include "support/FailingDataFiles.h"

#include <filesystem>
#include <memory>

#include "platform/engine/Engine.h"

FailingDataFiles& FailingDataFiles::InstallIn(engine::Engine& engine) {
    auto files = std::make_unique<FailingDataFiles>(engine.dataFiles().root());
    FailingDataFiles& installed = *files;
    engine.ReplaceDataFiles(std::move(files));
    return installed;
}

bool FailingDataFiles::WriteAtomically(std::string_view path, std::string_view bytes, Flush flush) {
    // Folders are ignored: "a/b.json" fails when the set holds "b.json".
    if (failWrites.count(std::filesystem::path(path).filename().string())) {
        ++failedWrites;
        return false;
    }
    return DataFiles::WriteAtomically(path, bytes, flush);
}
