/*
 * Runs the map's commands the way a user gives them, from the context menu or the frame's menu,
 * and checks the map, the universe and the Sectors folder afterwards. Hooks stand in for whatever
 * would wait for a user: one picks a menu item, one answers file dialogs, recorders answer message
 * boxes, and a ModalScript fills in the dialogs. Each must be in place before the command is
 * given, since the command returns only when its dialog is done. The fixture starts every test
 * from the shipped settings and an empty Sectors folder, so no test sees another's names or
 * systems.
 */
#include "modal_script.h"
#include "viewer_test_support.h"

#include "command_ids.h"
#include "goto_point_dlg.h"
#include "map_flags.h"
#include "sector_name_dlg.h"
#include "universe_map_wnd.h"
#include "view_radius_dlg.h"
#include "wx_ids.h"

#include "file_dialog.h"
#include "message_box.h"
#include "popup_menu.h"
#include "ui_test_support.h"

#include "universe/universe.h"

#include <wx/menu.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace viewer {
namespace {

namespace fs = std::filesystem;
using viewer_test::closeFrame;
using viewer_test::ModalScript;
using viewer_test::openFrame;
using viewer_test::shownDialog;

// The labels of a menu's plain items and sub-menus, and the ids of its items, depth first.
void collect(const wxMenu& menu, std::vector<std::string>& labels, std::vector<int>& ids)
{
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        labels.push_back(item->GetItemLabel().utf8_string());
        // A sub-menu adds its label but no id of its own, so a search through the ids finds only
        // items that can be chosen.
        if (item->IsSubMenu())
            collect(*item->GetSubMenu(), labels, ids);
        else
            ids.push_back(item->GetId());
    }
}

// Chooses the command from the map's context menu, which must offer it.
void chooseFromMenu(CUniverseMapWnd& wnd, int id)
{
    // The hook sees the menu that would pop up, and the id it returns counts as the user's choice.
    // It returns the id even if the menu lacks it, so the expectation is what reports a missing
    // item.
    platform::ui::setPopupMenuHook([id](const wxMenu& menu) {
        std::vector<std::string> labels;
        std::vector<int> ids;
        collect(menu, labels, ids);
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << "the menu offers no " << id;
        return id;
    });
    wnd.OpenContextMenu(wxPoint(5, 5));
    // The hook is taken out again at once, so that a later menu does not get this answer.
    platform::ui::setPopupMenuHook({});
    viewer_test::pump();
}

// The labels the map's context menu shows.
std::vector<std::string> menuLabels(CUniverseMapWnd& wnd)
{
    std::vector<std::string> labels;
    platform::ui::setPopupMenuHook([&](const wxMenu& menu) {
        std::vector<int> ids;
        collect(menu, labels, ids);
        // Returning 0 chooses nothing, so the labels are read without running a command.
        return 0;
    });
    wnd.OpenContextMenu(wxPoint(5, 5));
    platform::ui::setPopupMenuHook({});
    return labels;
}

