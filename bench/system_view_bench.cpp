// The Expanded System dialog's two views on the system with the most bodies
// in sector 0 of the two-dimensional universe: the orbit diagram panned by one
// drag step and repainted, and the body list filled, expanded and drawn. Each
// beside its model's share from the same run.
#include "bench_home.h"
#include "body_list_box.h"
#include "dialog_units.h"
#include "orbit_diagram_wnd.h"
#include "xrgobj.h"

#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

namespace {

enum Part { WHOLE, MODEL_ONLY };

int bodies(TSYSTEM& system)
{
    int n = 0;
    for (TBODY* b = system.SYSTEMROOT(); b; b = b->NEXT(system.root))
        ++n;
    return n;
}

// The system of sector 0 with the most bodies; the caller gives it back.
TSYSTEM* largestSystem(TUNIVERSE& universe)
{
    TSYSTEM* best = nullptr;
    for (int32_t x = 0; x < universe.sectorW; ++x)
        for (int32_t y = 0; y < universe.sectorH; ++y) {
            if (!universe.SYSEXISTS(x, y, 0))
                continue;
            TSYSTEM* s = universe.GENERATE(x, y, 0);
            if (!best || bodies(*s) > bodies(*best)) {
                if (best)
                    universe.DELETE(best);
                best = s;
            } else {
                universe.DELETE(s);
            }
        }
    return best;
}

void BM_OrbitDiagramDragStep(benchmark::State& state)
{
    benchHome();
    const auto part = static_cast<Part>(state.range(0));
    TIMPERIUM universe;
    TSYSTEM* system = largestSystem(universe);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    const wxRect place = platform::ui::unitsToPixels(5, 20, 165, 145);
    auto* wnd = new viewer::COrbitDiagramWnd(frame, place);
    viewer::OrbitDiagram& diagram = wnd->diagram();
    diagram.Start(system->root);
    wxBitmap bitmap(place.width, place.height, 24);
    wxMemoryDC dc(bitmap);
    const viewer::Rect whole{0, 0, place.width, place.height};
    int step = 0;
    diagram.LeftDown({100, 100});
    for (auto _ : state) {
        // Back and forth by 8 pixels: every step pans.
        diagram.LeftMove({++step % 2 ? 108 : 100, 100});
        if (part == WHOLE) {
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            wnd->Paint(dc, whole);
        } else {
            benchmark::DoNotOptimize(diagram.Scene(whole));
        }
    }
    state.counters["bodies"] = bodies(*system);
    dc.SelectObject(wxNullBitmap);
    frame->Destroy();
    universe.DELETE(system);
}
BENCHMARK(BM_OrbitDiagramDragStep)->Arg(WHOLE)->Arg(MODEL_ONLY)->Unit(benchmark::kMillisecond);

void BM_BodyListFill(benchmark::State& state)
{
    benchHome();
    const auto part = static_cast<Part>(state.range(0));
    TIMPERIUM universe;
    TSYSTEM* system = largestSystem(universe);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    const wxRect place = platform::ui::unitsToPixels(5, 20, 165, 145);
    auto* box = new viewer::CBodyListBox(frame, 1002, place);
    wxBitmap bitmap(place.width, place.height, 24);
    wxMemoryDC dc(bitmap);
    for (auto _ : state) {
        if (part == WHOLE) {
            box->Fill(system->root);
            box->ExpandAll();
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            const int rows = std::min(box->list().count(), place.height / 12 + 1);
            for (int n = 0; n < rows; ++n)
                box->DrawRow(dc, wxRect(0, 12 * n, place.width, 12), static_cast<std::size_t>(n));
        } else {
            box->list().Fill(system->root);
            box->list().ExpandAll();
        }
    }
    state.counters["bodies"] = bodies(*system);
    dc.SelectObject(wxNullBitmap);
    frame->Destroy();
    universe.DELETE(system);
}
BENCHMARK(BM_BodyListFill)->Arg(WHOLE)->Arg(MODEL_ONLY)->Unit(benchmark::kMillisecond);

}  // namespace
