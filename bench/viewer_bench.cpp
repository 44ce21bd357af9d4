// The viewer's map zoomed out on a 1920 x 1080 client area, walked a screen
// to the right at each step on one universe: the held systems given back,
// every visible cell's existence asked and its system generated, and every
// cell painted into a memory device context. A walk shows what grows with
// the records a universe gathers; each step is timed on its own, and the
// resident memory is taken after the first step and after the last.
#include "bench_home.h"
#include "command_ids.h"
#include "draws_time.h"
#include "map_flags.h"
#include "map_painter.h"
#include "universe_map.h"
#include "xrgobj.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

#include <unistd.h>

namespace {

double residentMegabytes()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double median(std::vector<double> v)
{
    std::ranges::sort(v);
    return v[v.size() / 2];
}

template <typename Model>
void BM_MapWalk(benchmark::State& state)
{
    benchHome();
    const auto moves = static_cast<std::size_t>(state.range(0));
    std::vector<double> steps(moves), moving(moves), painting(moves);
    int64_t draws = 0;
    double rssFirst = 0, rss = 0;
    for (auto _ : state) {
        Model universe;
        viewer::UniverseMap map;
        map.setUniverse(&universe);
        const bool flat = universe.DIMENSIONALITY() == 2;
        map.setFlags(static_cast<uint8_t>((flat ? viewer::MAP_HEX : viewer::MAP_RULERS) | viewer::MAP_ZOOMED_OUT |
                                          viewer::MAP_SECTOR_NAMES));
        map.Goto(0, 0, 0);
        map.FitRadius(1920, 1080);
        const viewer::Extent extent = map.fullExtent();
        wxBitmap bitmap(extent.width, extent.height, 24);
        wxMemoryDC dc(bitmap);
        const viewer::Rect whole{0, 0, extent.width, extent.height};
        const int32_t before = TRAND::DICEROLLS();
        for (std::size_t i = 0; i < moves; ++i) {
            const auto start = std::chrono::steady_clock::now();
            map.Command(viewer::CMD_VIEW_RIGHT);
            moving[i] = millisecondsSince(start);
            const auto paintStart = std::chrono::steady_clock::now();
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            viewer::PaintMap(dc, map, whole);
            painting[i] = millisecondsSince(paintStart);
            steps[i] = millisecondsSince(start);
            if (i == 0)
                rssFirst = residentMegabytes();
        }
        draws = int64_t(uint32_t(TRAND::DICEROLLS() - before));
        rss = residentMegabytes();
    }
    state.counters["first_ms"] = steps.front();
    state.counters["median_ms"] = median(steps);
    state.counters["last_ms"] = steps.back();
    state.counters["move_ms"] = median(moving);
    state.counters["paint_ms"] = median(painting);
    state.counters["rss_first_MB"] = rssFirst;
    state.counters["rss_last_MB"] = rss;
    state.counters["draws/step"] = double(draws) / double(moves);
    state.counters["draws_ms/step"] = drawsMilliseconds(draws) / double(moves);
}
BENCHMARK_TEMPLATE(BM_MapWalk, TIMPERIUM)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_MapWalk, TSYSGEN)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString&, const wxString&) {});
    wxApp::SetInstance(new wxApp);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
