/*
 * Drives the route dialog through its controls, menus and modal loop, and checks the routes it
 * lists. The fixture opens a viewer on a sector holding three known systems, so route lengths can
 * be worked out by hand. Because a modal dialog blocks the test body, actions are queued in a
 * ModalScript beforehand and run on timers inside the dialog's loop, waiting where needed for a
 * search to finish. Results are checked in those steps or after the loop returns, including that
 * no search is left running.
 */
#include "modal_script.h"
#include "viewer_test_support.h"

#include "command_ids.h"
#include "route_dlg.h"
#include "system_list_box.h"
#include "universe_map_wnd.h"

#include "clipboard_text.h"
#include "message_box.h"
#include "popup_menu.h"
#include "ui_test_support.h"

#include <wx/app.h>

#include "universe/universe.h"

#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>

namespace viewer {
namespace {

namespace fs = std::filesystem;
using viewer_test::closeFrame;
using viewer_test::ModalScript;
using viewer_test::openFrame;
using viewer_test::shownDialog;

// Picks a command without a real popup: the hook receives the menu, checks that it offers the id
// and returns it as the choice. For CMD_ROUTE the call returns only after the opened dialog has
// closed. The hook is cleared afterwards so that it cannot answer a later menu.
void chooseFromMenu(CUniverseMapWnd& wnd, int id)
{
    platform::ui::setPopupMenuHook([id](const wxMenu& menu) {
        EXPECT_NE(menu.FindItem(id), nullptr) << "the menu offers no " << id;
        return id;
    });
    wnd.OpenContextMenu(wxPoint(5, 5));
    platform::ui::setPopupMenuHook({});
}

// Typing into the jump field, and clicking the switch, as a user does.
void typeJump(CRouteDlg& dlg, const char* text)
{
    // wxTextCtrl's SetValue also sends a text event, so the dialog reacts as it does to typing;
    // ChangeValue would be silent.
    dynamic_cast<wxTextCtrl*>(dlg.item(CRouteDlg::JUMP_EDIT))->SetValue(text);
}

// A checkbox's SetValue sends no event, so the click is made by hand after the state is set. As a
// command event it travels up from the box to the dialog.
void setNullPoints(CRouteDlg& dlg, bool on)
{
    auto* box = dynamic_cast<wxCheckBox*>(dlg.item(CRouteDlg::NULL_POINTS));
    box->SetValue(on);
    wxCommandEvent click(wxEVT_CHECKBOX, CRouteDlg::NULL_POINTS);
    click.SetEventObject(box);
    box->ProcessWindowEvent(click);
}

void pressKey(wxWindow& window, int key)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key;
    window.ProcessWindowEvent(event);
}

// The viewer on a cleared sector (0, 0) with systems at (2, 2), (4, 2) and (6, 2).
class RouteDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        viewer_test::useShippedIni();
        // Sector files left by an earlier test would bring their systems back, so the folder is
        // emptied before the frame opens.
        fs::remove_all(stelvane_test::home() / "Sectors");
        fs::create_directories(stelvane_test::home() / "Sectors");
        // A place on the clipboard becomes the start of a new route, so text that names no place
        // keeps earlier contents from steering a test.
        platform::ui::copyText("no place");
        frame = openFrame();
        universe = frame->view()->universe();
        universe->CLEARSECTOR(0, 0, 0);
        for (int32_t x : {2, 4, 6})
            universe->SETSYSEXISTS(1, x, 2, 0);
    }
    void TearDown() override { closeFrame(frame); }

    std::string jumpCount(CRouteDlg& dlg) { return dlg.itemText(CRouteDlg::JUMP_COUNT); }
    // The start is listed too, so a route of n jumps has n + 1 items.
    std::size_t listed(CRouteDlg& dlg) { return dlg.routeList().list().items().size(); }

    CMainFrame* frame = nullptr;
    TUNIVERSE* universe = nullptr;
};

