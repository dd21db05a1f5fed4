/*
 * Turns each path into an absolute one inside the data folder with Resolve, then works on it with
 * POSIX calls or std::filesystem. Resolve checks the folders above the target but not the target
 * itself, so each operation deals with a link in the last place in its own way. A write goes to a
 * temporary file beside the target and is renamed over it, flushed before and after when asked.
 * The objects hold no state but the root, which stays as the constructor set it.
 */
#include "platform/files/DataFiles.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Writes all of `bytes` to an open file, and flushes it to the disk when asked.
bool WriteAndSync(int fd, std::string_view bytes, bool sync) {
    // A write may take fewer bytes than given: if 4 of 10 are taken, the next turn offers the
    // other 6. A call interrupted by a signal is tried again with the same bytes.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return !sync || ::fsync(fd) == 0;
}

// Uses lstat, since stat would follow the link and describe its target. A path that cannot be
// examined, such as a missing one, counts as no link.
bool IsLink(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Whether one of the folders from below `root` down to `folder` is a symbolic link, which would
// take the files under it out of the data folder. Folders not made yet are none.
bool LinkOnTheWay(const fs::path& root, const fs::path& folder) {
    // For the root /data and the folder /data/a/b this tests /data/a, then /data/a/b. The root
    // itself is not tested, so it may be a link.
    fs::path at = root;
    for (const fs::path& part : folder.lexically_relative(root)) {
        // The relative path is "." when the folder is the root itself.
        if (part == ".") continue;
        at /= part;
        if (IsLink(at)) return true;
    }
    return false;
}

}  // namespace

// An fsync of a file does not cover the folder entry that names it, so the folder has to be opened
// and flushed as well.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Absolute and normalized once here, because Resolve compares paths by their text and a later
// change of the working directory must not move the root.
DataFiles::DataFiles(fs::path root) : root_(fs::absolute(std::move(root)).lexically_normal()) {}

std::optional<fs::path> DataFiles::Resolve(std::string_view path) const {
    const fs::path given(path);
    // Normalizing first folds ".." away: with the root /data, "a/../../etc" becomes /etc, whose
    // relative path "../etc" begins with ".." and is refused, while "a/../b" becomes /data/b and
    // passes.
    const fs::path full = (given.is_absolute() ? given : root_ / given).lexically_normal();
    const fs::path inside = full.lexically_relative(root_);
    if (path.empty() || inside.empty() || *inside.begin() == "..") {
        spdlog::error("data files: {} is not inside {}", path, root_.string());
        return std::nullopt;
    }
    if (LinkOnTheWay(root_, full.parent_path())) {
        spdlog::error("data files: a folder on the way to {} is a symbolic link", full.string());
        return std::nullopt;
    }
    return full;
}

std::string DataFiles::FullPath(std::string_view path) const {
    const auto full = Resolve(path);
    return full ? full->string() : std::string();
}

std::optional<std::string> DataFiles::ReadAll(std::string_view path, size_t maxBytes, size_t spare) const {
    const auto full = Resolve(path);
    if (!full) return std::nullopt;
    // Not through a link, and not waiting on a pipe's writer.
    const int fd = ::open(full->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        // A missing file is an ordinary answer and is not logged; a link in the last place is, as
        // O_NOFOLLOW makes open fail on it.
        if (errno != ENOENT)
            spdlog::warn("data files: cannot open {}: {}", full->string(), std::strerror(errno));
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    struct stat info {};
    // Asks the open descriptor, not the path, so the file examined is the one read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        spdlog::warn("data files: {} is not a file", full->string());
    } else if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
        spdlog::warn("data files: {} has {} bytes, more than {}", full->string(), info.st_size, maxBytes);
    } else {
        // Straight into the text, then on to the end in case the file grew since fstat, but never
        // past the limit.
        const auto readSome = [fd](char* into, size_t most) {
            ssize_t got = 0;
            do got = ::read(fd, into, most);
            while (got < 0 && errno == EINTR);
            return got;
        };
        std::string read;
        read.reserve(static_cast<size_t>(info.st_size) + spare);
        read.resize(static_cast<size_t>(info.st_size));
        size_t have = 0;
        // Starts above zero so that the second loop also runs for a file whose size was 0 at
        // fstat.
        ssize_t got = 1;
        // With 100 bytes at fstat and 150 by now, this loop reads 100 and the next one adds 50. If
        // the file shrank instead, got becomes 0 here, the text is cut to what was read and the
        // next loop is skipped.
        while (have < read.size() && (got = readSome(read.data() + have, read.size() - have)) > 0)
            have += static_cast<size_t>(got);
        read.resize(have);
        char chunk[64 * 1024];
        // May pass maxBytes by up to one chunk before it stops; such a text is dropped below.
        while (got > 0 && read.size() <= maxBytes && (got = readSome(chunk, sizeof chunk)) > 0)
            read.append(chunk, static_cast<size_t>(got));
        if (got < 0)
            spdlog::warn("data files: cannot read {}: {}", full->string(), std::strerror(errno));
        else if (read.size() > maxBytes)
            spdlog::warn("data files: {} grew past {} bytes", full->string(), maxBytes);
        else
            bytes = std::move(read);
    }
    ::close(fd);
    return bytes;
}

