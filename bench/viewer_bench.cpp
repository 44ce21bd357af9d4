// One step of the viewer's map zoomed out on a 1920 x 1080 client area: the
// held systems given back, every visible cell's existence asked and its system
// generated, and every cell painted into a memory device context.
#include "bench_home.h"
#include "command_ids.h"
#include "map_flags.h"
#include "map_painter.h"
#include "universe_map.h"
#include "xrgobj.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

namespace {

// What each step does: 0 the whole step, 1 the move alone, 2 the painting alone.
enum Part { WHOLE_STEP, MOVE_ONLY, PAINT_ONLY };

template <typename Model>
void BM_MapMoveStep(benchmark::State& state)
{
    benchHome();
    const auto part = static_cast<Part>(state.range(0));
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
    for (auto _ : state) {
        if (part != PAINT_ONLY)
            map.Command(viewer::CMD_VIEW_RIGHT);
        if (part != MOVE_ONLY) {
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            viewer::PaintMap(dc, map, whole);
        }
    }
    int systems = 0;
    for (int i = -map.radiusX(); i <= map.radiusX(); ++i)
        for (int j = -map.radiusY(); j <= map.radiusY(); ++j)
            systems += map.CellSystem(i, j) != nullptr;
    state.counters["cells"] = double((2 * map.radiusX() + 1) * (2 * map.radiusY() + 1));
    state.counters["systems"] = double(systems);
}
BENCHMARK_TEMPLATE(BM_MapMoveStep, TIMPERIUM)
    ->Arg(WHOLE_STEP)
    ->Arg(MOVE_ONLY)
    ->Arg(PAINT_ONLY)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_MapMoveStep, TSYSGEN)
    ->Arg(WHOLE_STEP)
    ->Arg(MOVE_ONLY)
    ->Arg(PAINT_ONLY)
    ->Unit(benchmark::kMillisecond);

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
