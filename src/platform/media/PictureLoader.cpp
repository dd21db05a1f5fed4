#include "platform/media/PictureLoader.h"

#include <spdlog/spdlog.h>

#include "platform/files/DataFiles.h"
#include "platform/files/PackedFiles.h"

namespace engine {

PictureHandle PictureLoader::Load(const PackedFiles& files, std::string_view path) {
    auto bytes = files.ReadAll(path);
    if (!bytes) {
        spdlog::warn("picture {} is not packed", path);
        return nullptr;
    }
    return Picture::Decode(*bytes, path);
}

PictureHandle PictureLoader::Load(const DataFiles& files, std::string_view path, size_t maxBytes) {
    auto bytes = files.ReadAll(path, maxBytes);
    return bytes ? Picture::Decode(*bytes, path) : nullptr;
}

}  // namespace engine
