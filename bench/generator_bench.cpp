#include "xrgobj.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Rand(benchmark::State& state)
{
    TRAND r;
    for (auto _ : state)
        benchmark::DoNotOptimize(r.RAND());
}
BENCHMARK(BM_Rand);

}  // namespace

BENCHMARK_MAIN();