TEST_F(RouteDialog, TheMapsRouteStartsAtTheClipboardsPlaceAndItsCopyComesBackToTheMap)
{
    UniverseMap& map = frame->view()->map();
    CUniverseMapWnd& wnd = *frame->view()->mapWindow();
    map.Goto(6, 2, 0);
    // Moving the cursor by minus its own offset puts it on the centre cell, here the system at (6,
    // 2).
    map.MoveCursor(-map.cursorX(), -map.cursorY(), 0);
    ASSERT_NE(map.FocusedSystem(), nullptr);
    platform::ui::copyText("2,2,0/");
    Position from, to;
    std::size_t items = 0;
    std::string count;
    bool searchingShown = true;
    {
        // The script must exist before the menu call that opens the dialog, and its destructor at
        // the end of the block reports steps that did not run.
        ModalScript script;
        script.then(
            [] {
                auto* dlg = shownDialog<CRouteDlg>("Route Calculator");
                // Each map's move is queued: the route is the last one once none is left.
                return dlg && !wxTheApp->HasPendingEvents() && !dlg->searching() &&
                       !dlg->routeList().list().items().empty();
            },
            [&] {
                auto* dlg = shownDialog<CRouteDlg>("Route Calculator");
                // Values are copied out because the dialog is closed by the end of this step and
                // cannot be asked later.
                from = {dlg->fromMap().centreX(), dlg->fromMap().centreY(), dlg->fromMap().centreZ()};
                to = {dlg->toMap().centreX(), dlg->toMap().centreY(), dlg->toMap().centreZ()};
                items = listed(*dlg);
                count = jumpCount(*dlg);
                searchingShown = dlg->item(CRouteDlg::SEARCHING)->IsShown();
                chooseFromMenu(*dlg->toWindow(), CMD_SYSTEM_COPY);
                stelvane_test::click(dlg->item(wxID_OK));
            });
        chooseFromMenu(wnd, CMD_ROUTE);
    }
    EXPECT_EQ(from.x, 2);
    EXPECT_EQ(to.x, 6);
    EXPECT_EQ(to.y, 2);
    // With jump 2 the route goes (2, 2), (4, 2), (6, 2): three items, two jumps.
    EXPECT_EQ(items, 3u);
    EXPECT_EQ(count, "2 jumps");
    EXPECT_FALSE(searchingShown);
    EXPECT_FALSE(RouteCalculator::SearchRunning());
    // The map is moved far off first, so that only the paste can bring it back to (6, 2).
    map.Goto(-50, -50, 0);
    chooseFromMenu(wnd, CMD_PASTE);
    EXPECT_EQ(map.centreX(), 6);
    EXPECT_EQ(map.centreY(), 2);
}

