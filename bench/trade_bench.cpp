// A week of cargo at a system, and the freight and passengers between two
// systems, with the shipped goods lists.
#include "bench_home.h"
#include "xrgobj.h"

#include <benchmark/benchmark.h>

namespace {

// Takes ownership of a null-terminated array: each lot up to the null entry is deleted, then the
// array itself. A null list is fine, since the loop stops at once and delete[] on null does
// nothing.
void freeList(TCARGO** list)
{
    for (TCARGO** p = list; p && *p; ++p)
        delete *p;
    delete[] list;
}

// Two busy systems of the two-dimensional model.
struct Route {
    // Declared before the systems because their initialisers call GENERATE on it, and members are
    // built in declaration order.
    TIMPERIUM universe;
    TSYSTEM* here;
    TSYSTEM* there;

    Route() : here(universe.GENERATE(3, 4, 0)), there(universe.GENERATE(9, 12, 0))
    {
        here->mainWorld.upp.pop.ASSIGN(int16_t{9});
        there->mainWorld.upp.pop.ASSIGN(int16_t{8});
        here->mainWorld.upp.SETTRADE();
        there->mainWorld.upp.SETTRADE();
        universe.today = 1000;
    }
    ~Route()
    {
        // Both systems go back while the universe still exists; members are destroyed after this
        // body.
        universe.DELETE(here);
        universe.DELETE(there);
    }
};

void BM_CargoWeek(benchmark::State& state)
{
    benchHome();
    Route route;
    int64_t lots = 0;
    for (auto _ : state) {
        TCARGO** list = nullptr;
        lots += route.here->GENERATECARGOWEEK(list);
        freeList(list);
        // The day moves on, so each iteration asks about a new one, from 1000 upward.
        ++route.universe.today;
    }
    // kAvgIterations divides the total by the iteration count: 300 lots over 100 iterations show
    // as 3.
    state.counters["lots"] = benchmark::Counter(static_cast<double>(lots), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CargoWeek);

void BM_FreightToday(benchmark::State& state)
{
    benchHome();
    Route route;
    int64_t lots = 0;
    for (auto _ : state) {
        TCARGO** list = nullptr;
        lots += route.here->GENERATEFREIGHTTODAY(list, route.there);
        freeList(list);
        ++route.universe.today;
    }
    state.counters["lots"] = benchmark::Counter(static_cast<double>(lots), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FreightToday);

void BM_FreightWeek(benchmark::State& state)
{
    benchHome();
    Route route;
    for (auto _ : state) {
        TCARGO** list = nullptr;
        benchmark::DoNotOptimize(route.here->GENERATEFREIGHTWEEK(list, route.there));
        freeList(list);
        // A week is asked for at a time, so the date moves by seven and successive weeks do not
        // overlap.
        route.universe.today += 7;
    }
}
BENCHMARK(BM_FreightWeek);

void BM_PassengersToday(benchmark::State& state)
{
    benchHome();
    Route route;
    for (auto _ : state) {
        int16_t high, middle, low;
        route.here->GENERATEPASSENGERSTODAY(route.there, high, middle, low);
        // Summing the three results makes all of them count as used.
        benchmark::DoNotOptimize(high + middle + low);
        ++route.universe.today;
    }
}
BENCHMARK(BM_PassengersToday);

}  // namespace