bool offers(const std::vector<std::string>& labels, const std::string& label)
{
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

void frameCommand(CMainFrame& frame, int id)
{
    // Events carry wxWidgets ids, so the command id is mapped here, while the popup hook above
    // returns it unmapped.
    wxCommandEvent event(wxEVT_MENU, toWxId(id));
    event.SetEventObject(&frame);
    frame.ProcessWindowEvent(event);
    viewer_test::pump();
}

class MapCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        viewer_test::useShippedIni();
        // Files left by an earlier test would change names and systems, and would upset the count
        // of files in the renaming test.
        fs::remove_all(sectors);
        fs::create_directories(sectors);
    }
    // The file hook holds a pointer to this fixture, so it must be gone before the fixture is.
    void TearDown() override { platform::ui::setFileDialogHook({}); }

    // The cells of the flat model's sector (sx, 0) that hold a system, in slot order.
    static std::vector<bool> existence(TUNIVERSE& universe, int32_t sx)
    {
        std::vector<bool> cells;
        // Column by column, 32 columns of 40 rows: the cell at (5, 7) within the sector has the
        // slot 5 * 40 + 7 = 207, which the tests below rely on.
        for (int32_t x = 32 * sx; x < 32 * sx + 32; ++x)
            for (int32_t y = 0; y < 40; ++y)
                cells.push_back(universe.SYSEXISTS(x, y, 0) != 0);
        return cells;
    }

    // Every file dialog answers with the next name.
    void answerFiles(std::vector<std::string> names)
    {
        // The names replace those left from an earlier call, but the requests go on adding up, so
        // the latest one is at the back.
        files = std::move(names);
        platform::ui::setFileDialogHook([this](const platform::ui::FileDialogRequest& r) -> std::optional<std::string> {
            requests.push_back(r);
            // With the names used up, the dialog answers as if it had been cancelled.
            if (files.empty())
                return std::nullopt;
            std::string name = files.front();
            files.erase(files.begin());
            return name;
        });
    }

    const fs::path sectors = stelvane_test::home() / "Sectors";
    std::vector<std::string> files;
    std::vector<platform::ui::FileDialogRequest> requests;
};

TEST_F(MapCommands, GotoFromTheMenuGoesToTheTypedPlaceAndRefusesWhatIsNoNumber)
{
    CMainFrame* frame = openFrame();
    UniverseMap& map = frame->view()->map();
    CUniverseMapWnd& wnd = *frame->view()->mapWindow();
    const std::vector<std::string> labels = menuLabels(wnd);
    // The flat model words its level commands differently from the galaxy: it offers "&Down" and
    // not "&Fall".
    EXPECT_TRUE(offers(labels, "&Fall") == false && offers(labels, "&Down") && offers(labels, "&Goto..."));
    map.Goto(12, 34, 0);
    stelvane_test::MessageBoxRecorder boxes;
    std::string startX;
    bool zShown = true, stayedOpen = false;
    {
        ModalScript script;
        script.then([] { return shownDialog<CGotoPointDlg>("Goto Point") != nullptr; },
                    [&] {
                        auto* dlg = shownDialog<CGotoPointDlg>("Goto Point");
                        startX = dlg->itemText(CGotoPointDlg::X_EDIT);
                        zShown = dlg->item(CGotoPointDlg::Z_EDIT)->IsShown();
                        dlg->setItemText(CGotoPointDlg::X_EDIT, "west");
                        stelvane_test::click(dlg->item(wxID_OK));
                        // Read right after the refused OK: the dialog must still be modal, so that
                        // the number can be corrected in place.
                        stayedOpen = dlg->IsModal();
                        // A value below -32768 would come back changed if the coordinate passed
                        // through 16 bits anywhere on its way.
                        dlg->setItemText(CGotoPointDlg::X_EDIT, "-40000");
                        dlg->setItemText(CGotoPointDlg::Y_EDIT, "77");
                        stelvane_test::click(dlg->item(wxID_OK));
                    });
        chooseFromMenu(wnd, CMD_MAP_GOTO);
    }
    EXPECT_EQ(startX, "12");
    EXPECT_FALSE(zShown);
    EXPECT_TRUE(stayedOpen);
    // One message for two clicks on OK: "west" was refused and -40000 accepted.
    ASSERT_EQ(boxes.asked().size(), 1u);
    EXPECT_EQ(boxes.asked()[0].text, "Please enter an integer.");
    EXPECT_EQ(map.centreX(), -40000);
    EXPECT_EQ(map.centreY(), 77);
    EXPECT_EQ(map.centreZ(), 0);
    closeFrame(frame);
}

