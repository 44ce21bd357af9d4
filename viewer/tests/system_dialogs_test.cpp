/*
 * Tests the viewer's system windows on generated systems: some are painted into bitmaps and
 * checked for lit pixels, others are filled, clicked or sent key events and then read back. The
 * SystemDialogs fixture picks a system whose root has the kinds of satellites the tests look up,
 * so they use those lookups without a null check. MapEdit opens the main frame instead and edits
 * the system under the map's cursor, so its changes go through the sector files. A modal dialog
 * blocks the code that opens it, so whenShown has to be called before the command that does.
 */
#include "body_list_box.h"
#include "command_ids.h"
#include "mainworld_edit_dlg.h"
#include "orbit_diagram_wnd.h"
#include "sample_words_dlg.h"
#include "system_fixture.h"
#include "travel_times_dlg.h"
#include "viewer_test_support.h"
#include "system_store.h"
#include "travel_times.h"
#include "world_detail_dlgs.h"

#include "bitmap_button.h"
#include "popup_menu.h"
#include "ui_test_support.h"

#include "orbits/bodyworld.h"

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace viewer {
namespace {

using viewer_test::satelliteOf;

// Runs `act` on the modal top-level window of that title once it shows, then
// ends it with `answer` (0: `act` ends it).
template <typename Dlg>
void whenShown(const char* title, std::function<void(Dlg&)> act, int answer = wxID_OK)
{
    // The call is queued and runs inside the dialog's own modal loop, after whenShown has
    // returned, which is why everything is captured by value. A missing window, or one of another
    // type, gives null here, and the ASSERT then leaves only this lambda.
    wxTheApp->CallAfter([=] {
        auto* d = dynamic_cast<Dlg*>(stelvane_test::findTopLevel(title));
        ASSERT_NE(d, nullptr) << title;
        act(*d);
        if (answer != 0)
            d->EndModal(answer);
    });
}

// Says whether a pixel of `r` is clearly brighter than black: the three channels must add up to
// more than 90, so (30, 30, 30) does not count and (31, 30, 30) does. Right and bottom are
// exclusive.
bool lit(const wxImage& image, const Rect& r)
{
    // The rectangle is clipped to the image, so one that lies partly outside is searched only
    // where it overlaps, and an empty or wholly outside one gives false.
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, image.GetHeight()); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, image.GetWidth()); ++x)
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) > 90)
                return true;
    return false;
}

void savePicture(const wxImage& image, const std::string& name)
{
    // The handler list is global to the program and takes ownership of the new handler, so it is
    // added only when no PNG handler is there yet.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    image.SaveFile(name + ".png", wxBITMAP_TYPE_PNG);  // kept beside the run for a look
}

class SystemDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        viewer_test::useShippedIni();
        frame = new wxFrame(nullptr, wxID_ANY, "host");
        // The world and the giant must have satellites of their own, while the toids body need
        // only exist. Tests rely on this when they take `world->satellites` or look up the giant's
        // row.
        system = viewer_test::findSystem(universe, [](TSYSTEM& s) {
            TBODY* root = s.SYSTEMROOT();
            TBODY* world = satelliteOf(*root, BODY_WORLD, true);
            return world && satelliteOf(*root, BODY_GIANT, true) && satelliteOf(*root, BODY_TOIDS);
        });
        ASSERT_NE(system, nullptr);
    }
    void TearDown() override
    {
        // Destroy only schedules a top-level window for deletion. Pumping events lets that happen
        // before the system goes back to the universe.
        frame->Destroy();
        viewer_test::pump();
        universe.DELETE(system);
    }

    stelvane_test::MessageRecorder messages;
    TIMPERIUM universe;
    TSYSTEM* system = nullptr;
    wxFrame* frame = nullptr;
};

