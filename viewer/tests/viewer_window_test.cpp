/*
 * Runs the whole main frame: start-up and saved settings, moves and zoom, the context menu,
 * creating and deleting systems, menu labels, printing and print preview. A test typically opens
 * the frame on the ini file, sends it commands, keys or clicks, and compares the map, status bar,
 * message boxes or files with what is expected. Settings are read back only after closeFrame, when
 * the frame has written them. References to the map and its window come from the frame and must
 * not be used once it is closed.
 */
#include "viewer_test_support.h"

#include "command_ids.h"
#include "map_flags.h"
#include "map_painter.h"
#include "map_printout.h"
#include "stel_doc.h"
#include "universe_map_wnd.h"
#include "wx_ids.h"

#include "clipboard_text.h"
#include "message_box.h"
#include "pdf_print.h"
#include "popup_menu.h"
#include "print_commands.h"
#include "private_profile.h"
#include "ui_test_support.h"

#include "universe/system.h"
#include "universe/universe.h"

#include <wx/dcmemory.h>
#include <wx/print.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace viewer {
namespace {

using viewer_test::closeFrame;
using viewer_test::INI;
using viewer_test::openFrame;
using viewer_test::pump;

// A missing key reads as "?", so it can be told from a key that is present but empty.
std::string setting(const char* key) { return platform::readProfileString(INI, "Setting", key).value_or("?"); }

void command(wxWindow& target, int id)
{
    // Menu events carry the toolkit's id and not the program's, so the command id is converted
    // first. The pump at the end lets any work that the command has queued finish before the
    // caller checks the result.
    wxCommandEvent event(wxEVT_MENU, toWxId(id));
    event.SetEventObject(&target);
    target.ProcessWindowEvent(event);
    pump();
}

// Labels and ids of every plain item of a menu, depth first.
void collect(const wxMenu& menu, std::vector<std::pair<std::string, int>>& out)
{
    // Appends to `out` without clearing it, so one call per menu can gather a whole menu bar. A
    // submenu contributes its items but not its own label.
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSubMenu())
            collect(*item->GetSubMenu(), out);
        else if (!item->IsSeparator())
            out.emplace_back(item->GetItemLabel().utf8_string(), item->GetId());
    }
}

class ViewerWindow : public ::testing::Test {
protected:
    // Comes before any frame is opened, because Create reads the ini file. A test that needs other
    // settings writes its own file after this.
    void SetUp() override { viewer_test::useShippedIni(); }
};

TEST_F(ViewerWindow, StartsWithoutAnIniFileOnTheFlatModelAndWritesItsSettingsBack)
{
    CMainFrame* frame = openFrame();
    CStelView* view = frame->view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->universe()->DIMENSIONALITY(), 2);
    EXPECT_EQ(view->map().flags(), MAP_HEX | MAP_ZOOMED_OUT | MAP_SECTOR_NAMES);
    EXPECT_EQ(view->map().centreX(), 0);
    ASSERT_NE(view->mapWindow(), nullptr);
    EXPECT_EQ(view->mapWindow()->GetId(), 99);
    EXPECT_EQ(view->mapWindow()->GetLabel(), "2D Universe View");
    // Fitted to the view's client area: the whole map fits in it.
    const wxSize client = view->GetClientSize();
    EXPECT_LE(view->map().fullExtent().width, client.x);
    // The radius is the largest that fits: one more would make the map wider than the client area.
    EXPECT_GT(MapGeometry::fullWidth(view->map().radiusX() + 1, view->map().flags()), client.x);
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 4);
    closeFrame(frame);
    EXPECT_EQ(setting("Sector"), "1");
    EXPECT_EQ(setting("SecName"), "1");
    EXPECT_EQ(setting("SubName"), "0");
    EXPECT_EQ(setting("XX"), "0");
    EXPECT_EQ(setting("ZZ"), "0");
}

