// Sector text export and import in both universe models, and routes through a
// populated region.
#include "bench_home.h"
#include "xrgobj.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

void clearSectors()
{
    std::filesystem::remove_all(benchHome() / "Sectors");
    std::filesystem::create_directories(benchHome() / "Sectors");
}

// Sector indexes of a well-filled sector of each model.
void sectorOf(const TIMPERIUM&, int32_t& sx, int32_t& sy, int32_t& sz) { sx = sy = sz = 0; }
void sectorOf(const TSYSGEN&, int32_t& sx, int32_t& sy, int32_t& sz) { sx = sy = sz = 1000; }

template <typename Model>
void BM_ExportSector(benchmark::State& state)
{
    benchHome();
    clearSectors();
    Model u;
    int32_t sx, sy, sz;
    sectorOf(u, sx, sy, sz);
    const std::string file = (benchHome() / "export.txt").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(u.EXPORT(file.c_str(), sx, sy, sz));
}
BENCHMARK(BM_ExportSector<TIMPERIUM>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportSector<TSYSGEN>)->Unit(benchmark::kMillisecond);

template <typename Model>
void BM_ImportSector(benchmark::State& state)
{
    benchHome();
    clearSectors();
    Model u;
    int32_t sx, sy, sz;
    sectorOf(u, sx, sy, sz);
    const std::string file = (benchHome() / "import.txt").string();
    u.EXPORT(file.c_str(), sx, sy, sz);
    for (auto _ : state)
        benchmark::DoNotOptimize(u.IMPORT(file.c_str(), sx, sy, sz, "Bench"));
}
BENCHMARK(BM_ImportSector<TIMPERIUM>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportSector<TSYSGEN>)->Unit(benchmark::kMillisecond);

// A route of about range(0) parsecs along x at jump range(1), from the home
// system of the three-dimensional model, where systems are dense, to the
// first system at or beyond that distance.
void BM_Route(benchmark::State& state)
{
    benchHome();
    clearSectors();
    TSYSGEN u;
    int32_t x, y, z;
    u.HOMESYSTEM(x, y, z);
    auto distance = static_cast<int32_t>(state.range(0));
    while (!u.SYSEXISTS(x + distance, y, z))
        ++distance;
    const auto jump = static_cast<int16_t>(state.range(1));
    std::vector<int32_t> path(3 * 1000);
    int16_t held = 0;
    for (auto _ : state)
        held = u.FINDPATH(x, y, z, x + distance, y, z, path.data(), static_cast<int16_t>(path.size()), jump, 0);
    state.counters["jumps"] = held / 3 - 1;
}
BENCHMARK(BM_Route)->ArgsProduct({{20, 50, 100}, {1, 2, 4}})->Unit(benchmark::kMillisecond);

}  // namespace