TEST_F(SystemDialogs, TheOrbitDiagramDrawsEveryShownBodyAndItsFocus)
{
    COrbitDiagramWnd wnd(frame, wxRect(0, 0, 330, 240));
    wnd.diagram().Start(system->root);
    wxBitmap bitmap(330, 240, 24);
    {
        // The DC lives in its own block because a bitmap must no longer be selected into a DC when
        // it is converted to an image.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        wnd.Paint(dc, Rect{0, 0, 330, 240});
    }
    const wxImage image = bitmap.ConvertToImage();
    savePicture(image, "orbit-diagram");
    int drawn = 0;
    for (const DiagramBody& d : wnd.diagram().Scene(Rect{0, 0, 330, 240})) {
        // The icon is shrunk by 2 pixels on each side, so the lit pixel has to come from its
        // inside and not from its edge or something beside it.
        const Rect inner{d.icon.left + 2, d.icon.top + 2, d.icon.right - 2, d.icon.bottom - 2};
        // Bodies whose shrunk icon does not lie wholly in the 330 by 240 picture are passed over,
        // since the drawing may cut them off.
        if (inner.left >= 0 && inner.right <= 330 && inner.top >= 0 && inner.bottom <= 240) {
            EXPECT_TRUE(lit(image, inner)) << d.label;
            ++drawn;
        }
    }
    // Without this the loop would also pass if no body lay inside the picture.
    EXPECT_GT(drawn, 2);
    // The label stands right of the icon, the root's in the middle.
    EXPECT_TRUE(lit(image, Rect{165 + 12, 120, 165 + 40, 132}));
}

TEST_F(SystemDialogs, TheBodyListDrawsTreeLinesIconsAndTexts)
{
    CBodyListBox box(frame, 1002, wxRect(0, 0, 330, 240));
    box.Fill(system->root);
    // With every branch open the row count covers the whole tree, and the bitmap below gets 12
    // pixels of height for each row.
    box.ExpandAll();
    const int rows = box.list().count();
    wxBitmap bitmap(330, 12 * rows, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        for (int n = 0; n < rows; ++n)
            box.DrawRow(dc, wxRect(0, 12 * n, 330, 12), static_cast<std::size_t>(n));
    }
    const wxImage image = bitmap.ConvertToImage();
    savePicture(image, "body-list");
    for (int n = 0; n < rows; ++n) {
        TBODY& body = *box.list().items()[static_cast<std::size_t>(n)];
        // The row's rectangles are relative to a row at the top, so they are shifted down by 12
        // pixels a row: those of row 3 move by 36.
        const BodyRow row = bodyRow(body, box.list().expanded(body), 330);
        EXPECT_TRUE(lit(image, row.icon.shifted(0, 12 * n))) << n;
        EXPECT_TRUE(lit(image, row.nameBox.shifted(0, 12 * n))) << n;
        // Row 0 is the root, which has no orbit text, so its orbit box must stay dark while the
        // one in each later row is lit.
        EXPECT_EQ(lit(image, row.orbitBox.shifted(0, 12 * n)), n > 0) << n;
    }
    // A right click selects the row and offers the body menu, whose commands come back to the list.
    std::vector<int> offered;
    // The hook stands in for the user: it notes the ids found one level down, in the submenus, and
    // its return value is taken as the chosen command.
    platform::ui::setPopupMenuHook([&](const wxMenu& menu) {
        for (const wxMenuItem* top : menu.GetMenuItems())
            for (const wxMenuItem* item : top->GetSubMenu()->GetMenuItems())
                offered.push_back(item->GetId());
        return CMD_BODY_WORDS;
    });
    stelvane_test::MessageBoxRecorder boxes;
    // The 4 pixels put the click inside the giant's row: for index 2 the y is 28, within 24 to 35.
    box.RightClickAt(wxPoint(40, 12 * box.list().IndexOf(satelliteOf(*system->root, BODY_GIANT)) + 4));
    // The hook refers to the local `offered`, so it is taken away before that variable goes out of
    // scope.
    platform::ui::setPopupMenuHook({});
    EXPECT_EQ(offered, (std::vector<int>{CMD_BODY_ANIMALS, CMD_BODY_WORDS, CMD_TRAVEL_TIMES}));
    EXPECT_EQ(box.SelectedBody()->kind, BODY_GIANT);
    ASSERT_EQ(boxes.asked().size(), 1u);
    EXPECT_EQ(boxes.asked()[0].text, "Words are only available for populated bodies.");
}