TEST_F(RouteDialog, ASearchChangedWhileItRunsStartsAgainAndBadJumpsStartNothing)
{
    stelvane_test::MessageBoxRecorder boxes;
    CRouteDlg dlg(*universe, frame);
    dlg.fromMap().Goto(10, 10, 0);
    dlg.toMap().Goto(20, 10, 0);
    bool runningAtFirst = false, shownWhileRunning = false;
    std::string firstCount;
    ModalScript script;
    script
        .then([&] { return dlg.toWindow() != nullptr; },
              [&] {
                  // Jump 2 without null points finds nothing: the start alone at once.
                  firstCount = jumpCount(dlg);
                  typeJump(dlg, "1");
                  setNullPoints(dlg, true);
                  runningAtFirst = dlg.searching();
                  shownWhileRunning = dlg.item(CRouteDlg::SEARCHING)->IsShown();
                  // The key moves the destination from x = 20 to 19 in the middle of the search;
                  // the next step waits for both the move and the new search's end.
                  pressKey(*dlg.toWindow(), WXK_LEFT);
              })
        .then([&] { return dlg.toMap().centreX() == 19 && !dlg.searching(); },
              [&] {
                  // From x = 10 to 19 at jump 1 is nine jumps, ten items with the start. A route
                  // to 20 would give eleven.
                  EXPECT_EQ(listed(dlg), 10u);
                  EXPECT_EQ(jumpCount(dlg), "9 jumps");
                  const SystemListItem& last = dlg.routeList().list().items().back();
                  // The destination is an empty place reached as a null point, so the item has a
                  // number but no system.
                  EXPECT_EQ(last.system, nullptr);
                  EXPECT_EQ(last.shortNumber, std::string(universe->SSHORTNUM(19, 10, 0)));
                  // An empty field and a value above 6 bring up one message each, in this order,
                  // and leave the listed route as it was.
                  typeJump(dlg, "");
                  typeJump(dlg, "7");
                  EXPECT_FALSE(dlg.searching());
                  EXPECT_EQ(listed(dlg), 10u);
                  // Out of reach without null points: the start alone.
                  dlg.fromMap().Goto(2, 2, 0);
                  dlg.toMap().Goto(4, 2, 0);
                  typeJump(dlg, "1");
                  // The systems are 2 apart, so jump 1 would need a stop at the empty (3, 2),
                  // which is not allowed with null points off.
                  setNullPoints(dlg, false);
                  EXPECT_FALSE(dlg.searching());
                  EXPECT_EQ(listed(dlg), 1u);
                  EXPECT_EQ(jumpCount(dlg), "0 jumps");
                  // Start and destination now coincide; the next step expects the start alone and
                  // no jumps.
                  dlg.toMap().Goto(2, 2, 0);
              })
        .then([&] {
            EXPECT_EQ(listed(dlg), 1u);
            EXPECT_NE(dlg.routeList().list().items()[0].system, nullptr);
            EXPECT_EQ(jumpCount(dlg), "0 jumps");
            // Closing while a search runs ends it.
            setNullPoints(dlg, true);
            dlg.toMap().Goto(30, 2, 0);
            // Called directly so that the search is running now, without waiting for the queued
            // map move.
            dlg.UpdateRoute();
            EXPECT_TRUE(dlg.searching());
            stelvane_test::click(dlg.item(wxID_OK));
        });
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_FALSE(dlg.searching());
    EXPECT_FALSE(RouteCalculator::SearchRunning());
    EXPECT_EQ(firstCount, "0 jumps");
    EXPECT_TRUE(runningAtFirst);
    EXPECT_TRUE(shownWhileRunning);
    ASSERT_EQ(boxes.asked().size(), 2u);
    EXPECT_EQ(boxes.asked()[0].text, "Please enter an integer.");
    EXPECT_EQ(boxes.asked()[1].text, "Please enter an integer between 1 and 6.");
}

TEST_F(RouteDialog, ARouteCalculatorFromInsideAnotherIsRefusedWhileThatOneSearches)
{
    stelvane_test::MessageBoxRecorder boxes;
    CRouteDlg outer(*universe, frame);
    outer.fromMap().Goto(2, 2, 0);
    // Twenty places away at jump 1, which gives 20 jumps and 21 items, and a search long enough to
    // be still running when the menu is used.
    outer.toMap().Goto(22, 2, 0);
    std::size_t outerItems = 0;
    CRouteDlg* inner = nullptr;
    ModalScript script;
    script
        .then([&] {
            typeJump(outer, "1");
            setNullPoints(outer, true);
            // A failed ASSERT leaves only this step; the later ones still run.
            ASSERT_TRUE(outer.searching());
            chooseFromMenu(*outer.fromWindow(), CMD_ROUTE);
            EXPECT_TRUE(outer.searching());
        })
        .then([&] { return !outer.searching(); },
              [&] {
                  outerItems = listed(outer);
                  // This time the dialog opens and its modal loop runs inside this call, where the
                  // steps below go on.
                  chooseFromMenu(*outer.fromWindow(), CMD_ROUTE);
              })
        .then(
            [&] {
                // shownDialog gives the one opened last, so the result is the outer dialog until
                // the inner one appears, and again once it has closed.
                inner = shownDialog<CRouteDlg>("Route Calculator");
                return inner && inner != &outer;
            },
            [&] {
                EXPECT_EQ(jumpCount(*inner), "0 jumps");
                stelvane_test::click(inner->item(wxID_OK));
            })
        .then([&] { return shownDialog<CRouteDlg>("Route Calculator") == &outer; },
              [&] {
                  // The inner calculator's own route must not have changed the outer list.
                  EXPECT_EQ(listed(outer), outerItems);
                  stelvane_test::click(outer.item(wxID_OK));
              });
    outer.ShowModal();
    ASSERT_EQ(boxes.asked().size(), 1u);
    EXPECT_EQ(boxes.asked()[0].text, "A route search is running: wait for its route before opening another.");
    EXPECT_EQ(outerItems, 21u);
    EXPECT_EQ(jumpCount(outer), "20 jumps");
}

}  // namespace
}  // namespace viewer