TEST_F(MapCommands, TheGalaxyMovesUpAndDownAndGotoTakesItsZ)
{
    // The model is read when the view is made, so the file has to be written before the frame
    // opens.
    stelvane_test::writeHomeFile(viewer_test::INI, "[Setting]\nGalaxy=Sysgen\n");
    CMainFrame* frame = openFrame();
    UniverseMap& map = frame->view()->map();
    CUniverseMapWnd& wnd = *frame->view()->mapWindow();
    const std::vector<std::string> labels = menuLabels(wnd);
    EXPECT_TRUE(offers(labels, "Ri&se") && offers(labels, "&Fall"));
    {
        ModalScript script;
        script.then([] { return shownDialog<CGotoPointDlg>("Goto Point") != nullptr; },
                    [&] {
                        auto* dlg = shownDialog<CGotoPointDlg>("Goto Point");
                        EXPECT_TRUE(dlg->item(CGotoPointDlg::Z_EDIT)->IsShown());
                        dlg->setItemText(CGotoPointDlg::Z_EDIT, "-5");
                        stelvane_test::click(dlg->item(wxID_OK));
                    });
        frameCommand(*frame, CMD_VIEW_GOTO);
    }
    EXPECT_EQ(map.centreZ(), -5);
    // Falling raises z by one, from -5 to -4.
    chooseFromMenu(wnd, CMD_MAP_FALL);
    EXPECT_EQ(map.centreZ(), -4);
    closeFrame(frame);
}

TEST_F(MapCommands, ViewRadiusIsTakenFromZeroToWhatTheMapShowsAndTheWindowGrowsForIt)
{
    CMainFrame* frame = openFrame();
    UniverseMap& map = frame->view()->map();
    // Zoomed out with sector names: 2 x 30 + 24 rx + 12 and 2 x 16 + 24 ry + 18 pixels of 4096.
    stelvane_test::MessageBoxRecorder boxes;
    std::string startX;
    {
        ModalScript script;
        script.then([] { return shownDialog<CViewRadiusDlg>("Set View Radius") != nullptr; },
                    [&] {
                        auto* dlg = shownDialog<CViewRadiusDlg>("Set View Radius");
                        startX = dlg->itemText(CViewRadiusDlg::X_EDIT);
                        // The two values lie just outside the range on either side. A radius of
                        // 167 needs 60 + 4008 + 12 = 4080 pixels, which fits into 4096, while 168
                        // would need 4104.
                        for (const char* wrong : {"-1", "168"}) {
                            dlg->setItemText(CViewRadiusDlg::X_EDIT, wrong);
                            stelvane_test::click(dlg->item(wxID_OK));
                        }
                        dlg->setItemText(CViewRadiusDlg::X_EDIT, "40");
                        // The rows have a limit of their own: 168 needs 32 + 4032 + 18 = 4082
                        // pixels and 169 would need 4106. The 40 typed for the columns stays in
                        // its field while the rows are corrected.
                        dlg->setItemText(CViewRadiusDlg::Y_EDIT, "169");
                        stelvane_test::click(dlg->item(wxID_OK));
                        dlg->setItemText(CViewRadiusDlg::Y_EDIT, "1");
                        stelvane_test::click(dlg->item(wxID_OK));
                    });
        // Taken before the command, which changes the radius that the dialog's first text is
        // compared with.
        const int rx = map.radiusX();
        frameCommand(*frame, CMD_VIEW_RADIUS);
        EXPECT_EQ(startX, std::to_string(rx));
    }
    ASSERT_EQ(boxes.asked().size(), 3u);
    EXPECT_EQ(boxes.asked()[0].text, "Please enter an integer between 0 and 167.");
    EXPECT_EQ(boxes.asked()[1].text, "Please enter an integer between 0 and 167.");
    EXPECT_EQ(boxes.asked()[2].text, "Please enter an integer between 0 and 168.");
    EXPECT_EQ(map.radiusX(), 40);
    EXPECT_EQ(map.radiusY(), 1);
    EXPECT_EQ(frame->view()->mapWindow()->GetClientSize().x, 2 * 30 + 24 * 40 + 12);
    // The map window is now 60 + 960 + 12 = 1032 pixels wide, more than the view shows, so the
    // view has to scroll.
    EXPECT_GT(frame->view()->GetVirtualSize().x, frame->view()->GetClientSize().x);
    closeFrame(frame);
}

