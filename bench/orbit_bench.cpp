// Orbit trees of whole sectors, as the system list shows them.
#include "bench_home.h"
#include "draws_time.h"
#include "xrgobj.h"

#include <benchmark/benchmark.h>

namespace {

// Every system of one sector: the system, its orbit tree and every body's
// one-line text, given back.
template <typename Model>
void BM_SectorOrbitTrees(benchmark::State& state)
{
    // The first call makes the settings folder and sleeps for seconds, so it has to come before
    // the clock starts.
    benchHome();
    char line[XRG_BODY_TEXT];
    int64_t systems = 0, bodies = 0;
    int32_t sector = 0;
    const int32_t before = TRAND::DICEROLLS();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Model u;
        // The operators group from the left: the remainder is taken first, then multiplied by the
        // width. Sector 65 therefore starts at 1 * sectorW again.
        const int32_t ox = sector++ % 64 * u.sectorW, oy = 3 * u.sectorH, oz = u.sectorD - 1;
        for (int32_t x = ox; x < ox + u.sectorW; ++x)
            for (int32_t y = oy; y < oy + u.sectorH; ++y)
                for (int32_t z = oz; z < oz + u.sectorD; ++z) {
                    if (!u.SYSEXISTS(x, y, z))
                        continue;
                    TSYSTEM* s = u.GENERATE(x, y, z);
                    TBODYSTAR* root = s->SYSTEMROOT();
                    for (TBODY* b = root; b; b = b->NEXT(root)) {
                        // One buffer serves all the bodies, each text overwriting the last.
                        benchmark::DoNotOptimize(b->SONELINE(line));
                        ++bodies;
                    }
                    ++systems;
                    // The walk reaches its bodies through the system, so the system is given back
                    // only after the walk.
                    u.DELETE(s);
                }
    }
    // The time is taken before reportDraws, which repeats the draws and would add their cost to
    // the workload.
    const double workload = millisecondsSince(start);
    reportDraws(state, TRAND::DICEROLLS() - before, workload);
    state.counters["systems"] = benchmark::Counter(double(systems), benchmark::Counter::kAvgIterations);
    state.counters["bodies/system"] = systems ? double(bodies) / double(systems) : 0.0;
}
BENCHMARK_TEMPLATE(BM_SectorOrbitTrees, TIMPERIUM)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SectorOrbitTrees, TSYSGEN)->Unit(benchmark::kMillisecond);

// The tree of one system alone, without texts.
void BM_OrbitTreeGenerate(benchmark::State& state)
{
    benchHome();
    TIMPERIUM u;
    int32_t x = 0;
    for (auto _ : state) {
        // Places repeat after 32 iterations, with x running from 0 to 31.
        TSYSTEM* s = u.GENERATE(x++ % 32, 5, 0);
        benchmark::DoNotOptimize(s->SYSTEMROOT());
        u.DELETE(s);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OrbitTreeGenerate)->Unit(benchmark::kMicrosecond);

}  // namespace