TEST_F(SystemDialogs, DetailDialogsShowTheirWorldsTexts)
{
    // The cast rests on satelliteOf having matched BODY_WORLD.
    auto& world = static_cast<TBODYWORLD&>(*satelliteOf(*system->root, BODY_WORLD, true));
    CSizeDetailsDlg size(world, frame);
    for (const DetailText& t : sizeDetails(world))
        EXPECT_EQ(size.itemText(t.id), t.text) << t.id;
    CTechDetailDlg tech(world, frame);
    for (const DetailText& t : techDetails(world))
        EXPECT_EQ(tech.itemText(t.id), t.text) << t.id;
    CHydrosphereDetailsDlg hydro(world, frame);
    // The limit itself belongs to the lower case: 50 percent water gives "Oceans", 51 gives
    // "MinCont".
    EXPECT_EQ(hydro.itemText(1019), world.waterPercent > 50 ? "MinCont" : "Oceans");
    // Customs are listed sorted by their text.
    for (TCUSTOM& c : world.customs)
        c.format = -1;
    // The slots not set here keep format -1 and are expected to be left out of the list, which
    // makes the count below exactly 3.
    world.customs[0] = {1, 0, 0};
    world.customs[3] = {0, 0, 1};
    world.customs[5] = {2, 3, 4};
    CPopulationDetailsDlg population(world, frame);
    // The dialog is never shown, so its initialisation is called by hand before the list is read.
    population.InitDialog();
    auto* customs = static_cast<wxListBox*>(population.item(CPopulationDetailsDlg::CUSTOMS_LIST));
    ASSERT_EQ(customs->GetCount(), 3u);
    EXPECT_LE(customs->GetString(0), customs->GetString(1));
    EXPECT_LE(customs->GetString(1), customs->GetString(2));
}

TEST_F(SystemDialogs, TravelTimesOpenOnTheBodyWithBothListsExpandedAndFollowTheGravity)
{
    TBODY* world = satelliteOf(*system->root, BODY_WORLD, true);
    // Not null, because the fixture accepts only a system whose matching world has satellites.
    TBODY* moon = world->satellites;
    CTravelTimesDlg dlg(*moon, frame);
    dlg.InitDialog();
    EXPECT_EQ(dlg.fromList()->SelectedBody(), moon);
    EXPECT_EQ(dlg.toList()->SelectedBody(), moon);
    // Both lists show the same bodies, so the bit each one uses must differ from the other's.
    EXPECT_NE(dlg.fromList()->list().bit(), dlg.toList()->list().bit());
    // From and To are the same body at first, so there is no distance to cover.
    EXPECT_EQ(dlg.itemText(CTravelTimesDlg::TIME), " 0.0 m");
    EXPECT_EQ(dlg.itemText(CTravelTimesDlg::TO_ORBIT), travelTimes(*moon, *moon, 1.0).toOrbit);
    EXPECT_EQ(dlg.itemText(CTravelTimesDlg::MANEUVER), "1");
    // Another To body changes the time only.
    dlg.toList()->SelectBody(system->root);
    dlg.Compute();
    EXPECT_EQ(dlg.itemText(CTravelTimesDlg::TIME), travelTimes(*moon, *system->root, 1.0).time);
    // The orbit time still belongs to the From body, which has not changed.
    EXPECT_EQ(dlg.itemText(CTravelTimesDlg::TO_ORBIT), travelTimes(*moon, *moon, 1.0).toOrbit);
    stelvane_test::click(dlg.item(CTravelTimesDlg::UP));
    EXPECT_EQ(dlg.itemText(CTravelTimesDlg::MANEUVER), "2");
    EXPECT_EQ(dlg.itemText(CTravelTimesDlg::TIME), travelTimes(*moon, *system->root, 2.0).time);
    // The click on UP took 1 to 2, and three clicks on DOWN take 2 through 1 and 0.5 to 0.25.
    for (int k = 0; k < 3; ++k)
        stelvane_test::click(dlg.item(CTravelTimesDlg::DOWN));
    EXPECT_EQ(dlg.itemText(CTravelTimesDlg::MANEUVER), "0.25");
    // Text that is no number keeps the gravity; one out of range is taken, with a message.
    stelvane_test::MessageBoxRecorder boxes;
    dlg.setItemText(CTravelTimesDlg::MANEUVER, "fast");
    dlg.Compute();
    EXPECT_EQ(dlg.gravities(), 0.25);
    dlg.setItemText(CTravelTimesDlg::MANEUVER, "-3");
    dlg.Compute();
    // The value is stored in spite of the message, but no time is shown for it.
    EXPECT_EQ(dlg.gravities(), -3.0);
    EXPECT_EQ(dlg.itemText(CTravelTimesDlg::TIME), "");
    dlg.setItemText(CTravelTimesDlg::MANEUVER, "0");
    dlg.Compute();
    EXPECT_EQ(dlg.itemText(CTravelTimesDlg::TO_100_DIAMETERS), "");
    // "fast" and "-3" each bring one message. Zero lies within the allowed range and brings none,
    // though its time text is empty as well.
    ASSERT_EQ(boxes.asked().size(), 2u);
    EXPECT_EQ(boxes.asked()[0].text, "Please enter a number.");
    EXPECT_EQ(boxes.asked()[1].text, "Please enter a number between 0 and 100.");
}

