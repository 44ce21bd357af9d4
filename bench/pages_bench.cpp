// Page export of whole sectors beside the orbit trees they hold.
#include "bench_home.h"
#include "xrgobj.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Every page of one TSYSGEN sector: the sector's, its subsectors' and every
// system's with its body tree; compare BM_SectorOrbitTrees<TSYSGEN>.
void BM_SectorPages(benchmark::State& state)
{
    const std::filesystem::path folder = benchHome() / "pages";
    int32_t sector = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        state.ResumeTiming();
        TSYSGEN u;
        u.EXPORTHYPERTEXTSECTOR(folder.c_str(), 7, sector++ % 64 * u.sectorW, 3 * u.sectorH, u.sectorD - 1);
    }
}
BENCHMARK(BM_SectorPages)->Unit(benchmark::kMillisecond);

}  // namespace
