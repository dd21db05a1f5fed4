/*
 * Puts a copy of SQLite's default VFS in front of the real one, so that file writes and WAL syncs
 * are counted on their way to disk. Open wraps each real file in a CountedFile, and countedMethods
 * sends SQLite's calls through the forwards to it. Write can also kill the process at a chosen
 * write, for tests of what survives a crash. The state is static and shared by all connections. A
 * database must be opened while an instance exists to be counted by default.
 */
#include "support/SyncCountingVfs.h"

#include <sqlite3.h>

#include <csignal>
#include <cstring>
#include <memory>

// Neither the constructor nor the destructor resets these, so the counts run on from one instance
// to the next.
std::atomic<uint64_t> SyncCountingVfs::walSyncs_ = 0;
std::atomic<uint64_t> SyncCountingVfs::writes_ = 0;
std::atomic<uint64_t> SyncCountingVfs::killAt_ = 0;

namespace {

sqlite3_vfs* realVfs = nullptr;
// Static because SQLite keeps the pointer for as long as the VFS is registered.
sqlite3_vfs countingVfs;

// Our file: the real one's object follows it in the same allocation.
struct CountedFile {
    // Must stay the first member: SQLite passes a pointer to it, which the methods cast back to
    // CountedFile.
    sqlite3_file base;
    sqlite3_file* real;
    bool wal;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<CountedFile*>(file)->real;
}

}  // namespace

// The file methods forward to the real file's, counting on the way.
struct CountedMethods {
    static int Close(sqlite3_file* f) {
        const int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
        return rc;
    }
    static int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 at) {
        return Real(f)->pMethods->xRead(Real(f), out, amount, at);
    }
    static int Write(sqlite3_file* f, const void* in, int amount, sqlite3_int64 at);
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        return Real(f)->pMethods->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags);
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) {
        return Real(f)->pMethods->xFileSize(Real(f), size);
    }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) {
        return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    }
    static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) {
        return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
    }
    static int Fetch(sqlite3_file* f, sqlite3_int64 at, int amount, void** out) {
        return Real(f)->pMethods->xFetch(Real(f), at, amount, out);
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* page) {
        return Real(f)->pMethods->xUnfetch(Real(f), at, page);
    }
};

namespace {

// The entries are positional, in the order of sqlite3_io_methods. Version 3 tells SQLite that the
// shared-memory methods and the Fetch pair are present, so the real file's table must offer them
// too.
const sqlite3_io_methods countedMethods = {
    3,
    CountedMethods::Close,
    CountedMethods::Read,
    CountedMethods::Write,
    CountedMethods::Truncate,
    CountedMethods::Sync,
    CountedMethods::FileSize,
    CountedMethods::Lock,
    CountedMethods::Unlock,
    CountedMethods::CheckReservedLock,
    CountedMethods::FileControl,
    CountedMethods::SectorSize,
    CountedMethods::DeviceCharacteristics,
    CountedMethods::ShmMap,
    CountedMethods::ShmLock,
    CountedMethods::ShmBarrier,
    CountedMethods::ShmUnmap,
    CountedMethods::Fetch,
    CountedMethods::Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* counted = reinterpret_cast<CountedFile*>(file);
    // The real file starts right behind the wrapper, in the extra room that szOsFile asks for.
    counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
    counted->wal = (flags & SQLITE_OPEN_WAL) != 0;
    counted->base.pMethods = nullptr;
    const int rc = realVfs->xOpen(realVfs, name, counted->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. The wrapper
    // therefore gets its methods exactly when the real file got its own.
    if (counted->real->pMethods) counted->base.pMethods = &countedMethods;
    return rc;
}

}  // namespace

int CountedMethods::Write(sqlite3_file* f, const void* in, int amount, sqlite3_int64 at) {
    // fetch_add returns the count before this write, so adding 1 gives the write its own number,
    // from 1. Writes to all files share the numbering.
    const uint64_t write = SyncCountingVfs::writes_.fetch_add(1) + 1;
    const uint64_t killAt = SyncCountingVfs::killAt_.load();
    // SIGKILL cannot be caught, so no cleanup runs and this write never reaches the real file.
    // Comparing with >= also stops a write on another thread that has already passed the mark.
    if (killAt != 0 && write >= killAt) raise(SIGKILL);
    return Real(f)->pMethods->xWrite(Real(f), in, amount, at);
}

int CountedMethods::Sync(sqlite3_file* f, int flags) {
    // Syncs of other files, such as the main database, are forwarded without being counted.
    if (reinterpret_cast<CountedFile*>(f)->wal) ++SyncCountingVfs::walSyncs_;
    return Real(f)->pMethods->xSync(Real(f), flags);
}

SyncCountingVfs::SyncCountingVfs() {
    // The default must be looked up before ours replaces it. Only one instance may exist at a
    // time, since a second would find the counting VFS here and forward to itself.
    realVfs = real_ = sqlite3_vfs_find(nullptr);
    // The copy keeps the real VFS's other functions and its private data; only the name, the file
    // size and xOpen change.
    countingVfs = *real_;
    countingVfs.zName = "sync-counting";
    countingVfs.szOsFile = static_cast<int>(sizeof(CountedFile)) + real_->szOsFile;
    countingVfs.xOpen = Open;
    sqlite3_vfs_register(&countingVfs, 1);
}

// Registering the real VFS again with 1 makes it the default for connections opened later.
SyncCountingVfs::~SyncCountingVfs() {
    sqlite3_vfs_unregister(&countingVfs);
    sqlite3_vfs_register(real_, 1);
}

void SyncCountingVfs::KillAtWrite(uint64_t write) {
    // Counted from now: with 10 writes done, KillAtWrite(3) sets the mark to 13, so writes 11 and
    // 12 go through and the 13th kills. Zero disarms it.
    killAt_ = write == 0 ? 0 : writes_.load() + write;
}