TEST_F(ViewerWindow, SysgenSettingStartsTheGalaxyWhereTheLastRunEnded)
{
    // SecName is left out on purpose of the flags check below: sector names are on without it,
    // while SubName=1 turns on the subsector names.
    stelvane_test::writeHomeFile(INI, "[Setting]\nGalaxy=Sysgen\nSector=0\nSubName=1\nXX=40000\nYY=-7\nZZ=3\n");
    CMainFrame* frame = openFrame();
    UniverseMap& map = frame->view()->map();
    EXPECT_EQ(frame->view()->universe()->DIMENSIONALITY(), 3);
    EXPECT_EQ(map.flags(), MAP_RULERS | MAP_SECTOR_NAMES | MAP_SUBSECTOR_NAMES);
    EXPECT_EQ(map.centreX(), 40000);
    EXPECT_EQ(map.centreY(), -7);
    EXPECT_EQ(map.centreZ(), 3);
    command(*frame, CMD_VIEW_RIGHT);
    map.ShowSectorNames(false);
    closeFrame(frame);
    // The move right takes the centre from 40000 to 40001, and closing the frame stores it.
    EXPECT_EQ(setting("XX"), "40001");
    EXPECT_EQ(setting("Sector"), "0");
    EXPECT_EQ(setting("SecName"), "0");
    EXPECT_EQ(setting("SubName"), "1");
}

TEST_F(ViewerWindow, MenuMovesGoByTheRadiusAndTheStatusBarShowsTheCursorSystem)
{
    CMainFrame* frame = openFrame();
    UniverseMap& map = frame->view()->map();
    const int rx = map.radiusX();
    command(*frame, CMD_VIEW_RIGHT);
    EXPECT_EQ(map.centreX(), rx);
    command(*frame, CMD_VIEW_DOWN);
    EXPECT_EQ(map.centreY(), map.radiusY());
    // Walk the cursor until it stands on a system, then on an empty cell.
    bool sawSystem = false, sawEmpty = false;
    // Stops as soon as both kinds of cell have been seen, and after 40 steps at the latest. The
    // check after the loop fails if one kind was never met.
    for (int step = 0; step < 40 && !(sawSystem && sawEmpty); ++step) {
        map.MoveCursor(1, 0, 0);
        pump();
        TSYSTEM* s = map.CellSystem(map.cursorX(), map.cursorY());
        const std::string shown = frame->GetStatusBar()->GetStatusText(0).utf8_string();
        if (s) {
            EXPECT_EQ(shown, s->SONELINE(nullptr));
            sawSystem = true;
        } else {
            EXPECT_EQ(shown, "");
            sawEmpty = true;
        }
    }
    EXPECT_TRUE(sawSystem && sawEmpty);
    const Position& p = frame->stelDoc()->position;
    // The document's position is the cursor's cell in universe coordinates, and not the centre of
    // the map.
    EXPECT_EQ(p.x, map.centreX() + map.cursorX());
    closeFrame(frame);
}

TEST_F(ViewerWindow, ArrowKeysMoveTheCursorAndZoomKeepsItsCell)
{
    CMainFrame* frame = openFrame();
    UniverseMap& map = frame->view()->map();
    CUniverseMapWnd& wnd = *frame->view()->mapWindow();
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_LEFT;
    // One press more than the radius: with a radius of 5, five presses bring the cursor to the
    // left edge at -5 and the sixth moves the centre to -1 instead.
    for (int k = 0; k <= map.radiusX(); ++k)
        wnd.ProcessWindowEvent(key);
    EXPECT_EQ(map.cursorX(), -map.radiusX());
    EXPECT_EQ(map.centreX(), -1);
    // The cell under the cursor in universe coordinates, -6 in that example, which must become the
    // centre after zooming in. It is worked out first because zooming changes both parts.
    const int32_t cellX = map.centreX() + map.cursorX();
    wnd.RunCommand(CMD_ZOOM_IN);
    EXPECT_EQ(map.flags(), MAP_HEX | MAP_SUBSECTOR_NAMES);
    EXPECT_EQ(map.centreX(), cellX);
    const wxSize client = frame->view()->GetClientSize();
    // The division rounds down to whole cells: a view 800 pixels wide gives (800 - 181) / 180 = 3.
    EXPECT_EQ(map.radiusX(), (client.x - 60 - 121) / 180);
    closeFrame(frame);
}