TEST_F(MapCommands, ExportImportClearAndResetWorkOnTheCursorsSector)
{
    CMainFrame* frame = openFrame();
    UniverseMap& map = frame->view()->map();
    CUniverseMapWnd& wnd = *frame->view()->mapWindow();
    TUNIVERSE& universe = *frame->view()->universe();
    // Both sectors are recorded before anything changes them. They must differ, or the import
    // further down could not be told from a command that did nothing.
    const std::vector<bool> first = existence(universe, 0), second = existence(universe, 1);
    ASSERT_NE(first, second);

    // Export of sector (0, 0), then one into a folder that is not there.
    const fs::path saved = stelvane_test::home() / "core";
    // The names are used in order, one for each export. The first has no extension, and the file
    // is found below with ".SEC" added.
    answerFiles({saved.string(), "/no/such/folder/core"});
    auto boxes = std::make_unique<stelvane_test::MessageBoxRecorder>();
    chooseFromMenu(wnd, CMD_EXPORT);
    std::ifstream in(saved.string() + ".SEC");
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    // The exported file has one line for each system, and empty cells leave no line.
    EXPECT_EQ(lines, static_cast<std::size_t>(std::count(first.begin(), first.end(), true)));
    chooseFromMenu(wnd, CMD_EXPORT);
    ASSERT_EQ(boxes->asked().size(), 1u);
    EXPECT_EQ(boxes->asked()[0].text, "Cannot export the sector to /no/such/folder/core.SEC.");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(requests[0].extension, ".SEC");

    // Clear the next sector: No keeps it, Yes empties it.
    boxes.reset();  // one recorder at a time: each puts back the hook it found
    boxes =
        std::make_unique<stelvane_test::MessageBoxRecorder>(std::deque<int>{platform::ui::IDNO, platform::ui::IDYES});
    map.Goto(32 + 5, 7, 0);
    // The commands act on the cursor's sector, and Goto may leave the cursor away from the centre.
    // Moving it back by its own offset puts it on (37, 7), which is cell (5, 7) of sector (1, 0).
    map.MoveCursor(-map.cursorX(), -map.cursorY(), 0);
    chooseFromMenu(wnd, CMD_CLEAR_SECTOR);
    // The first answer was No, so the sector must be just as it was recorded.
    EXPECT_EQ(existence(universe, 1), second);
    chooseFromMenu(wnd, CMD_CLEAR_SECTOR);
    EXPECT_EQ(boxes->asked()[1].text, "Clear all systems from sector: are you sure?");
    EXPECT_EQ(existence(universe, 1), std::vector<bool>(first.size(), false));
    // The map has to drop the system it held under the cursor too, not just the universe its own.
    EXPECT_EQ(map.FocusedSystem(), nullptr);

    // Import the exported sector there; a file that is not there changes nothing.
    answerFiles({saved.string() + ".SEC", (stelvane_test::home() / "missing.SEC").string()});
    chooseFromMenu(wnd, CMD_IMPORT);
    // The file came from sector (0, 0) but fills sector (1, 0): the systems land in the cursor's
    // sector at the same places within it.
    EXPECT_EQ(existence(universe, 1), first);
    EXPECT_EQ(map.FocusedSystem() != nullptr, first[5 * 40 + 7]);
    EXPECT_FALSE(requests.back().save);
    chooseFromMenu(wnd, CMD_IMPORT);
    EXPECT_EQ(boxes->asked().back().text,
              "Cannot import the sector from " + (stelvane_test::home() / "missing.SEC").string() + ".");
    // The failed import must leave the earlier one whole, not a sector emptied in advance.
    EXPECT_EQ(existence(universe, 1), first);

    // Reset gives the sector its generated systems back.
    boxes.reset();
    {
        stelvane_test::MessageBoxRecorder yes({platform::ui::IDYES});
        chooseFromMenu(wnd, CMD_RESET_SECTOR);
        EXPECT_EQ(yes.asked()[0].text, "Reset all systems in sector to generated: are you sure?");
    }
    // Equal to the record made at the start, so neither the clearing nor the import has left a
    // trace.
    EXPECT_EQ(existence(universe, 1), second);
    EXPECT_EQ(map.FocusedSystem() != nullptr, second[5 * 40 + 7]);
    closeFrame(frame);
}

