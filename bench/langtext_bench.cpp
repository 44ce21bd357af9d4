// The language text tool's model on a text of 10,000 elements: generating a
// paragraph, rendering the text in each form, and carrying one typed
// character into it.
#include "langtext_fixture.h"

#include <coded_text.h>
#include <lang_def.h>
#include <lang_random.h>

#include <benchmark/benchmark.h>

namespace {

using namespace langtext;

void BM_GenerateParagraph(benchmark::State& state)
{
    CLangDef lang;
    uint16_t seed = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        SeedRandom(seed++);
        const std::string paragraph = lang.Paragraph();
        bytes += paragraph.size();
        benchmark::DoNotOptimize(paragraph.data());
    }
    state.counters["bytes"] = benchmark::Counter(double(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GenerateParagraph)->Unit(benchmark::kMicrosecond);

void BM_Render(benchmark::State& state)
{
    CLangDef lang;
    CCodedText text(&lang);
    bench::loadLongText(text);
    const auto mode = static_cast<Mode>(state.range(0));
    PositionMap map;
    std::size_t chars = 0;
    for (auto _ : state) {
        const std::string rendered = text.Render(mode, &map);
        chars = rendered.size();
        benchmark::DoNotOptimize(rendered.data());
    }
    state.counters["elements"] = double(bench::elementCount(text));
    state.counters["chars"] = double(chars);
}
BENCHMARK(BM_Render)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A letter typed in the middle, then taken out again by backspace: two edits.
void BM_TypeAndBackspace(benchmark::State& state)
{
    CLangDef lang;
    CCodedText text(&lang);
    bench::loadLongText(text);
    const auto mode = static_cast<Mode>(state.range(0));
    Rendering shown = text.Rendered(mode);
    const std::size_t at = shown.text.size() / 2;
    for (auto _ : state) {
        std::string edited = shown.text;
        edited.insert(at, 1, 'x');
        text.ApplyEdit({at + 1, at + 1}, edited, shown);
        edited.erase(at, 1);
        text.ApplyEdit({at, at}, edited, shown);
    }
}
BENCHMARK(BM_TypeAndBackspace)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
