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
