// The world map editor: the whole view of a 1920 x 1080 window repainted at
// each zoom, as its picture is made and as it reaches a memory device context,
// on a map painted all over.
#include "map_painter.h"
#include "map_picture.h"
#include "terrain_graphics.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <random>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// Big hexes of every terrain, then single cells scattered over them.
worldmap::WorldMap paintedMap()
{
    worldmap::WorldMap map;
    std::mt19937 random(3);
    const auto& terrains = worldmap::kTerrains;
    for (int k = 0; k < worldmap::kLatticeRows; ++k)
        for (int i = 0; i < worldmap::kLatticeColumns; ++i)
            map.PaintBigHex(worldmap::latticeCentre(k, i), terrains[random() % terrains.size()].code);
    for (int n = 0; n < 20000; ++n)
        map.SetTerrain({int(random() % worldmap::kColumns), int(random() % worldmap::kRows)},
                       terrains[random() % terrains.size()].code);
    return map;
}

void BM_RepaintView(benchmark::State& state)
{
    const int zoom = int(state.range(0));
    const bool pictureOnly = state.range(1) != 0;
    const worldmap::WorldMap map = paintedMap();
    const worldmap::Rect view{0, 0, kWidth, kHeight};
    worldmap::CTerrainGraphics::instance();
    wxBitmap bitmap(kWidth, kHeight, 24);
    wxMemoryDC dc(bitmap);
    for (auto _ : state) {
        if (pictureOnly) {
            benchmark::DoNotOptimize(
                worldmap::paintScreen(map, worldmap::CTerrainGraphics::instance().pictures(), zoom, view));
        } else {
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            worldmap::DrawMap(dc, map, zoom, view, false);
        }
    }
}
BENCHMARK(BM_RepaintView)
    ->ArgNames({"zoom", "picture_only"})
    ->ArgsProduct({{2, 4, 8, 16}, {0, 1}})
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
