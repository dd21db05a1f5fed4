#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <cstdlib>
#include <filesystem>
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
