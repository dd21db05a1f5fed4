// Wrapping a long text into lines with the real fonts' widths, at 16, 64 and 256 KB: the time must
// grow with the length alone (the reported complexity is O(N)), in Latin, Thai and Arabic.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "platform/render/FontChain.h"
#include "platform/render/TextLayout.h"

namespace {

constexpr int lineWidth = 900;  // pixels: a question's box on a phone
constexpr int pixelSize = 48;

std::string Repeated(std::string_view word, size_t bytes) {
    std::string text;
    text.reserve(bytes + word.size());
    while (text.size() < bytes) text += word;
    return text;
}

void Wrap(benchmark::State& state, std::string_view word, const char* locale) {
    engine::FontChain fonts;
    engine::TextLayout layout(locale);
    const std::string text = Repeated(word, static_cast<size_t>(state.range(0)));
    const engine::TextLayout::Measure measure = [&fonts](std::string_view piece) {
        return fonts.Width(piece, false, pixelSize);
    };
    size_t lines = 0;
    for (auto _ : state) {
        lines = layout.Wrap(text, lineWidth, measure).size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetComplexityN(state.range(0));
}

void Latin(benchmark::State& state) {
    Wrap(state, "Wor ", "");
}
void Thai(benchmark::State& state) {
    Wrap(state, "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e04\u0e23\u0e31\u0e1a",
         "th");  // no spaces between words
}
void Arabic(benchmark::State& state) {
    Wrap(state, "\ufee3\ufeae\ufea3\ufe92\ufe8e ", "ar");  // shaped, in visual order
}

}  // namespace

BENCHMARK(Latin)
    ->Arg(16 << 10)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(Thai)
    ->Arg(16 << 10)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(Arabic)
    ->Arg(16 << 10)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
