#pragma once

#include "core/trand.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

// The time of `draws` bare draws, in milliseconds: what a workload's draws
// alone cost, to set beside the workload's own time from the same run.
inline double drawsMilliseconds(int64_t draws)
{
    TRAND dice;
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < draws; ++i)
        benchmark::DoNotOptimize(dice.RAND());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The draws of one iteration, their own time in milliseconds, and the
// workload's time (all its iterations, `workload` milliseconds) over theirs.
inline void reportDraws(benchmark::State& state, int64_t draws, double workload)
{
    const double iterations = double(state.iterations());
    const double own = drawsMilliseconds(draws);
    state.counters["draws"] = double(draws) / iterations;
    state.counters["draws_ms"] = own / iterations;
    state.counters["x_draws"] = own > 0 ? workload / own : 0.0;
}

// Milliseconds since the start.
inline double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
