// The world map editor on a map painted all over: the whole view of a
// 1920 x 1080 window repainted at each zoom (the paint's own road: the picture
// made, then drawn on the window), the picture alone beside it, and a load and
// a save of the map file through the document's archive.
#include "archive_file.h"
#include "bench_home.h"
#include "map_file.h"
#include "map_picture.h"
#include "mdi_doc_manager.h"
#include "mdi_frame.h"
#include "mdi_template.h"
#include "stelmap_doc.h"
#include "stelmap_ids.h"
#include "stelmap_menus.h"
#include "stelmap_view.h"
#include "terrain_graphics.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/init.h>

#include <memory>
#include <random>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// Big hexes of every terrain, then single cells scattered over them.
void paintAllOver(worldmap::WorldMap& map)
{
    // The seed is fixed, so every run paints the same map and timings can be compared.
    std::mt19937 random(3);
    const auto& terrains = worldmap::kTerrains;
    for (int k = 0; k < worldmap::kLatticeRows; ++k)
        for (int i = 0; i < worldmap::kLatticeColumns; ++i)
            map.PaintBigHex(worldmap::latticeCentre(k, i), terrains[random() % terrains.size()].code);
    // A cell may be drawn twice, so 20000 is the upper limit of cells touched.
    for (int n = 0; n < 20000; ++n)
        map.SetTerrain({int(random() % worldmap::kColumns), int(random() % worldmap::kRows)},
                       terrains[random() % terrains.size()].code);
}

// The editor's frame with one painted map in a view of 1920 x 1080.
struct Editor {
    // The template and the frame are both built with this manager, so it comes first and outlives
    // the destructor's body.
    platform::ui::MdiDocManager manager{"stelmap.ini"};
    platform::ui::MdiFrame* frame = nullptr;
    worldmap::CStelMapView* view = nullptr;

