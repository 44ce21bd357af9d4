// The merchant ship's day and jump on the three-dimensional model: Next day
// with its offers made again, beside the offers' own draws, and a jump back
// and forth with a lot to deliver early each time.
#include "bench_home.h"

#include <message_sink.h>
#include <ship_document.h>

#include <benchmark/benchmark.h>

namespace {

struct PayingHost : merchant::DocumentHost {
    void NotifyViews(const std::string&) override {}
    void UpdateAllViews() override {}
    void SetModified() override {}
    merchant::UndeliveredAnswer AskUndelivered(const std::string&, const std::string&) override
    {
        return merchant::UndeliveredAnswer::Pay;
    }
};

// A new ship at home with a destination next door, so both offers are made.
struct Voyage {
    PayingHost host;
    merchant::ShipDocument ship{host};
    merchant::Place home, away;

    Voyage()
    {
        benchHome();
        platform::setMessageSink(
            [](std::string_view, platform::MessageButtons) { return platform::MessageAnswer::Ok; });
        ship.NewDocument();
        home = ship.current;
        away = home;
        do
            ++away.x;
        while (!ship.universe().SYSEXISTS(away.x, away.y, away.z));
        ship.SetDestination(away);
        ship.figures.cash = 2'000'000'000;
        ship.figures.holdSize = 1'000'000;
    }
};

void BM_NextDay(benchmark::State& state)
{
    Voyage v;
    int64_t lots = 0;
    for (auto _ : state) {
        v.ship.NextDay();
        lots += int64_t(v.ship.cargoOnDock().lots().size() + v.ship.freightOnDock().lots().size());
    }
    state.counters["lots"] = benchmark::Counter(double(lots), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NextDay)->Unit(benchmark::kMicrosecond);

// The library's draws of one Next day: today's cargo and freight, day after day.
void BM_NextDayOffersOnly(benchmark::State& state)
{
    Voyage v;
    int64_t lots = 0;
    for (auto _ : state) {
        ++v.ship.universe().today;
        merchant::Offer cargo, freight;
        TCARGO** list = nullptr;
        lots += v.ship.currentSystem().GENERATECARGOTODAY(list);
        cargo.take(list);
        list = nullptr;
        lots += v.ship.currentSystem().GENERATEFREIGHTTODAY(list, &v.ship.destinationSystem());
        freight.take(list);
    }
    state.counters["lots"] = benchmark::Counter(double(lots), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NextDayOffersOnly)->Unit(benchmark::kMicrosecond);

// Set the destination, buy a lot, jump (paying its early delivery): the
// user's road between two systems, over and over.
void BM_Jump(benchmark::State& state)
{
    Voyage v;
    bool out = true;
    for (auto _ : state) {
        if (!v.ship.cargoOnDock().lots().empty())
            v.ship.Buy(*v.ship.cargoOnDock().lots().front());
        v.ship.figures.fuel = v.ship.figures.maxFuel;
        v.ship.Jump();
        out = !out;
        v.ship.SetDestination(out ? v.away : v.home);
    }
    state.counters["days"] =
        benchmark::Counter(double(v.ship.figures.date - 10000), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Jump)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