bool DataFiles::WriteAtomically(std::string_view path, std::string_view bytes, Flush flush) {
    const auto full = Resolve(path);
    if (!full) return false;
    fs::path partial = *full;
    // "save.json" is written as "save.json.part". The name depends on the path alone, so two
    // writes of the same path must not overlap.
    partial += partialEnding;
    // A temporary file left behind is replaced, never written through when it is a link.
    ::unlink(partial.c_str());
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        spdlog::error("data files: cannot write {}: {}", partial.string(), std::strerror(errno));
        return false;
    }
    // The bytes have to be on the disk before the rename, or a power cut could leave the new name
    // on unfinished contents.
    const bool written = WriteAndSync(fd, bytes, flush == Flush::Now);
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        spdlog::error("data files: cannot write {}: {}", partial.string(), std::strerror(writeError));
        ::unlink(partial.c_str());
        return false;
    }
    // Both names are in one folder, so the rename replaces the old file in one step and a reader
    // finds either the old bytes or the new ones.
    if (::rename(partial.c_str(), full->c_str()) != 0) {
        spdlog::error("data files: cannot move {} into place: {}", full->string(), std::strerror(errno));
        ::unlink(partial.c_str());
        return false;
    }
    if (flush == Flush::Now) SyncFolder(full->parent_path());
    return true;
}

bool DataFiles::Exists(std::string_view path) const {
    const auto full = Resolve(path);
    std::error_code error;
    // symlink_status does not follow a link, so a link to a regular file gives false.
    return full && fs::is_regular_file(fs::symlink_status(*full, error));
}

bool DataFiles::Remove(std::string_view path) {
    const auto full = Resolve(path);
    if (!full) return false;
    std::error_code error;
    // A missing file is no error to fs::remove, so removing it again still gives true. A link is
    // removed itself, not its target.
    fs::remove(*full, error);
    if (error) spdlog::warn("data files: cannot remove {}: {}", full->string(), error.message());
    return !error;
}

bool DataFiles::MakeFolder(std::string_view path) {
    const auto full = Resolve(path);
    if (!full) return false;
    std::error_code error;
    fs::create_directories(*full, error);
    if (error) {
        spdlog::error("data files: cannot make the folder {}: {}", full->string(), error.message());
        return false;
    }
    // Resolve tested the folders above, and create_directories accepts an existing link to a
    // folder, so the last part is tested here.
    if (IsLink(*full)) {
        spdlog::error("data files: the folder {} is a symbolic link", full->string());
        return false;
    }
    return fs::is_directory(*full, error);
}

std::vector<std::string> DataFiles::List(std::string_view folder) const {
    std::vector<std::string> names;
    const auto full = Resolve(folder);
    if (!full || IsLink(*full)) return names;
    std::error_code error;
    // An entry whose type cannot be read is skipped; an error in stepping through the folder ends
    // the list with the names found so far. is_regular_file follows links, hence the second test.
    for (fs::directory_iterator it(*full, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && !it->is_symlink(error))
            names.push_back(it->path().filename().string());
    // The system gives the entries in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