    Editor()
    {
        using namespace worldmap;
        // Comes before wxID_NEW is run, as it supplies the factories for the document, the view
        // and the menu.
        new platform::ui::MdiTemplate(
            manager, kMapDocumentString, [] { return new CStelMapDoc; }, [] { return new CStelMapView; }, makeMapMenu);
        frame = new platform::ui::MdiFrame(manager, kMainFrameTitle, makeNoMapMenu());
        frame->createStatusBar();
        frame->Show();
        frame->runCommand(wxID_NEW);
        view = dynamic_cast<CStelMapView*>(frame->activeView());
        paintAllOver(view->map());
        // The frame's bars and tabs take their room once laid out.
        frame->SetClientSize(kWidth, kHeight);
        // Corrects the frame by the gap between the wanted and the actual canvas: a canvas of 1900
        // x 1000 makes the frame 20 wider and 80 higher. Each round first lets pending layout
        // events run for about 100 ms. After ten rounds the size is taken as it is, which is why
        // the repaint benchmark reports width and height.
        for (int round = 0; round < 10 && view->canvas()->GetClientSize() != wxSize(kWidth, kHeight); ++round) {
            for (int i = 0; i < 20; ++i) {
                wxYield();
                wxMilliSleep(5);
            }
            frame->SetSize(frame->GetSize() + wxSize(kWidth, kHeight) - view->canvas()->GetClientSize());
        }
        for (int i = 0; i < 20; ++i)
            wxYield();
    }
    ~Editor()
    {
        // The painted map is marked unmodified before its document is closed.
        view->map().Modify(false);
        manager.closeAllDocuments();
        // Destroy only schedules a top-level window for deletion; wxWidgets deletes it in idle
        // processing, which is run by hand here as no main loop is running.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
};

// A pointer rather than a plain static object: the windows can be built only after wxEntryStart
// and must be gone before wxEntryCleanup.
std::unique_ptr<Editor> theEditor;

Editor& editor()
{
    // Built once and shared by all zoom runs, so they repaint the same map; the zoom one run
    // leaves is where the next starts.
    if (!theEditor)
        theEditor = std::make_unique<Editor>();
    return *theEditor;
}

void BM_RepaintView(benchmark::State& state)
{
    benchHome();
    const int zoom = int(state.range(0));
    Editor& e = editor();
    // Steps from the zoom left by the run before, such as 8 to 16, through the frame's own
    // commands. At most one of the two loops has work, and neither if the zoom already fits.
    while (e.view->zoom() > zoom)
        e.frame->runCommand(worldmap::ID_ZOOM_OUT);
    while (e.view->zoom() < zoom)
        e.frame->runCommand(worldmap::ID_ZOOM_IN);
    wxScrolledCanvas* canvas = e.view->canvas();
    const wxSize client = canvas->GetClientSize();
    const worldmap::Rect visible{0, 0, client.x, client.y};
    for (auto _ : state) {
        canvas->Refresh(false);
        // Refresh only marks the canvas as dirty; Update paints it at once. Without it the loop
        // would time the marking alone.
        canvas->Update();
    }
    // The picture alone is timed by hand after the state loop, so its 50 rounds stay out of the
    // benchmark's own figure; the counter is their mean.
    worldmap::Raster picture(visible);
    const auto& pictures = worldmap::CTerrainGraphics::instance().pictures();
    const auto start = std::chrono::steady_clock::now();
    constexpr int kPictures = 50;
    for (int i = 0; i < kPictures; ++i)
        picture = worldmap::paintScreen(e.view->map(), pictures, zoom, visible);
    state.counters["picture_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kPictures;
    state.counters["width"] = client.x;
    state.counters["height"] = client.y;
}
BENCHMARK(BM_RepaintView)->ArgName("zoom")->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

// A map painted all over, or one whose every cell differs from its neighbour
// (the longest records).
worldmap::WorldMap fileMap(bool longest)
{
    worldmap::WorldMap map;
    if (!longest) {
        paintAllOver(map);
        return map;
    }
    std::vector<worldmap::Row> rows(worldmap::kRows);
    // A checkerboard: row 0 runs 7, 5, 7 and row 1 runs 5, 7, 5, so no two cells side by side in a
    // row are equal.
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            rows[y][x] = std::uint8_t((x + y) % 2 ? 5 : 7);
    map.setRows(std::move(rows));
    return map;
}

void BM_SaveMap(benchmark::State& state)
{
    worldmap::WorldMap map = fileMap(state.range(0) != 0);
    const auto file = benchHome() / "bench.map";
    for (auto _ : state)
        if (!platform::storeArchiveFile(file, [&](platform::Archive& ar) { worldmap::Serialize(map, ar); }))
            state.SkipWithError("cannot save");
    // Read after the timed loop, from the file the last save left.
    state.counters["bytes"] = double(std::filesystem::file_size(file));
}
BENCHMARK(BM_SaveMap)->ArgName("longest")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadMap(benchmark::State& state)
{
    worldmap::WorldMap map = fileMap(state.range(0) != 0);
    const auto file = benchHome() / "bench.map";
    // Stored once outside the timing; every iteration then loads this file into the same map
    // object.
    platform::storeArchiveFile(file, [&](platform::Archive& ar) { worldmap::Serialize(map, ar); });
    worldmap::WorldMap loaded;
    for (auto _ : state)
        if (platform::loadArchiveFile(file, [&](platform::Archive& ar) { worldmap::Serialize(loaded, ar); }) !=
            platform::ArchiveLoad::Loaded)
            state.SkipWithError("cannot load");
    // Compares the rows after the timing, so a load that reports success but yields other cells
    // does not pass as a result.
    if (loaded.rows() != map.rows())
        state.SkipWithError("loaded another map");
}
BENCHMARK(BM_LoadMap)->ArgName("longest")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString&, const wxString&) {});
    wxApp::SetInstance(new wxApp);
    // wxWidgets is given the program name alone, so benchmark options never reach its own argument
    // parsing.
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closes the editor's windows while wxWidgets is still up.
    theEditor.reset();
    wxEntryCleanup();
    return 0;
}
