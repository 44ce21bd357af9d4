// The library's world-map geometry: the net's regions and the grid's plates.
#include "bench_home.h"
#include "xrgobj.h"

#include <benchmark/benchmark.h>

namespace {

// A surface of twelve regions and a grid of nine plates from one stream of dice.
void BM_WorldMapGeometry(benchmark::State& state)
{
    benchHome();
    TBODYWORLD world(nullptr);
    world.plates = 9;
    TRAND dice;
    dice.SRAND(1);
    for (auto _ : state) {
        TSURFACE surface;
        surface.INIT(dice, 12);
        TWORLDMAP map(&world);
        map.GENERATE(dice);
        benchmark::DoNotOptimize(surface.globe.values);
        benchmark::DoNotOptimize(map.grid.cells);
    }
}
BENCHMARK(BM_WorldMapGeometry)->Unit(benchmark::kMillisecond);

}  // namespace
