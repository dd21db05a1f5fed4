#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/store/Store.h"

namespace {

// A store of range(0) saved keys; each iteration changes one of them and saves.
void BM_SaveAfterOneChange(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "trivia-trail-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    {
        engine::Store store(folder / "store.sqlite3");
        const auto keys = static_cast<int>(state.range(0));
        for (int i = 0; i < keys; ++i) store.SetInt("QUESTION_STATE_" + std::to_string(i), i);
        if (!store.Save()) state.SkipWithError("cannot fill the store");

        int32_t answers = 0;
        for (auto _ : state) {
            store.SetInt("NUM_OF_CORRECTLY_ANSWERED_QUESTIONS", ++answers);
            benchmark::DoNotOptimize(store.Save());
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(BM_SaveAfterOneChange)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
