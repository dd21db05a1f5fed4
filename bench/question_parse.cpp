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

// Large blocks come from the system at every start, as in a fresh process, whatever blocks the
// runs before freed: the allocator's threshold for them does not move.
const bool fixedMapThreshold = mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1;

// Heap bytes in use, mapped blocks included.
double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// The floor of a start: the file read and parsed by the JSON reader alone, and every question's
// texts walked, their lengths and first bytes added up. No game code.
size_t BareReadAndWalk(const std::filesystem::path& file) {
    simdjson::padded_string text;
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (simdjson::padded_string::load(file.string()).get(text) || parser.parse(text).get(root)) return 0;
    size_t touched = 0;
    const auto touch = [&touched](std::string_view text) {
        touched += text.size() + (text.empty() ? 0 : static_cast<unsigned char>(text.front()));
    };
    // A text, or the texts of an array or object (the answers), one level down.
    const auto touchAll = [&touch](simdjson::dom::element value) {
        std::string_view text;
        simdjson::dom::array entries;
        if (!value.get_string().get(text)) touch(text);
        if (value.get_array().get(entries)) return;
        for (const simdjson::dom::element entry : entries) {
            simdjson::dom::object members;
            if (!entry.get_string().get(text)) touch(text);
            if (entry.get_object().get(members)) continue;
            for (const auto [name, member] : members)
                if (!member.get_string().get(text)) touch(text);
        }
    };
    for (const char* category :
         {"guessThePicture_JSON", "withoutPicture_JSON", "QA_JSON", "trueFalse_JSON"}) {
        simdjson::dom::object questions;
        if (root[category].get_object().get(questions)) continue;
        for (const auto [key, question] : questions) {
            touch(key);
            simdjson::dom::object fields;
            if (question.get_object().get(fields)) continue;
            for (const auto [name, value] : fields) touchAll(value);
        }
    }
    simdjson::dom::array schedule;
    if (!root["schedule"].get_array().get(schedule))
        for (const simdjson::dom::element entry : schedule) touchAll(entry);
    return touched;
}

// A start after the first, offline: the store opens on a file that holds every question's state,
// the loader keeps the cached question file, which is read and parsed into the bank. Timed against the
// floor (BareReadAndWalk of the same file) in the same iteration; "ratio" is start-up over the
// floor, "memory" what the started game holds over the file's size, "store_open_ms" the part of
// a start that opens the engine and its store.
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
        QuestionsController::ResetStaticState();
    }
    const std::filesystem::path cached = folder / JsonController::CachedFileName("ENGLISH");
    if (BareReadAndWalk(cached) == 0) state.SkipWithError("the cached file cannot be walked");
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> bare{0}, startUp{0}, storeOpen{0};
    double memory = 0;
    for (auto _ : state) {
        const auto bareStart = Clock::now();
        benchmark::DoNotOptimize(BareReadAndWalk(cached));
        const auto start = Clock::now();
        const double heapBefore = HeapInUse();
        {
            engine::Engine engine{engine::EngineConfig{.dataFolder = folder, .randomSeed = 42}};
            storeOpen += Clock::now() - start;
            JsonController::ReplaceUnplayableCache("ENGLISH");  // the loader's pass when offline
            QuestionsController::ParseAllQuestionsFromJson();
            benchmark::DoNotOptimize(QuestionsController::questionsDictionary.size());
            const auto end = Clock::now();
            memory = (HeapInUse() - heapBefore) / static_cast<double>(file.size());
            bare += start - bareStart;
            startUp += end - start;
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            state.PauseTiming();
            QuestionsController::ResetStaticState();
        }
        state.ResumeTiming();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    state.counters["ratio"] = startUp.count() / bare.count();
    state.counters["memory"] = memory;
    state.counters["store_open_ms"] = 1000 * storeOpen.count() / static_cast<double>(state.iterations());
    state.SetLabel(state.range(0) ? "generated file (goal: ratio <= 2.5, memory <= 2.5)"
                                  : "shipped file (goal: ratio <= 3, memory <= 2.5)");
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
