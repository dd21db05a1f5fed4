#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Files packed with the app, read through PhysFS: the assets/ folder in development,
// a zip archive in a package. Paths are relative, with '/' separators.
class PackedFiles {
public:
    // Mounts a folder or an archive as the root of the packed files.
    explicit PackedFiles(const std::string& folderOrArchive);
    ~PackedFiles();
    PackedFiles(const PackedFiles&) = delete;
    PackedFiles& operator=(const PackedFiles&) = delete;

    // The folder or archive mounted.
    const std::string& root() const { return root_; }
    bool Exists(std::string_view path) const;
    // All the bytes of a packed file, or nothing when it is missing or unreadable (logged).
    std::optional<std::string> ReadAll(std::string_view path) const;
    // A text resource, found by its path without extension: tries ".txt", ".json", ".xml" and the bare path.
    std::optional<std::string> LoadTextResource(std::string_view pathWithoutExtension) const;

private:
    std::string root_;
};

}  // namespace engine