TEST_F(SystemDialogs, SampleWordsFillAHundredAndMoreGivesTheNextHundred)
{
    // The expected words are made from a copy, so whatever sampleWords changes in the language
    // does not move the dialog off its starting point.
    TLANGUAGE copy = system->mainWorld.language;
    const std::vector<std::string> expected = sampleWords(copy, 200);
    CSampleWordsDlg dlg(system->mainWorld, frame);
    dlg.InitDialog();
    auto* list = static_cast<wxListCtrl*>(dlg.item(CSampleWordsDlg::LIST));
    ASSERT_EQ(list->GetItemCount(), 100);
    EXPECT_EQ(list->GetItemText(0).utf8_string(), expected[0]);
    EXPECT_EQ(list->GetItemText(99).utf8_string(), expected[99]);
    // Escape presses "&More".
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(&dlg);
    dlg.ProcessWindowEvent(escape);
    ASSERT_EQ(list->GetItemCount(), 100);
    // The new words replace the old ones: the list still has 100 rows and starts with the 101st
    // word of the sequence.
    EXPECT_EQ(list->GetItemText(0).utf8_string(), expected[100]);
    EXPECT_TRUE(dlg.IsShown() || !dlg.IsModal());
}

// The map's Edit command on its cursor's system.
class MapEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Edits are written to sector files, so the files of earlier tests must go before the
        // frame opens and reads the map.
        std::filesystem::remove_all(stelvane_test::home() / "Sectors");
        viewer_test::useShippedIni();
        frame = viewer_test::openFrame();
        map = &frame->view()->map();
        // Moves right until the cursor stands on a system. The tests then use FocusedSystem
        // without a null check.
        while (!map->FocusedSystem())
            map->MoveCursor(1, 0, 0);
    }
    void TearDown() override { viewer_test::closeFrame(frame); }

    // Edits the name and the starport in the dialog and presses OK.
    void edit()
    {
        whenShown<CMainworldEditDlg>(
            "Mainworld Edit",
            [](CMainworldEditDlg& d) {
                d.setItemText(CMainworldEditDlg::NAME_EDIT, "Newhaven");
                // A click on the starport button must not throw away the name typed just before,
                // which the next line checks.
                stelvane_test::click(d.item(1094));
                EXPECT_EQ(d.itemText(CMainworldEditDlg::NAME_EDIT), "Newhaven");
                stelvane_test::click(d.item(wxID_OK));
            },
            0);
        // Returns only after the dialog has closed, so callers can look at the result at once.
        frame->view()->mapWindow()->RunCommand(CMD_EDIT);
    }
    // The system of the cursor's cell generated afresh.
    std::string storedName()
    {
        // Going to the present centre makes the map load its cells again, so the name comes from
        // storage and not from the edited object. System pointers taken earlier should not be used
        // after it.
        map->Goto(map->centreX(), map->centreY(), map->centreZ());
        return map->FocusedSystem()->mainWorld.SNAME();
    }

    stelvane_test::MessageRecorder messages;
    CMainFrame* frame = nullptr;
    UniverseMap* map = nullptr;
};

TEST_F(MapEdit, AnEditIsSavedAndReadBackThroughTheMap)
{
    const char port = map->FocusedSystem()->mainWorld.upp.por.CVAL();
    edit();
    EXPECT_EQ(storedName(), "Newhaven");
    // One click moves the port to the next letter, so A becomes B, but both G and Y go to X.
    const char expected = port == 'G' ? 'X' : port == 'Y' ? 'X' : static_cast<char>(port + 1);
    EXPECT_EQ(map->FocusedSystem()->mainWorld.upp.por.CVAL(), expected);
    // Cancel changes nothing.
    whenShown<CMainworldEditDlg>(
        "Mainworld Edit", [](CMainworldEditDlg& d) { d.setItemText(CMainworldEditDlg::NAME_EDIT, "Other"); },
        wxID_CANCEL);
    // The dialog's name field holds "Other" when Cancel ends it, so an unchanged name shows that
    // the text was dropped.
    frame->view()->mapWindow()->RunCommand(CMD_EDIT);
    EXPECT_EQ(map->FocusedSystem()->mainWorld.SNAME(), std::string("Newhaven"));
}

