/*
 * Drives the expanded system dialog without a user and reads the results back from its controls.
 * The fixture searches the generated universe for a system with the right bodies, builds the
 * dialog over it and tears everything down in the reverse order. The tests then follow one body
 * through the dialog: a choice in the list fills the texts, a mode switch hands the body to the
 * orbit diagram or back, and a detail button opens a modal dialog about the list's selection.
 * Modal dialogs are closed by callbacks queued before they open.
 */
#include "body_list_box.h"
#include "expanded_system_dlg.h"
#include "orbit_diagram_wnd.h"
#include "system_fixture.h"
#include "viewer_test_support.h"

#include "ui_test_support.h"

#include "orbits/bodyworld.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <gtest/gtest.h>

namespace viewer {
namespace {

using viewer_test::satelliteOf;

// A system whose main world circles the primary directly, with a gas giant
// that has moons.
class ExpandedSystem : public ::testing::Test {
protected:
    void SetUp() override
    {
        viewer_test::useShippedIni();
        system = viewer_test::findSystem(universe, [](TSYSTEM& s) {
            TBODY* top = s.SYSTEMROOT();
            // The main world is looked for among the root's direct satellites only, so a system
            // where it circles a giant is passed over.
            bool mainAtRoot = false;
            for (TBODY* b = top->satellites; b; b = b->next)
                mainAtRoot = mainAtRoot || b->isMainWorld;
            return mainAtRoot && satelliteOf(*top, BODY_GIANT, true) && satelliteOf(*top, BODY_WORLD);
        });
        ASSERT_NE(system, nullptr);
        frame = new wxFrame(nullptr, wxID_ANY, "host");
        dlg = new CExpandedSystemDlg(*system, frame);
        dlg->InitDialog();
        root = system->root;
        giant = satelliteOf(*root, BODY_GIANT, true);
    }
    void TearDown() override
    {
        dlg->Destroy();
        frame->Destroy();
        // Destroy on a top-level window is carried out later by the event loop. Pumping lets the
        // dialog, which was built on the system, go before the system is given back.
        viewer_test::pump();
        universe.DELETE(system);
    }

    // A user's choice of a list item.
    void choose(TBODY* body)
    {
        CBodyListBox& list = *dlg->list();
        list.SetSelection(list.list().IndexOf(body));
        // Selecting an item from code raises no event in wxWidgets, so the event that a click
        // would cause is built and sent by hand.
        wxCommandEvent e(wxEVT_LISTBOX, list.GetId());
        e.SetEventObject(&list);
        e.SetInt(list.GetSelection());
        list.ProcessWindowEvent(e);
    }

