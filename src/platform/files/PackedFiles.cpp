/*
 * Mounts a folder or an archive into PhysFS and reads whole files from it by relative path. PhysFS
 * has one search path for the process, so the objects here share it: the first one starts the
 * library, the last one shuts it down, and a lookup sees what every living object has mounted.
 * LoadTextResource builds on Exists and ReadAll.
 */
#include "platform/files/PackedFiles.h"

#include <physfs.h>
#include <spdlog/spdlog.h>

#include <stdexcept>

namespace engine {

namespace {
// PackedFiles objects alive; changed without a lock.
int mounts = 0;

std::string Clean(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return std::string(path);
}
}  // namespace

PackedFiles::PackedFiles(const std::string& folderOrArchive) : root_(folderOrArchive) {
    if (mounts++ == 0 && !PHYSFS_isInit() && !PHYSFS_init(nullptr))
        throw std::runtime_error(std::string("packed files: ") +
                                 PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
    // The last argument 0 puts this mount before the earlier ones, so its files win over theirs. A
    // failed mount is logged and the object stands.
    if (!PHYSFS_mount(root_.c_str(), nullptr, 0))
        spdlog::error("packed files: cannot mount {}: {}", root_,
                      PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
}

PackedFiles::~PackedFiles() {
    PHYSFS_unmount(root_.c_str());
    if (--mounts == 0) PHYSFS_deinit();
}

bool PackedFiles::Exists(std::string_view path) const {
    std::string clean = Clean(path);
    // Refuses ".." anywhere in the path, even inside a name such as "a..b.txt".
    if (clean.empty() || clean.find("..") != std::string::npos) return false;
    PHYSFS_Stat stat;
    return PHYSFS_stat(clean.c_str(), &stat) && stat.filetype == PHYSFS_FILETYPE_REGULAR;
}

std::optional<std::string> PackedFiles::ReadAll(std::string_view path) const {
    // A missing file gives nothing without a log line.
    if (!Exists(path)) return std::nullopt;
    std::string clean = Clean(path);
    PHYSFS_File* file = PHYSFS_openRead(clean.c_str());
    if (!file) {
        spdlog::error("packed files: cannot open {}", clean);
        return std::nullopt;
    }
    PHYSFS_sint64 length = PHYSFS_fileLength(file);
    std::string bytes(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    PHYSFS_sint64 read = bytes.empty() ? 0 : PHYSFS_readBytes(file, bytes.data(), bytes.size());
    PHYSFS_close(file);
    // A failed read returns a negative count, so this test catches it along with a short one. An
    // empty file passes as 0 of 0.
    if (read != static_cast<PHYSFS_sint64>(bytes.size())) {
        spdlog::error("packed files: short read of {}", clean);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> PackedFiles::LoadTextResource(std::string_view pathWithoutExtension) const {
    std::string base(pathWithoutExtension);
    // The order decides when several exist: with both menu.txt and menu.json, "menu" gives
    // menu.txt. The first one found ends the search, even if reading it fails.
    for (const char* extension : {".txt", ".json", ".xml", ""})
        if (Exists(base + extension)) return ReadAll(base + extension);
    return std::nullopt;
}

}  // namespace engine