TEST_F(MapEdit, ARefusedSaveSaysWhereAndTheMapShowsWhatIsStored)
{
    const std::string before = map->FocusedSystem()->mainWorld.SNAME();
    const std::string file = sectorFileOf(*map->FocusedSystem());
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the edit tries to save. SetUp removed the directory, which is why it is created
    // first.
    std::ofstream(file, std::ios::binary) << "damaged";
    stelvane_test::MessageBoxRecorder boxes;
    edit();
    ASSERT_EQ(boxes.asked().size(), 1u);
    EXPECT_NE(boxes.asked()[0].text.find(file), std::string::npos);
    EXPECT_NE(boxes.asked()[0].text.find("Newhaven"), std::string::npos);
    // The old name must be back at once, and the next line checks that a fresh load gives it too.
    EXPECT_EQ(map->FocusedSystem()->mainWorld.SNAME(), before);
    EXPECT_EQ(storedName(), before);
}

TEST_F(MapEdit, ADoubleClickOnASystemOpensItsBodies)
{
    const Rect cell = map->geometry().cellRect(map->cursorX(), map->cursorY());
    TSYSTEM* system = map->FocusedSystem();
    std::string line;
    whenShown<platform::ui::Dialog>("Expanded System", [&](platform::ui::Dialog& d) { line = d.itemText(1003); });
    // Blocks until the queued action has read the line and OK has closed the dialog, so the
    // captured `line` is set and still in scope when it is used.
    frame->view()->mapWindow()->DoubleClickAt(wxPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    EXPECT_EQ(line, system->mainWorld.SONELINE(nullptr));
    EXPECT_EQ(map->FocusedSystem(), system);  // the map keeps its system
}

TEST_F(SystemDialogs, ADoubleClickOnASpectralButtonMovesAboutOneClass)
{
    system->mainWorld.stars[0].spectral = 54;
    CMainworldEditDlg dlg(system->mainWorld, frame);
    dlg.Show();
    viewer_test::pump();
    wxWindow* down = dlg.item(1117);
    // The first press and release make a click, which takes 54 to 53. The double click that
    // follows takes off another 9.
    for (wxEventType t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP}) {
        wxMouseEvent e(t);
        e.SetPosition(wxPoint(3, 3));
        e.SetEventObject(down);
        down->ProcessWindowEvent(e);
    }
    EXPECT_EQ(dlg.itemText(1120), "G4");  // K4 (54) less 1 and 9: 44
    EXPECT_EQ(dlg.edit().star(0).spectral, 44);
    dlg.Hide();
}

TEST(BitmapButton, ADoubleClickIsOneClickAndOneNotice)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "buttons");
    auto* button = new platform::ui::BitmapButton(frame, 1116, "Up", wxPoint(0, 0), wxSize(12, 7));
    EXPECT_TRUE(button->autoLoad(platform::ui::programResources("stelview")));
    // Loading the pictures must leave the button at the size it was created with.
    EXPECT_EQ(button->GetSize(), wxSize(12, 7));
    frame->Show();  // only a shown button takes the mouse
    viewer_test::pump();
    int clicks = 0, notices = 0;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; });
    button->Bind(platform::ui::EVT_BUTTON_DOUBLE_CLICKED, [&](wxCommandEvent&) { ++notices; });
    // Hands the event straight to the button's handlers, so the counts are up to date when it
    // returns.
    const auto send = [&](wxEventType type) {
        wxMouseEvent e(type);
        e.SetPosition(wxPoint(3, 3));
        e.SetEventObject(button);
        button->ProcessWindowEvent(e);
    };
    // The events of a double click as GTK gives them: a second press before the double click.
    for (wxEventType t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP})
        send(t);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(notices, 1);
    // A plain click afterwards must count again, so the double click may leave no state behind
    // that swallows the next press.
    send(wxEVT_LEFT_DOWN);
    send(wxEVT_LEFT_UP);
    EXPECT_EQ(clicks, 2);
    frame->Destroy();
    viewer_test::pump();
}

}  // namespace
}  // namespace viewer
