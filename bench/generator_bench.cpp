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

// A main world's profile, each from a fresh place-seeded TRAND.
void BM_MainWorldProfile(benchmark::State& state)
{
    TUPP upp;
    int32_t seed = 0;
    for (auto _ : state) {
        TRAND dice;
        dice.MAGIC(seed++, 2);
        upp.GENERATE(dice, static_cast<int16_t>((seed & 3) + 1));
        benchmark::DoNotOptimize(upp);
    }
}
BENCHMARK(BM_MainWorldProfile);

}  // namespace

BENCHMARK_MAIN();