TEST_F(ViewerWindow, ContextMenuCopiesAndPastesCoordinatesThroughTheClipboard)
{
    CMainFrame* frame = openFrame();
    UniverseMap& map = frame->view()->map();
    CUniverseMapWnd& wnd = *frame->view()->mapWindow();
    map.MoveCursor(1, 2, 0);
    std::vector<std::pair<std::string, int>> offered;
    int choice = 0;
    platform::ui::setPopupMenuHook([&](const wxMenu& menu) {
        offered.clear();
        collect(menu, offered);
        return choice;
    });
    // The menu differs between a system and an empty cell, so the test has to know which one the
    // cursor is on, and picks the matching copy command.
    const bool onSystem = map.FocusedSystem() != nullptr;
    choice = onSystem ? CMD_SYSTEM_COPY : CMD_COPY;
    wnd.OpenContextMenu(wxPoint(5, 5));
    const auto has = [&](int id) {
        for (const auto& [label, itemId] : offered)
            if (itemId == id)
                return true;
        return false;
    };
    EXPECT_TRUE(has(CMD_PASTE));
    EXPECT_TRUE(has(CMD_CREATE_SYSTEM));
    EXPECT_EQ(has(CMD_ANIMALS), onSystem);
    // The copied place is that of the cursor, one right and two down from the centre, and not that
    // of the point at which the menu was opened.
    EXPECT_EQ(platform::ui::pasteText(48),
              std::to_string(map.centreX() + 1) + "," + std::to_string(map.centreY() + 2) + ",0/");

    // What follows the slash is ignored, so text copied along with a place does no harm.
    platform::ui::copyText("-5,12,0/ and the rest");
    choice = CMD_PASTE;
    wnd.OpenContextMenu(wxPoint(5, 5));
    EXPECT_EQ(map.centreX(), -5);
    EXPECT_EQ(map.centreY(), 12);

    stelvane_test::MessageBoxRecorder boxes;
    // The second text is one more than the largest 32-bit signed integer, 2147483647. It must be
    // refused and not wrap round to a negative place.
    for (const char* text : {"not a place", "2147483648,0,0"}) {
        platform::ui::copyText(text);
        wnd.OpenContextMenu(wxPoint(5, 5));
    }
    ASSERT_EQ(boxes.asked().size(), 2u);
    EXPECT_EQ(boxes.asked()[1].text, "Cannot paste from Clipboard.");
    EXPECT_EQ(map.centreX(), -5);
    // The hook refers to locals of this test and must not outlive them.
    platform::ui::setPopupMenuHook({});
    closeFrame(frame);
}

TEST_F(ViewerWindow, DeleteAnsweredNoChangesNothingAndYesEmptiesTheCell)
{
    CMainFrame* frame = openFrame();
    UniverseMap& map = frame->view()->map();
    CUniverseMapWnd& wnd = *frame->view()->mapWindow();
    while (!map.FocusedSystem())
        map.MoveCursor(1, 0, 0);
    {
        stelvane_test::MessageBoxRecorder boxes({platform::ui::IDNO});
        wnd.RunCommand(CMD_DELETE_SYSTEM);
        ASSERT_EQ(boxes.asked().size(), 1u);
        EXPECT_EQ(boxes.asked()[0].text, "Do you really want to delete this system?");
        EXPECT_NE(map.FocusedSystem(), nullptr);
    }
    {
        stelvane_test::MessageBoxRecorder boxes({platform::ui::IDYES});
        wnd.RunCommand(CMD_DELETE_SYSTEM);
        // The cell is now empty, which is what the create command on the next line needs.
        EXPECT_EQ(map.FocusedSystem(), nullptr);
        wnd.RunCommand(CMD_CREATE_SYSTEM);
        EXPECT_NE(map.FocusedSystem(), nullptr);
        wnd.RunCommand(CMD_ANIMALS);
        // The recorder also holds the question about deleting, so only the last message is
        // compared.
        EXPECT_EQ(boxes.asked().back().text, "This exciting feature is not yet implemented.");
    }
    closeFrame(frame);
}

TEST_F(ViewerWindow, ChangesTheSectorFileRefusesAreSaidAndNotShown)
{
    // A foreign file where the record file of sector (0, 0, 0) belongs.
    const std::string file = (stelvane_test::home() / "Sectors" / "S000000.SEC").string();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a sector record file";
    // Removes the file however the test ends, including an early return from a failed ASSERT, so
    // that later tests do not meet it. It keeps a reference to `file`, which is declared earlier
    // and therefore outlives it.
    struct RemovedAtEnd {
        const std::string& path;
        ~RemovedAtEnd() { std::filesystem::remove(path); }
    } removed{file};
    CMainFrame* frame = openFrame();
    UniverseMap& map = frame->view()->map();
    CUniverseMapWnd& wnd = *frame->view()->mapWindow();
    // The sector is 32 cells wide and 40 high, so x runs from 0 to 31 and y from 0 to 39. A cell
    // beyond that would be stored in another file, where the command would not be refused.
    const auto cellInSector = [&] {
        const int x = map.centreX() + map.cursorX(), y = map.centreY() + map.cursorY();
        return x >= 0 && x < 32 && y >= 0 && y < 40;
    };
    // Puts the cursor back on cell (0, 0) and walks right until the cell is of the wanted kind or
    // the sector ends. The ASSERT leaves only the lambda, not the test.
    const auto walkTo = [&](bool system) {
        map.Goto(0, 0, 0);
        map.MoveCursor(-map.cursorX(), -map.cursorY(), 0);
        while ((map.FocusedSystem() != nullptr) != system && cellInSector())
            map.MoveCursor(1, 0, 0);
        ASSERT_TRUE(cellInSector());
    };
    struct Case {
        bool onSystem;
        int command;
        std::string what;
    };
    for (const Case& c : {Case{true, CMD_DELETE_SYSTEM, "The deletion of the system"},
                          Case{false, CMD_CREATE_SYSTEM, "The new system"}}) {
        walkTo(c.onSystem);
        stelvane_test::MessageBoxRecorder boxes({platform::ui::IDYES});
        wnd.RunCommand(c.command);
        ASSERT_FALSE(boxes.asked().empty());
        EXPECT_EQ(boxes.asked().back().text, c.what + " could not be stored in the sector file " + file +
                                                 "; the map shows the sector as it is stored.");
        // After the refusal a system that was there is still shown, and an empty cell is still
        // empty.
        EXPECT_EQ(map.FocusedSystem() != nullptr, c.onSystem) << c.what;
    }
    closeFrame(frame);
}

TEST_F(ViewerWindow, MenusShowOnlyTheKeysTheirTextsName)
{
    CMainFrame* frame = openFrame();
    // Items of these ids show the toolkit's stock keys unless their text names one.
    const int keyed[] = {wxID_EXIT, wxID_CLOSE, wxID_SAVEAS, wxID_NEW,  wxID_OPEN,  wxID_SAVE,      wxID_PRINT,
                         wxID_UNDO, wxID_REDO,  wxID_CUT,    wxID_COPY, wxID_PASTE, wxID_SELECTALL, wxID_FIND};
    std::vector<std::pair<std::string, int>> items;
    for (std::size_t i = 0; i < frame->GetMenuBar()->GetMenuCount(); ++i)
        collect(*frame->GetMenuBar()->GetMenu(i), items);
    bool sawExit = false;
    for (const auto& [label, id] : items) {
        // The text after a tab names the item's key. An item without one must not use a stock id,
        // or the toolkit would show a key of its own.
        if (label.find('\t') == std::string::npos) {
            EXPECT_EQ(std::count(std::begin(keyed), std::end(keyed), id), 0) << label;
        }
        // The exit item has no tab in its label. Seeing it proves that the menus were really
        // walked and that the check above covered at least this item.
        sawExit = sawExit || label == "E&xit";
    }
    EXPECT_TRUE(sawExit);
    closeFrame(frame);
}

TEST_F(ViewerWindow, DoubleClicksOnTheInnerStripAndTheCornersMoveTheMap)
{
    CMainFrame* frame = openFrame();
    UniverseMap& map = frame->view()->map();
    CUniverseMapWnd& wnd = *frame->view()->mapWindow();
    const MapGeometry g = map.geometry();
    const Rect top = g.stripRect(SIDE_TOP, 0);
    wnd.DoubleClickAt(wxPoint(top.left + 3, top.top + 3));
    EXPECT_EQ(map.centreY(), -1);
    // The bottom right corner moves both ways at once, so the centre goes from (0, -1) to (1, 0).
    wnd.DoubleClickAt(wxPoint(g.fullExtent().width - 2, g.fullExtent().height - 2));
    EXPECT_EQ(map.centreX(), 1);
    EXPECT_EQ(map.centreY(), 0);
    closeFrame(frame);
}

TEST_F(ViewerWindow, PrintsTheMapAsOnePdfPageAndGivesTheScreenItsMapBack)
{
    CMainFrame* frame = openFrame();
    UniverseMap& map = frame->view()->map();
    const int rx = map.radiusX();
    const auto file = stelvane_test::home() / "map.pdf";
    std::unique_ptr<wxPrintout> printout(frame->view()->makePrintout());
    // The page is 210 by 297 millimetres, which is A4, at 150 pixels per inch.
    ASSERT_TRUE(platform::ui::printToPdf(*printout, file, {210.0, 297.0, 150}));
    // Printing fits the map to the page, so the radius for the screen has to be restored
    // afterwards.
    EXPECT_EQ(map.radiusX(), rx);
    std::ifstream in(file, std::ios::binary);
    const std::string pdf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    std::size_t pages = 0;
    // Each page object has the type /Page. The node that groups them has /Pages, which begins with
    // the same text, so those matches are left out by comparing 12 characters.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    EXPECT_EQ(pages, 1u);
    closeFrame(frame);
}

}  // namespace
}  // namespace viewer

namespace viewer {
namespace {

// The map's printout, noting the cells it prints and the scale it draws at.
class NotedPrintout : public CMapPrintout {
public:
    using CMapPrintout::CMapPrintout;
    bool OnPrintPage(int page) override
    {
        // The base class goes first, because the map's cells and the DC's scale are to be noted as
        // they stand after the page is drawn.
        const bool printed = CMapPrintout::OnPrintPage(page);
        const UniverseMap& map = view_->map();
        cells = {map.centreX() - map.radiusX(), map.centreY() - map.radiusY(), map.radiusX(), map.radiusY()};
        GetPageSizeMM(&pageMm.x, &pageMm.y);
        // Both directions are written to the same variable, since the test needs just one
        // resolution.
        GetPPIPrinter(&ppi, &ppi);
        double sy = 0;
        GetDC()->GetUserScale(&scale, &sy);
        device = GetDC()->GetSize();
        return printed;
    }
    // Has to be set before the first page is printed, as OnPrintPage uses it without a check.
    CStelView* view_ = nullptr;
    std::array<int, 4> cells{};
    wxSize pageMm, device;
    int ppi = 0;
    double scale = 0;
};

TEST_F(ViewerWindow, PreviewDrawsThePrintedPageScaledToItsPicture)
{
    CMainFrame* frame = openFrame();
    CStelView& view = *frame->view();
    // The preview takes ownership and deletes the printout when it closes, so `previewed` must not
    // be touched after that.
    auto* previewed = new NotedPrintout(view);
    previewed->view_ = &view;
    platform::ui::showPrintPreview(frame, previewed, nullptr);
    pump();
    wxWindow* preview = stelvane_test::findTopLevel("Print Preview");
    ASSERT_NE(preview, nullptr);
    // Zero is the starting value, so this shows that the preview has drawn a page and the noted
    // values are real.
    ASSERT_GT(previewed->ppi, 0);
    const auto previewCells = previewed->cells;
    int width = 0, height = 0;
    previewed->GetPageSizePixels(&width, &height);
    EXPECT_GT(previewed->device.x, 0);
    // The page's width in printer pixels times the scale must fill the picture: a page 1240 wide
    // on a picture 620 wide needs 0.5. One pixel is allowed for rounding.
    EXPECT_NEAR(previewed->scale * width, previewed->device.x, 1.0);
    EXPECT_LE(previewed->scale * height, previewed->device.y + 1.0);

    NotedPrintout printed(view);
    printed.view_ = &view;
    // Copies the page size and resolution before the preview is closed and its printout deleted.
    // With the same page, the PDF must show the same cells.
    const platform::ui::PdfPage page{double(previewed->pageMm.x), double(previewed->pageMm.y), previewed->ppi};
    preview->Close(true);
    pump();
    ASSERT_TRUE(platform::ui::printToPdf(printed, stelvane_test::home() / "page.pdf", page));
    EXPECT_EQ(printed.cells, previewCells);
    // The PDF is drawn at the page's full resolution, so nothing is scaled.
    EXPECT_EQ(printed.scale, 1.0);
    closeFrame(frame);
}

TEST_F(ViewerWindow, PreviewShowsThePageAndTheScreenMapComesBack)
{
    CMainFrame* frame = openFrame();
    const int rx = frame->view()->map().radiusX();
    frame->filePrintPreview();
    pump();
    wxWindow* preview = stelvane_test::findTopLevel("Print Preview");
    ASSERT_NE(preview, nullptr);
    preview->Close(true);
    pump();
    // Idle processing gives windows waiting for deletion the chance to go, so the map is checked
    // after the preview has been cleared away.
    wxTheApp->ProcessIdle();
    EXPECT_EQ(frame->view()->map().radiusX(), rx);
    closeFrame(frame);
}

}  // namespace
}  // namespace viewer