TEST_F(MapCommands, ADoubleClickOnASectorStripRenamesTheSectorOfItsRowAndKeepsTheName)
{
    CMainFrame* frame = openFrame();
    UniverseMap& map = frame->view()->map();
    CUniverseMapWnd& wnd = *frame->view()->mapWindow();
    TUNIVERSE& universe = *frame->view()->universe();
    chooseFromMenu(wnd, CMD_SHOW_SUBNAME);
    ASSERT_EQ(map.flags() & MAP_SUBSECTOR_NAMES, MAP_SUBSECTOR_NAMES);
    map.Goto(10, 38, 0);  // the top row lies in sector (0, 0), the bottom one in (0, 1)
    // Sectors are 40 rows high, so the bottom row has to reach row 40 or beyond for the two strips
    // to name different sectors.
    ASSERT_GT(map.centreY() + map.radiusY(), 39);
    // The geometry is a copy made from the radius, flags and centre of the moment, so it is taken
    // only after the menu command and Goto have settled them.
    const MapGeometry g = map.geometry();
    const Rect top = g.sectorStrip(SIDE_TOP), bottom = g.sectorStrip(SIDE_BOTTOM);
    // The strips are clicked near their left end, so the names are looked up for the leftmost
    // visible column.
    const int32_t column = map.centreX() - map.radiusX();
    const int32_t topRow = map.centreY() - map.radiusY(), bottomRow = map.centreY() + map.radiusY();
    const std::string bottomName = universe.SSECNAME(column, bottomRow, 0);
    std::string shown;
    {
        ModalScript script;
        script.then([] { return shownDialog<CSectorNameDlg>("Sector") != nullptr; },
                    [&] {
                        auto* dlg = shownDialog<CSectorNameDlg>("Sector");
                        shown = dlg->itemText(CSectorNameDlg::NAME_EDIT);
                        dlg->setItemText(CSectorNameDlg::NAME_EDIT, "Harrow Deep");
                        stelvane_test::click(dlg->item(wxID_OK));
                    });
        // The old name is copied before the double click, because the script renames the sector
        // before DoubleClickAt returns.
        const std::string before = universe.SSECNAME(column, topRow, 0);
        wnd.DoubleClickAt(wxPoint(top.left + 2, top.top + 2));
        EXPECT_EQ(shown, before);
    }
    EXPECT_EQ(std::string(universe.SSECNAME(column, topRow, 0)), "Harrow Deep");
    // Only the sector of the clicked strip's row is renamed; the one below keeps its name.
    EXPECT_EQ(std::string(universe.SSECNAME(column, bottomRow, 0)), bottomName);
    // The folder started empty, so the single entry is what the renaming stored.
    EXPECT_EQ(std::distance(fs::directory_iterator(sectors), fs::directory_iterator()), 1);
    // Cancel on the bottom strip keeps its name.
    {
        ModalScript script;
        script.then([] { return shownDialog<CSectorNameDlg>("Sector") != nullptr; },
                    [&] {
                        auto* dlg = shownDialog<CSectorNameDlg>("Sector");
                        shown = dlg->itemText(CSectorNameDlg::NAME_EDIT);
                        dlg->setItemText(CSectorNameDlg::NAME_EDIT, "Lost");
                        stelvane_test::click(dlg->item(wxID_CANCEL));
                    });
        wnd.DoubleClickAt(wxPoint(bottom.left + 2, bottom.top + 2));
    }
    EXPECT_EQ(shown, bottomName);
    EXPECT_EQ(std::string(universe.SSECNAME(column, bottomRow, 0)), bottomName);
    closeFrame(frame);
    // The next run shows the name.
    CMainFrame* again = openFrame();
    EXPECT_EQ(std::string(again->view()->universe()->SSECNAME(column, topRow, 0)), "Harrow Deep");
    closeFrame(again);
}

}  // namespace
}  // namespace viewer
