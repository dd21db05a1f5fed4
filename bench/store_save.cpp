#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/store/Store.h"

namespace {

// CPU time of this thread, in seconds: a commit's wait for the disk is not the store's cost.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The floor: one prepared upsert committed on a connection with the store's pragmas.
class BareCommit {
public:
    explicit BareCommit(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)", nullptr, nullptr,
                     nullptr);
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE", -1, &begin_, nullptr);
        sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr);
        sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET "
                           "value = excluded.value",
                           -1, &upsert_, nullptr);
    }
    ~BareCommit() {
        for (sqlite3_stmt* statement : {begin_, commit_, upsert_}) sqlite3_finalize(statement);
        sqlite3_close(db_);
    }
    bool Commit(int32_t value) {
        static const char key[] = "NUM_OF_CORRECTLY_ANSWERED_QUESTIONS";
        bool ok = Step(begin_);
        sqlite3_bind_text(upsert_, 1, key, sizeof key - 1, SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, value);
        ok = Step(upsert_) && ok;
        return Step(commit_) && ok;
    }

private:
    static bool Step(sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        return rc == SQLITE_DONE;
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

std::unique_ptr<engine::Store> FilledStore(const std::filesystem::path& file, int keys) {
    auto store = std::make_unique<engine::Store>(file);
    for (int i = 0; i < keys; ++i) store->SetInt("QUESTION_STATE_" + std::to_string(i), i);
    store->Save();
    return store;
}

// Stores of 100 and of 100,000 saved keys, and the floor; each iteration changes one key in each
// and saves. Counters are CPU-time ratios: "large_vs_small" (goal <= 1.2), "small_vs_bare" and
// "large_vs_bare" (goal <= 1.5).
void BM_SaveAfterOneChange(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "trivia-trail-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    {
        const auto small = FilledStore(folder / "small.sqlite3", 100);
        const auto large = FilledStore(folder / "large.sqlite3", 100'000);
        BareCommit bare(folder / "bare.sqlite3");
        double smallSeconds = 0, largeSeconds = 0, bareSeconds = 0;
        int32_t answers = 0;
        for (auto _ : state) {
            ++answers;
            double start = CpuSeconds();
            small->SetInt("NUM_OF_CORRECTLY_ANSWERED_QUESTIONS", answers);
            if (!small->Save()) state.SkipWithError("cannot save");
            double end = CpuSeconds();
            smallSeconds += end - start;

            start = end;
            large->SetInt("NUM_OF_CORRECTLY_ANSWERED_QUESTIONS", answers);
            if (!large->Save()) state.SkipWithError("cannot save");
            end = CpuSeconds();
            largeSeconds += end - start;

            start = end;
            if (!bare.Commit(answers)) state.SkipWithError("cannot commit");
            bareSeconds += CpuSeconds() - start;
        }
        state.counters["large_vs_small"] = largeSeconds / smallSeconds;
        state.counters["small_vs_bare"] = smallSeconds / bareSeconds;
        state.counters["large_vs_bare"] = largeSeconds / bareSeconds;
        state.counters["large_save_us"] = largeSeconds / static_cast<double>(state.iterations()) * 1e6;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(BM_SaveAfterOneChange)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace
