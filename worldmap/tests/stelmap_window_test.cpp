// The world map editor driven through its real frame, menus and views.
#include "about_box.h"
#include "file_dialog.h"
#include "map_painter.h"
#include "mdi_doc_manager.h"
#include "mdi_frame.h"
#include "mdi_template.h"
#include "pdf_print.h"
#include "resources.h"
#include "standard_menus.h"
#include "stelmap_doc.h"
#include "stelmap_ids.h"
#include "stelmap_menus.h"
#include "stelmap_view.h"
#include "terrain_graphics.h"
#include "test_support.h"
#include "ui_test_support.h"
#include "view_rules.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/prntbase.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <sstream>

namespace {

using namespace worldmap;
using platform::ui::MdiFrame;

// Binary mode keeps the bytes as they are on disk, which the size checks need. A file that cannot
// be opened gives an empty string.
std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Answers file dialogs with one fixed path for as long as the object lives. The constructor keeps
// the hook that was set before and the destructor puts it back, so the tests limit an answer to
// one command by wrapping both in a block.
class FileDialogAnswer {
public:
    explicit FileDialogAnswer(std::string answer)
    {
        previous_ = platform::ui::setFileDialogHook(
            [answer](const platform::ui::FileDialogRequest&) -> std::optional<std::string> { return answer; });
    }
    ~FileDialogAnswer() { platform::ui::setFileDialogHook(std::move(previous_)); }

private:
    platform::ui::FileDialogHook previous_;
};

// Terrain command ids follow the position in kTerrains, not the terrain code, so the code has to
// be searched for. A code at index 3 gives ID_TERRAIN_FIRST + 3; an unknown code gives 0.
int terrainCommand(int code)
{
    for (std::size_t i = 0; i < kTerrains.size(); ++i)
        if (kTerrains[i].code == code)
            return ID_TERRAIN_FIRST + int(i);
    return 0;
}

// Builds the editor anew for each test: manager first, then the template and the frame, which both
// take the manager by reference. Tests send commands through the frame and read the results from
// the view and its map. The folder is emptied beforehand, so files from an earlier test cannot be
// picked up.
class StelMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = stelvane_test::home() / "maps";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        manager = std::make_unique<platform::ui::MdiDocManager>("stelmap.ini", 4);
        new platform::ui::MdiTemplate(
            *manager, kMapDocumentString, [] { return new CStelMapDoc; }, [] { return new CStelMapView; }, makeMapMenu);
        frame = new MdiFrame(*manager, kMainFrameTitle, makeNoMapMenu());
        ASSERT_TRUE(frame->createToolbar(platform::ui::programResources("stelmap").bitmap(IDR_MAINFRAME), {16, 15},
                                         toolButtons()));
        ASSERT_TRUE(frame->createStatusBar());
        frame->SetSize(900, 700);
        frame->Show();
        settle();
    }

    void TearDown() override
    {
        // The frame is null if SetUp stopped before creating it, since GoogleTest still runs
        // TearDown then. Destroy only schedules the deletion of a top-level window; settle carries
        // it out, and the manager goes last because the frame was built on it.
        if (frame) {
            manager->closeAllDocuments();
            frame->Destroy();
        }
        settle();
        manager.reset();
    }

    static void settle()
    {
        // Runs queued events and then idle work by hand, so that the effects of a command are in
        // place before a test looks at them.
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    // Gives null when there is no active view or it is of another type, hence the null checks
    // after newMap.
    CStelMapView* view() const { return dynamic_cast<CStelMapView*>(frame->activeView()); }

    CStelMapView* newMap()
    {
        EXPECT_TRUE(frame->runCommand(wxID_NEW));
        settle();
        return view();
    }

    // The client point of a map pixel in the view.
    static wxPoint client(const CStelMapView& v, Point pixel)
    {
        // Takes off the current scroll offset: with the view scrolled 200 pixels right, map pixel
        // (200, 120) is client point (0, 120). It has to be worked out again after each zoom or
        // scroll.
        return v.canvas()->CalcScrolledPosition(wxPoint(pixel.x, pixel.y));
    }

    // A map of `extent` scrolled in the view: a window larger than the map
    // reports its own size.
    static wxSize scrolled(const CStelMapView& v, wxSize extent)
    {
        const wxSize client = v.canvas()->GetClientSize();
        return {std::max(extent.x, client.x), std::max(extent.y, client.y)};
    }

    std::string statusText() const { return frame->GetStatusBar()->GetStatusText(0).utf8_string(); }

    std::filesystem::path folder;
    std::unique_ptr<platform::ui::MdiDocManager> manager;
    wxWeakRef<MdiFrame> frame;
};

TEST_F(StelMap, NewMapAndItsCommands)
{
    CStelMapView* v = newMap();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->map().title(), "SveMap1");
    EXPECT_EQ(frame->GetTitle(), std::string(kMainFrameTitle) + " - SveMap1");
    EXPECT_EQ(v->zoom(), 2);
    EXPECT_EQ(v->terrain(), -1);
    // The view fills its frame from the start, so that its scroll bars have room.
    EXPECT_EQ(v->canvas()->GetSize(), v->childFrame()->GetClientSize());
    EXPECT_EQ(v->canvas()->GetVirtualSize(), scrolled(*v, wxSize(700, 316)));
    EXPECT_EQ(v->map().cell(1, 0), kOutside);
    EXPECT_EQ(v->map().cell(175, 157), kOpen);

    // Terrain commands are never greyed and show no check mark; Edit has no handlers.
    for (int id = ID_TERRAIN_NONE; id < ID_TERRAIN_FIRST + int(kTerrains.size()); ++id) {
        // The loop treats ID_TERRAIN_NONE and the terrain ids as one unbroken run, so a gap in the
        // numbering fails here.
        wxMenuItem* item = frame->GetMenuBar()->FindItem(platform::ui::menuItemId(id));
        ASSERT_NE(item, nullptr) << id;
        EXPECT_FALSE(item->IsCheckable());
        EXPECT_TRUE(frame->commandEnabled(id));
    }
    EXPECT_EQ(frame->GetMenuBar()->FindItem(platform::ui::menuItemId(ID_TERRAIN_FIRST + 12))->GetItemLabelText(),
              "City");
    EXPECT_FALSE(frame->commandEnabled(wxID_COPY));
    ASSERT_TRUE(frame->runCommand(terrainCommand(13)));
    EXPECT_EQ(v->terrain(), 13);
    ASSERT_TRUE(frame->runCommand(ID_TERRAIN_NONE));
    EXPECT_EQ(v->terrain(), -1);

    // The steps build on each other from zoom 2. The first and the fifth try to pass the ends, 2
    // and 16, and must leave the zoom alone. The extent is 350 by 158 cells times the zoom, so
    // zoom 8 gives 2800 by 1264.
    const struct {
        int command, zoom;
        wxSize extent;
    } zooms[] = {
        {ID_ZOOM_OUT, 2, {700, 316}},   {ID_ZOOM_IN, 4, {1400, 632}},   {ID_ZOOM_IN, 8, {2800, 1264}},
        {ID_ZOOM_IN, 16, {5600, 2528}}, {ID_ZOOM_IN, 16, {5600, 2528}}, {ID_ZOOM_OUT, 8, {2800, 1264}},
    };
    for (const auto& z : zooms) {
        ASSERT_TRUE(frame->runCommand(z.command));
        EXPECT_EQ(v->zoom(), z.zoom);
        EXPECT_EQ(v->canvas()->GetVirtualSize(), scrolled(*v, z.extent));
    }
    EXPECT_FALSE(v->map().IsModified());

    // The toolbar's terrain buttons choose Open, Forest, Rough, Mountains and Water.
    wxToolBar* bar = frame->GetToolBar();
    // Checked first because the terrain buttons are found by position: they are the last five of
    // the twelve, 7 to 11 counted from 0.
    ASSERT_EQ(bar->GetToolsCount(), 12u);
    const int codes[] = {5, 7, 4, 3, 0};
    for (std::size_t i = 0; i < 5; ++i) {
        const int id = platform::ui::commandId(bar->GetToolByPos(int(7 + i))->GetId());
        ASSERT_TRUE(frame->runCommand(id));
        EXPECT_EQ(v->terrain(), codes[i]);
    }
}

TEST(StelMapAbout, ShowsTheVersion)
{
    CAboutDlg about(nullptr);
    EXPECT_EQ(about.GetTitle(), "About Stelmap");
    EXPECT_NE(about.item(platform::ui::kOkButton), nullptr);
    bool found = false;
    // The version text is the label of a direct child window, so the children are searched for an
    // exact match.
    for (wxWindow* child : about.GetChildren())
        found |= child->GetLabel() == "Stelmap Application Version 1.0";
    EXPECT_TRUE(found);
}

TEST_F(StelMap, PaintingMarksTheMapAndClosingOffersToSave)
{
    CStelMapView* v = newMap();
    ASSERT_NE(v, nullptr);
    // A reference, so the checks below see what the view paints; the rows kept next are a copy to
    // compare with.
    CStelMapDoc& map = v->map();
    const auto blank = map.rows();

    // With None the mouse paints nothing and the status pane follows the pointer.
    v->leftButtonDown(client(*v, map.HexToPixel({100, 60}, 2)));
    v->mouseMove(client(*v, map.HexToPixel({100, 60}, 2)), true);
    EXPECT_EQ(map.rows(), blank);
    EXPECT_FALSE(map.IsModified());
    v->mouseMove(client(*v, map.HexToPixel({0, 4}, 2)), false);
    EXPECT_EQ(statusText(), "5,7");

    // At zoom 2 a click paints the big hex, unless it already is the terrain.
    ASSERT_TRUE(frame->runCommand(terrainCommand(5)));
    v->leftButtonDown(client(*v, map.HexToPixel({100, 60}, 2)));
    EXPECT_FALSE(map.IsModified());
    ASSERT_TRUE(frame->runCommand(terrainCommand(0)));
    v->leftButtonDown(client(*v, map.HexToPixel({100, 60}, 2)));
    EXPECT_TRUE(map.IsModified());
    EXPECT_EQ(map.BigHexMajority({100, 60}), 0);
    // Cell (104, 62) is the last one in its row of the big hex, 4 columns and 2 rows from the
    // centre, which shows that the click painted more than the cell under it.
    EXPECT_EQ(map.cell(104, 62), 0);

    // At zoom 8 a drag paints cell by cell; moving on without the button shows the cell.
    ASSERT_TRUE(frame->runCommand(ID_ZOOM_IN));
    ASSERT_TRUE(frame->runCommand(ID_ZOOM_IN));
    ASSERT_TRUE(frame->runCommand(terrainCommand(12)));
    for (int x = 20; x < 25; ++x)
        v->mouseMove(client(*v, map.HexToPixel({x, 70}, 8)), true);
    // The flag is false here, so the move only updates the readout although a terrain is still
    // chosen.
    v->mouseMove(client(*v, map.HexToPixel({26, 71}, 8)), false);
    for (int x = 20; x < 25; ++x)
        EXPECT_EQ(map.cell(x, 70), 12);
    EXPECT_EQ(map.cell(25, 70), kOpen);
    EXPECT_EQ(map.cell(26, 71), kOpen);
    EXPECT_EQ(statusText(), "26,71");

    // The recorder must exist before the command, as it answers the message box. Cancel stops the
    // close, so the document is still there afterwards.
    stelvane_test::MessageBoxRecorder boxes({platform::ui::IDCANCEL});
    ASSERT_TRUE(frame->runCommand(platform::ui::kFileClose));
    settle();
    ASSERT_EQ(boxes.asked().size(), 1u);
    EXPECT_EQ(boxes.asked()[0].text, "Save changes to SveMap1?");
    EXPECT_EQ(manager->documents().size(), 1u);
    // The cancelled close left the map open and modified; clearing the flag lets TearDown close an
    // unmodified document.
    map.Modify(false);
}

TEST_F(StelMap, SavedMapsOpenAgainAndDamagedOnesAreRefused)
{
    CStelMapView* v = newMap();
    ASSERT_NE(v, nullptr);
    const auto blankFile = folder / "blank.map";
    {
        FileDialogAnswer answer(blankFile.string());
        ASSERT_TRUE(frame->runCommand(wxID_SAVE));
    }
    EXPECT_EQ(fileBytes(blankFile).size(), 3130u);

    ASSERT_TRUE(frame->runCommand(terrainCommand(9)));
    v->leftButtonDown(client(*v, v->map().HexToPixel({150, 80}, 2)));
    const auto painted = v->map().rows();
    const auto file = folder / "painted.map";
    {
        FileDialogAnswer answer(file.string());
        ASSERT_TRUE(frame->runCommand(platform::ui::kFileSaveAs));
    }
    EXPECT_FALSE(v->map().IsModified());
    // Once the painted document is closed, the rows compared below have to come from the file.
    manager->closeAllDocuments();
    settle();

    auto* opened = dynamic_cast<CStelMapDoc*>(manager->openDocument(file));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->rows(), painted);
    EXPECT_EQ(opened->title(), "painted.map");

    std::string damaged = fileBytes(blankFile);
    damaged[0] = 0x15;  // an odd count
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before it is opened as a map. The second one loses the last 130 of its 3130 bytes.
    std::ofstream(folder / "odd.map", std::ios::binary) << damaged;
    std::ofstream(folder / "short.map", std::ios::binary) << fileBytes(blankFile).substr(0, 3000);
    for (const char* name : {"odd.map", "short.map"}) {
        stelvane_test::MessageBoxRecorder boxes;
        EXPECT_EQ(manager->openDocument(folder / name), nullptr) << name;
        settle();
        ASSERT_EQ(boxes.asked().size(), 1u);
        EXPECT_EQ(boxes.asked()[0].text, "Unexpected file format.");
    }
    // The two refused files left no document behind; the one counted is painted.map.
    EXPECT_EQ(manager->documents().size(), 1u);
}

// Pixels of the window's picture against the shipped pictures: at zoom 8 a
// cell shows its own picture; at zoom 2 a big hex its majority's.
TEST_F(StelMap, TheViewShowsTheTerrainPictures)
{
    CStelMapView* v = newMap();
    ASSERT_NE(v, nullptr);
    CStelMapDoc& map = v->map();
    map.PaintBigHex({30, 60}, 7);
    map.SetTerrain({12, 70}, 13);
    const TerrainPictures& pictures = CTerrainGraphics::instance().pictures();
    // Compares five pixels in a row with the same five of the picture. The colour is packed as
    // red, green, blue from the high byte down, so 1, 2, 3 becomes 0x010203. The client point is
    // worked out on each call and thus follows the zoom.
    const auto expectAround = [&](const wxImage& shot, Point centre, const Picture& picture, wxPoint inPicture) {
        for (int d = -2; d <= 2; ++d) {
            const std::uint32_t want = picture.at(inPicture.x + d, inPicture.y);
            const wxPoint p = client(*v, {centre.x + d, centre.y});
            EXPECT_EQ(std::uint32_t(shot.GetRed(p.x, p.y)) << 16 | std::uint32_t(shot.GetGreen(p.x, p.y)) << 8 |
                          shot.GetBlue(p.x, p.y),
                      want)
                << centre.x << "," << centre.y << " + " << d;
        }
    };

    wxImage shot = stelvane_test::renderedPicture(*v->canvas(), folder / "zoom2.png");
    ASSERT_TRUE(shot.IsOk());
    // A big hex is 20 by 20 pixels at zoom 2, so its centre matches (10, 10) in the picture.
    expectAround(shot, map.HexToPixel({30, 60}, 2), pictures.of(7, 2), {10, 10});
    expectAround(shot, map.HexToPixel({45, 67}, 2), pictures.of(kOpen, 2), {10, 10});
    const wxPoint outside = client(*v, map.HexToPixel({35, 5}, 2));  // no big hex there holds a valid cell
    // Only red and green must be 0; blue is left open.
    EXPECT_EQ(shot.GetRed(outside.x, outside.y) + shot.GetGreen(outside.x, outside.y), 0);

    ASSERT_TRUE(frame->runCommand(ID_ZOOM_IN));
    ASSERT_TRUE(frame->runCommand(ID_ZOOM_IN));
    shot = stelvane_test::renderedPicture(*v->canvas(), folder / "zoom8.png");
    for (const auto& [cell, code] : {std::pair{Point{12, 70}, 13}, {Point{32, 62}, 7}, {Point{13, 70}, kOpen}}) {
        // A cell's box is 12 by 8 at zoom 8, with its centre at (6, 4). Both sides are sampled one
        // pixel lower, at (6, 5). Cell (32, 62) was never set by itself: it got its 7 from the big
        // hex at (30, 60).
        const Point c = map.HexToPixel(cell, 8);
        expectAround(shot, {c.x, c.y + 1}, pictures.of(code, 1), {6, 5});
    }
    EXPECT_GT(stelvane_test::distinctColours(shot, wxRect(0, 0, 400, 300)), 10);
}

TEST_F(StelMap, PrintsToAPdfFileAtThePagesZoom)
{
    CStelMapView* v = newMap();
    ASSERT_NE(v, nullptr);
    // Both views share one map, and the origin belongs to the map. Printing must therefore leave
    // it at (0, 0), or the views on screen would shift.
    ASSERT_TRUE(frame->runCommand(platform::ui::kWindowNew));
    settle();
    ASSERT_EQ(v->map().views().size(), 2u);
    const auto pdf = folder / "map.pdf";
    // 3,150 x 2,400 device pixels at 300 dpi: the map fits at zoom 8.
    std::unique_ptr<wxPrintout> printout(v->makePrintout());
    // The page size is in millimetres: 3150 pixels at 300 dpi are 3150 * 25.4 / 300 = 266.7.
    ASSERT_TRUE(platform::ui::printToPdf(*printout, pdf, {3150 * 25.4 / 300, 2400 * 25.4 / 300, 300}));
    EXPECT_EQ(v->printZoom(), 8);
    EXPECT_EQ(v->map().origin(), (Point{0, 0}));
    EXPECT_EQ(v->zoom(), 2);
    const std::string bytes = fileBytes(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_GT(bytes.size(), 10000u);

    // The page turned upright is 2400 pixels wide, less than the 2848 the map needs at zoom 8, so
    // the zoom drops to 4.
    printout.reset(v->makePrintout());
    ASSERT_TRUE(platform::ui::printToPdf(*printout, pdf, {2400 * 25.4 / 300, 3150 * 25.4 / 300, 300}));
    EXPECT_EQ(v->printZoom(), 4);
}

// On paper: the terrains' patterns inside the net, the big hexes outlined, the
// frame, and nothing drawn outside the net.
TEST_F(StelMap, PaperShowsPatternsAndOutlines)
{
    WorldMap map;
    map.setOrigin(kPrintOrigin);
    map.PaintBigHex({100, 60}, 9);
    for (int z : {4, 8}) {
        const Size extent = map.MapExtent(z);
        wxBitmap paper(extent.cx, extent.cy, 24);
        {
            // The device context must be gone before the bitmap is converted, as a bitmap should
            // not be used elsewhere while selected into one.
            wxMemoryDC dc(paper);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            DrawMap(dc, map, z, {0, 0, extent.cx, extent.cy}, true);
        }
        const wxImage image = paper.ConvertToImage();
        // Counts pixels with red below 128 in a square of side 2 * size around the cell's centre:
        // 16 pixels for size 2, and 4 for size 1.
        const auto dark = [&](Point cell, int size) {
            const Point c = map.HexToPixel(cell, z);
            int n = 0;
            for (int y = c.y - size; y < c.y + size; ++y)
                for (int x = c.x - size; x < c.x + size; ++x)
                    n += image.GetRed(x, y) < 128;
            return n;
        };
        SCOPED_TRACE(z);
        EXPECT_GT(dark({102, 61}, 2), 3);  // Deep Water's pattern is half dark
        EXPECT_EQ(dark({40, 1}, 1), 0);    // outside the net
        const Point corner = map.HexToPixel({0, 0}, z);
        EXPECT_LT(image.GetRed(corner.x + 5 * z, corner.y), 128);  // the frame
        // Column 95 is 5 steps left of the centre, where the upright side runs from 2.5 steps
        // above the centre to 2.5 below. As the column is odd, row 58 lies 1.5 steps above it,
        // well between the corners.
        const Point left = map.HexToPixel({95, 60 - 2}, z);        // the big hex's left edge
        EXPECT_LT(image.GetRed(left.x, left.y), 128);
    }
}

}  // namespace
