#include "draws_time.h"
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

// A world's name in the default language: the drift by its three seeds, then the name.
void BM_DefaultLanguageName(benchmark::State& state)
{
    TLANGUAGE lang;
    int32_t seed = 0;
    for (auto _ : state) {
        lang.SEEDLANG(seed, seed >> 3, seed >> 6);
        benchmark::DoNotOptimize(lang.GETNAME());
        ++seed;
    }
}
BENCHMARK(BM_DefaultLanguageName);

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

// Main worlds of consecutive places, as a sector's cells give them.
void BM_MainWorldGenerate(benchmark::State& state)
{
    TMAINWORLD world;
    int32_t cell = 0;
    const int32_t before = TRAND::DICEROLLS();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        world.GENERATE(static_cast<int16_t>(cell & 3), cell, cell >> 4, cell >> 8);
        benchmark::DoNotOptimize(world.stars[0].spectral);
        ++cell;
    }
    const double workload = millisecondsSince(start);
    state.SetItemsProcessed(state.iterations());
    reportDraws(state, TRAND::DICEROLLS() - before, workload);
}
BENCHMARK(BM_MainWorldGenerate);

void BM_MainWorldGenerateNamed(benchmark::State& state)
{
    TMAINWORLD world;
    int32_t cell = 0;
    for (auto _ : state) {
        world.GENERATE(static_cast<int16_t>(cell & 3), cell, cell >> 4, cell >> 8);
        benchmark::DoNotOptimize(world.SNAME());
        ++cell;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MainWorldGenerateNamed);

}  // namespace

BENCHMARK_MAIN();
