/*
 * Loads pictures by path from two kinds of store. Packed ones stay in a map for the process, while
 * those of the data folder are read again on each call and share only what Picture::Decode keeps.
 */
#include "platform/media/PictureLoader.h"

#include <spdlog/spdlog.h>

#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/engine/ProcessState.h"
#include "platform/files/DataFiles.h"
#include "platform/files/PackedFiles.h"

namespace engine {

namespace {
// The packed pictures decoded so far, by mounted root and path; none for one that failed.
std::mutex keptLock;
std::unordered_map<std::string, PictureHandle> kept;
const bool keptReset = ProcessState::AddReset([] {
    std::lock_guard lock(keptLock);
    kept.clear();
});
}  // namespace

PictureHandle PictureLoader::Load(const PackedFiles& files, std::string_view path) {
    // The null character keeps the parts apart: "a" with "bc" and "ab" with "c" give different
    // keys.
    std::string key = files.root() + '\0' + std::string(path);
    // Held through reading and decoding, so threads asking for one path do the work once.
    std::lock_guard lock(keptLock);
    if (auto found = kept.find(key); found != kept.end()) return found->second;
    PictureHandle picture;
    if (auto bytes = files.ReadAll(path))
        picture = Picture::Decode(*bytes, path);
    else
        spdlog::warn("picture {} is not packed", path);
    // A failure is kept as null, so it is logged once and not tried again until a reset.
    kept.emplace(std::move(key), picture);
    return picture;
}

PictureHandle PictureLoader::Load(const DataFiles& files, std::string_view path, size_t maxBytes) {
    auto bytes = files.ReadAll(path, maxBytes);
    return bytes ? Picture::Decode(*bytes, path) : nullptr;
}

}  // namespace engine
