#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "app/AutoPlayer.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/ProcessState.h"
#include "platform/store/Store.h"
#include "support/EveryOutcomeBot.h"
#include "support/PlayedGame.h"
#include "support/SyncCountingVfs.h"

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

void Exec(sqlite3* db, const std::string& sql) {
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

enum class Layout { KeysInPrefs, QuestionsTable };

// The store a player of the 20,000-question file leaves: four values a question (state, seen,
// picture state, version) and the plain keys of progress, written as the game's layout has them.
// Marked as left cleanly when asked (the mark a pause writes).
void MakePlayerStore(const std::filesystem::path& file, Layout layout, bool leftCleanly) {
    constexpr int questions = 20'000;
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    Exec(db, "PRAGMA journal_mode=WAL");
    Exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    Exec(db, "BEGIN");
    for (int i = 0; i < 900; ++i)
        Exec(db, "INSERT INTO prefs VALUES('SETTING_" + std::to_string(i) + "', " + std::to_string(i) + ")");
    if (layout == Layout::QuestionsTable) {
        Exec(db,
             "CREATE TABLE questions(id TEXT PRIMARY KEY, state, seen, remaining_time, image_state, version, "
             "image_refused, image_check)");
        for (int i = 0; i < questions; ++i)
            Exec(db, "INSERT INTO questions(id, state, seen, image_state, version) VALUES('QA_JSON_ID_" +
                         std::to_string(i) + "', 1, 1, 0, 1)");
    } else {
        for (int i = 0; i < questions; ++i)
            for (const char* ending :
                 {"_questionState", "_questionAllreadySeen", "_questionImageState", "_questionVersion"})
                Exec(db, "INSERT INTO prefs VALUES('QA_JSON_ID_" + std::to_string(i) + ending + "', 1)");
    }
    Exec(db, "COMMIT");
    if (leftCleanly) Exec(db, "PRAGMA user_version = 1");
    sqlite3_close(db);
}

// The CPU time of opening a player's store with 20,000 question states: arg 0 keeps the keys in
// prefs (the former layout; the open moves them), 1 the questions table after an unclean end (the
// open checks every page), 2 the questions table after a clean end (checked later, on a thread).
void BM_OpenPlayerStore(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "trivia-trail-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    const std::filesystem::path kept = folder / "kept.sqlite3";
    const std::filesystem::path file = folder / "store.sqlite3";
    const auto layout = state.range(0) == 0 ? Layout::KeysInPrefs : Layout::QuestionsTable;
    MakePlayerStore(kept, layout, state.range(0) == 2);
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* ending : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + ending);
        std::filesystem::copy_file(kept, file);
        state.ResumeTiming();
        const double start = CpuSeconds();
        engine::Store store(file);
        benchmark::DoNotOptimize(store.GetInt("SETTING_1"));
        seconds += CpuSeconds() - start;
    }
    state.counters["open_ms_cpu"] = seconds / static_cast<double>(state.iterations()) * 1e3;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(BM_OpenPlayerStore)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(20);

// WAL syncs of the real store on disk while the bot plays 40 questions of the shipped file with
// hints, wrong picks, skips, time-outs and the rewards of answers in a row: "syncs_per_question"
// (goal <= 2 at most, 1 without a reward) and the most one question cost.
void BM_SyncsPerAnsweredQuestion(benchmark::State& state) {
    const SyncCountingVfs counting;
    constexpr int questions = 40;
    double syncs = 0, most = 0;
    for (auto _ : state) {
        engine::ProcessState::ResetAll();
        PlayedGame played;
        played.game.engine().store().SetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, 100);
        played.Start();
        played.ReachMainMenu();
        AutoPlayer player(played.game.engine(), EveryOutcomeBot(questions));
        int finished = 0;
        uint64_t atFirst = 0, atLast = 0;
        for (double t = 0; t < 60.0 * 40 && player.Act(); t += GameHarness::frameSeconds) {
            played.game.Frame();
            if (player.questionsPlayed() == finished) continue;
            finished = player.questionsPlayed();
            const uint64_t now = SyncCountingVfs::walSyncs();
            // From the first outcome on: the start and the way to the first question are apart.
            if (finished == 1) atFirst = now;
            if (finished > 1) most = std::max(most, static_cast<double>(now - atLast));
            atLast = now;
        }
        if (finished != questions) state.SkipWithError("the bot did not play every question");
        syncs += static_cast<double>(atLast - atFirst) / (questions - 1);
    }
    state.counters["syncs_per_question"] = syncs / static_cast<double>(state.iterations());
    state.counters["most_for_one"] = most;
}

BENCHMARK(BM_SyncsPerAnsweredQuestion)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
