#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "generate_questions.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/store/Store.h"
#include "questions/JsonController.h"
#include "questions/QuestionsController.h"

namespace {

// The parse of the same bytes by the JSON reader alone.
void BM_BareJsonParse(benchmark::State& state) {
    const std::string file = GenerateQuestionFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        if (parser.parse(file).get(root)) state.SkipWithError("the generated file is not JSON");
        benchmark::DoNotOptimize(root);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}

// The game's parse of a cached file whose questions already have stored states, as at every
// start after the first: the bank is rebuilt and the save at its end finds nothing changed.
void BM_ParseAllQuestionsFromJson(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "trivia-trail-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    const std::string file = GenerateQuestionFile(static_cast<int>(state.range(0)));
    {
        engine::Engine engine{engine::EngineConfig{.dataFolder = folder, .randomSeed = 42}};
        JsonController::StoreJsonInMemory("ENGLISH", file);
        QuestionsController::ParseAllQuestionsFromJson();
        if (QuestionsController::TotalNumOfQuestions != state.range(0))
            state.SkipWithError("the generated file did not parse");
        for (auto _ : state) {
            QuestionsController::ParseAllQuestionsFromJson();
            benchmark::DoNotOptimize(QuestionsController::questionsDictionary.size());
        }
        QuestionsController::questionsDictionary.clear();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}

// The shipped English file for range 0, else a generated file of range(0) questions.
std::string QuestionFile(int64_t questions) {
    if (questions > 0) return GenerateQuestionFile(static_cast<int>(questions));
    std::ifstream in(std::filesystem::path(TT_ASSETS_DIR) / "Json_files" / "ENGLISH_questions.json",
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Heap bytes in use, mapped blocks included.
double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// A start after the first: the store opens on a file that caches the question file and holds
// every question's state, the cached file is read and parsed into the bank. Timed against the
// bare parse of the same bytes in the same iteration; "ratio" is start-up over bare parse, and
// "memory" what the started game holds over the file's size.
void BM_StartUp(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "trivia-trail-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    const std::string file = QuestionFile(state.range(0));
    {
        engine::Engine engine{engine::EngineConfig{.dataFolder = folder, .randomSeed = 42}};
        JsonController::StoreJsonInMemory("ENGLISH", file);
        QuestionsController::ParseAllQuestionsFromJson();
        if (QuestionsController::TotalNumOfQuestions == 0) state.SkipWithError("the file did not parse");
        QuestionsController::questionsDictionary.clear();
    }
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> bare{0}, startUp{0};
    double memory = 0;
    for (auto _ : state) {
        const auto bareStart = Clock::now();
        {
            simdjson::dom::parser parser;
            simdjson::dom::element root;
            if (parser.parse(file).get(root)) state.SkipWithError("the file is not JSON");
            benchmark::DoNotOptimize(root);
        }
        const auto start = Clock::now();
        const double heapBefore = HeapInUse();
        {
            engine::Engine engine{engine::EngineConfig{.dataFolder = folder, .randomSeed = 42}};
            QuestionsController::ParseAllQuestionsFromJson();
            benchmark::DoNotOptimize(QuestionsController::questionsDictionary.size());
            const auto end = Clock::now();
            memory = (HeapInUse() - heapBefore) / static_cast<double>(file.size());
            bare += start - bareStart;
            startUp += end - start;
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            state.PauseTiming();
            QuestionsController::questionsDictionary.clear();
            QuestionsController::questionSchedule.clear();
        }
        state.ResumeTiming();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    state.counters["ratio"] = startUp.count() / bare.count();
    state.counters["memory"] = memory;
    state.SetLabel(state.range(0) ? "generated file (goal: ratio <= 2.5, memory <= 3)"
                                  : "shipped file (goal: ratio <= 2.5, memory <= 3)");
}

BENCHMARK(BM_StartUp)->Arg(0)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareJsonParse)
    ->RangeMultiplier(4)
    ->Range(1250, 20000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAllQuestionsFromJson)
    ->RangeMultiplier(4)
    ->Range(1250, 20000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
