#pragma once

#include <atomic>
#include <cstdint>

struct sqlite3_vfs;
struct CountedMethods;

// SQLite's own file layer with counters, made the default while it lives: every store opened
// meanwhile goes through it to the real files on disk. Counts the syncs of write-ahead logs, and
// can kill the process at a given write, as a power cut or a kill -9 would stop it.
class SyncCountingVfs {
public:
    SyncCountingVfs();
    ~SyncCountingVfs();
    SyncCountingVfs(const SyncCountingVfs&) = delete;
    SyncCountingVfs& operator=(const SyncCountingVfs&) = delete;

    // Syncs of a write-ahead log since the layer was made.
    static uint64_t walSyncs() { return walSyncs_.load(); }
    // Writes to any file since the layer was made.
    static uint64_t writes() { return writes_.load(); }
    // The process kills itself (SIGKILL) at the start of write number `write`, counted from now;
    // 0 never.
    static void KillAtWrite(uint64_t write);

private:
    friend struct CountedMethods;
    static std::atomic<uint64_t> walSyncs_;
    static std::atomic<uint64_t> writes_;
    static std::atomic<uint64_t> killAt_;
    sqlite3_vfs* real_ = nullptr;
};
