// Whole sectors of both universe models, systems alone, and sector record
// files written and read back.
#include "bench_home.h"
#include "draws_time.h"
#include "xrgobj.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

void clearSectors()
{
    fs::remove_all(benchHome() / "Sectors");
    fs::create_directories(benchHome() / "Sectors");
}

// Every cell of one sector, as the map draws it zoomed in: existence, the
// system, its name and its one-line text, given back.
template <typename Model>
void BM_WholeNamedSector(benchmark::State& state)
{
    benchHome();
    char line[TSYSTEM::ONELINE_SIZE];
    int32_t sector = 0;
    const int32_t before = TRAND::DICEROLLS();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Model u;
        const int32_t ox = sector++ % 64 * u.sectorW, oy = 3 * u.sectorH, oz = u.sectorD - 1;
        for (int32_t x = ox; x < ox + u.sectorW; ++x)
            for (int32_t y = oy; y < oy + u.sectorH; ++y)
                for (int32_t z = oz; z < oz + u.sectorD; ++z) {
                    benchmark::DoNotOptimize(u.SYSEXISTS(x, y, z));
                    TSYSTEM* s = u.GENERATE(x, y, z);
                    benchmark::DoNotOptimize(s->mainWorld.SNAME());
                    benchmark::DoNotOptimize(s->SONELINE(line));
                    u.DELETE(s);
                }
    }
    const double workload = millisecondsSince(start);
    const Model shape;
    state.counters["cells"] = double(shape.sectorW * shape.sectorH * shape.sectorD);
    reportDraws(state, TRAND::DICEROLLS() - before, workload);
}
BENCHMARK_TEMPLATE(BM_WholeNamedSector, TIMPERIUM)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_WholeNamedSector, TSYSGEN)->Unit(benchmark::kMillisecond);

// The universe's GENERATE and DELETE of one system, no name: main world,
// allegiance (with the sector's default name), sector record lookup.
template <typename Model>
void BM_SystemGenerate(benchmark::State& state)
{
    benchHome();
    Model u;
    int32_t x = 0;
    const int32_t before = TRAND::DICEROLLS();
    for (auto _ : state) {
        TSYSTEM* s = u.GENERATE(x++ % u.sectorW, 5, 0);
        benchmark::DoNotOptimize(s);
        u.DELETE(s);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["draws"] = double(TRAND::DICEROLLS() - before) / double(state.iterations());
}
BENCHMARK_TEMPLATE(BM_SystemGenerate, TIMPERIUM);
BENCHMARK_TEMPLATE(BM_SystemGenerate, TSYSGEN);

// As many draws as a system takes (the figure the benchmark above reports).
void BM_DrawsOfASystem(benchmark::State& state)
{
    TRAND r;
    for (auto _ : state)
        for (int64_t i = 0; i < state.range(0); ++i)
            benchmark::DoNotOptimize(r.RAND());
}
BENCHMARK(BM_DrawsOfASystem)->Arg(40)->Arg(1000);

// A sector file with every cell stored, written and then read back.
void BM_SectorFileWrite(benchmark::State& state)
{
    benchHome();
    for (auto _ : state) {
        state.PauseTiming();
        clearSectors();
        state.ResumeTiming();
        TIMPERIUM u;
        for (int32_t x = 0; x < u.sectorW; ++x)
            for (int32_t y = 0; y < u.sectorH; ++y) {
                TSYSTEM* s = u.GENERATE(x, y, 0);
                s->mainWorld.SNAME();
                if (u.SAVETODISK(s) != 0)
                    state.SkipWithError("save failed");
                u.DELETE(s);
            }
    }
}
BENCHMARK(BM_SectorFileWrite)->Unit(benchmark::kMillisecond);

void BM_SectorFileRead(benchmark::State& state)
{
    benchHome();
    clearSectors();
    {
        TIMPERIUM writer;
        for (int32_t x = 0; x < writer.sectorW; ++x)
            for (int32_t y = 0; y < writer.sectorH; ++y) {
                TSYSTEM* s = writer.GENERATE(x, y, 0);
                s->mainWorld.SNAME();
                writer.SAVETODISK(s);
                writer.DELETE(s);
            }
    }
    for (auto _ : state) {
        TIMPERIUM u;
        for (int32_t x = 0; x < u.sectorW; ++x)
            for (int32_t y = 0; y < u.sectorH; ++y) {
                TSYSTEM* s = u.GENERATE(x, y, 0);
                benchmark::DoNotOptimize(s->mainWorld.SNAME());
                u.DELETE(s);
            }
    }
}
BENCHMARK(BM_SectorFileRead)->Unit(benchmark::kMillisecond);

}  // namespace