    stelvane_test::MessageRecorder messages;
    TIMPERIUM universe;
    TSYSTEM* system = nullptr;
    wxFrame* frame = nullptr;
    CExpandedSystemDlg* dlg = nullptr;
    TBODY* root = nullptr;
    TBODY* giant = nullptr;
};

TEST_F(ExpandedSystem, OpensOnTheMainWorldWithTheSystemsHeading)
{
    EXPECT_EQ(dlg->itemText(1003), system->mainWorld.SONELINE(nullptr));
    EXPECT_EQ(dlg->itemText(1138), system->mainWorld.upp.siz.SSHORTNAME());
    EXPECT_EQ(dlg->itemText(1004), system->mainWorld.upp.por.SSHORTNAME());
    TBODY* shown = dlg->list()->SelectedBody();
    ASSERT_TRUE(shown->isMainWorld);
    EXPECT_EQ(dlg->itemText(1023), "World");
    EXPECT_EQ(dlg->itemText(1006), shown->SNAME());
    EXPECT_EQ(dlg->itemText(1007), static_cast<TBODYWORLD*>(shown)->world.upp.SUPP());
    EXPECT_EQ(dlg->diagram()->GetId(), 4506);
    EXPECT_FALSE(dlg->diagram()->IsShown());
    EXPECT_EQ(dlg->diagram()->GetRect(), dlg->list()->GetRect());
    EXPECT_EQ(dlg->diagram()->diagram().centre(), root);
    EXPECT_EQ(dlg->itemText(CExpandedSystemDlg::MODE_BUTTON), "3D Mode");
}

TEST_F(ExpandedSystem, AGiantShowsItsLineAndNoDigitsAndItsButtonsDoNothing)
{
    choose(giant);
    EXPECT_EQ(dlg->itemText(1023), "Giant");
    EXPECT_EQ(dlg->itemText(1006), giant->SNAME());
    EXPECT_EQ(dlg->itemText(1007), giant->SONELINE(nullptr));
    EXPECT_EQ(dlg->itemText(1005), "");
    EXPECT_EQ(dlg->itemText(1022), "");
    bool opened = false;
    // Queued before the button is tried: if a dialog did open modally, this closes it, and the
    // test fails instead of hanging.
    wxTheApp->CallAfter([&] {
        if (auto* d = dynamic_cast<wxDialog*>(stelvane_test::findTopLevel("Size Details"))) {
            opened = true;
            d->EndModal(wxID_OK);
        }
    });
    dlg->OpenDetails(1138);
    // Runs the queued callback while the local flag it refers to still exists.
    viewer_test::pump();
    EXPECT_FALSE(opened);
}

TEST_F(ExpandedSystem, TheModesSwapInPlaceAndHandOverTheirBodyOnlyWhenSwitched)
{
    choose(giant);
    dlg->SwitchMode();
    EXPECT_EQ(dlg->itemText(CExpandedSystemDlg::MODE_BUTTON), "List Mode");
    EXPECT_TRUE(dlg->diagram()->IsShown());
    EXPECT_FALSE(dlg->list()->IsShown());
    OrbitDiagram& diagram = dlg->diagram()->diagram();
    EXPECT_EQ(diagram.centre(), giant);
    // A moon of the collapsed giant focused in the diagram shows at once...
    TBODY* moon = giant->satellites;
    const Point at = diagram.pixel(*moon);
    diagram.LeftDown(at);
    diagram.LeftMove(at);
    // A move to the point of the press focuses the moon without dragging the view.
    ASSERT_EQ(diagram.focus(), moon);
    EXPECT_EQ(dlg->itemText(1006), moon->SNAME());
    // ... while the detail buttons keep to the list's selection.
    EXPECT_EQ(dlg->list()->SelectedBody(), giant);
    // Back in the list the moon is not listed: the giant stays selected and
    // the texts still show the moon.
    diagram.LeftDown({10, 10});
    diagram.LeftMove({40, 10});
    // The drag of 30 pixels gives the diagram an offset of its own. Finding the same offset after
    // two switches shows that the view was not set up again.
    const double panned = diagram.xOffset();
    dlg->SwitchMode();
    EXPECT_EQ(dlg->itemText(CExpandedSystemDlg::MODE_BUTTON), "3D Mode");
    EXPECT_TRUE(dlg->list()->IsShown());
    EXPECT_EQ(dlg->list()->SelectedBody(), giant);
    EXPECT_EQ(dlg->itemText(1006), moon->SNAME());
    // The giant is the diagram's centre already: it keeps its place.
    dlg->SwitchMode();
    EXPECT_EQ(diagram.xOffset(), panned);
    EXPECT_EQ(diagram.focus(), moon);
    // Expanded, the list takes the diagram's focus at the next switch back.
    dlg->SwitchMode();
    // Expanding the giant makes its moons list items. The next switch goes to the diagram, where
    // the giant is still the centre and the moon keeps the focus; the one after hands the moon to
    // the list, which can now select it.
    dlg->list()->Toggle(dlg->list()->list().IndexOf(giant));
    dlg->SwitchMode();
    dlg->SwitchMode();
    EXPECT_EQ(dlg->list()->SelectedBody(), moon);
    EXPECT_EQ(dlg->list()->GetSelection(), dlg->list()->list().IndexOf(moon));
}

TEST_F(ExpandedSystem, AWorldsDetailButtonsOpenItsDetailDialogs)
{
    choose(satelliteOf(*root, BODY_WORLD));
    const auto& world = static_cast<TBODYWORLD&>(*dlg->list()->SelectedBody());
    struct Case {
        int button;
        const char* caption;
    };
    std::vector<std::string> seen;
    for (const Case c : {Case{1138, "Size Details"}, Case{1010, "Atmosphere Details"},
                         Case{1012, "Hydrosphere Details"}, Case{1014, "Population Details"},
                         Case{1016, "Government Details"}, Case{1018, "Law Details"}, Case{1020, "Tech Detail"}}) {
        // The callback has to be queued before the click, because the click does not return while
        // the detail dialog is modal. It notes the name shown and then ends the dialog.
        wxTheApp->CallAfter([&seen, c] {
            auto* d = dynamic_cast<platform::ui::Dialog*>(stelvane_test::findTopLevel(c.caption));
            ASSERT_NE(d, nullptr) << c.caption;
            seen.push_back(d->itemText(1006));
            d->EndModal(wxID_OK);
        });
        stelvane_test::click(dlg->item(c.button));
    }
    // Seven equal names prove both that every button opened its dialog and that each dialog was
    // about the selected world.
    EXPECT_EQ(seen, std::vector<std::string>(7, const_cast<TBODYWORLD&>(world).SNAME()));
}

}  // namespace
}  // namespace viewer
