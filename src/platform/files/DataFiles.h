#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Flushes a folder's entries, so that a rename into it survives a power cut.
void SyncFolder(const std::filesystem::path& folder);

// The files of the persistent data folder. A path is relative to the folder ('/' separators) or
// absolute inside it; a path that leads out of the folder, or through a folder of it that is a
// symbolic link, is refused (logged), and a file that is a link is not followed. Every operation
// reports failure instead of throwing. Virtual so that a test can make an operation fail.
class DataFiles {
public:
    explicit DataFiles(std::filesystem::path root);
    virtual ~DataFiles() = default;
    DataFiles(const DataFiles&) = delete;
    DataFiles& operator=(const DataFiles&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // The absolute path of a file of the folder, as handed to the host; empty when it leads out.
    std::string FullPath(std::string_view path) const;

    // All the bytes of a regular file; nothing when it is missing, unreadable or larger than
    // maxBytes (the last two logged). The text has room for `spare` more bytes past its end, for
    // a reader that needs them (a JSON parser's padding) and would otherwise copy it.
    virtual std::optional<std::string> ReadAll(std::string_view path, size_t maxBytes, size_t spare) const;
    std::optional<std::string> ReadAll(std::string_view path, size_t maxBytes) const {
        return ReadAll(path, maxBytes, 0);
    }
    // Replaces the file with `bytes` as one step: written to a temporary file in the same folder,
    // flushed to the disk, then renamed over the file. On failure the old file stays as it was.
    // With Flush::Never the file is left to the system to write out: it is whole in its place for
    // every reader and after the process is killed, but a power cut may leave it short, empty or
    // missing; for files whose reader checks them (a FileCheck).
    enum class Flush { Now, Never };
    virtual bool WriteAtomically(std::string_view path, std::string_view bytes, Flush flush);
    bool WriteAtomically(std::string_view path, std::string_view bytes) {
        return WriteAtomically(path, bytes, Flush::Now);
    }
    // Whether a regular file is there.
    virtual bool Exists(std::string_view path) const;
    // Removes a file; true when it is gone afterwards.
    virtual bool Remove(std::string_view path);
    // Makes a folder and the folders above it; true when it is there afterwards.
    virtual bool MakeFolder(std::string_view path);
    // The names of the regular files of a folder, sorted; empty when there is no such folder.
    virtual std::vector<std::string> List(std::string_view folder) const;

    // The ending of the temporary files of WriteAtomically.
    static constexpr std::string_view partialEnding = ".part";

protected:
    // The path inside the folder, or nothing when it leads out (logged).
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

private:
    std::filesystem::path root_;
};

}  // namespace engine
