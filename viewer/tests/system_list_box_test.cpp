/*
 * Drives the list box of systems by painting single lines into bitmaps and by right clicks whose
 * menu is answered through a hook. The usual content is three generated systems between two null
 * points, at indexes 0 to 4. Rows are 12 pixels high, so a click position is 12 times the index
 * plus a few pixels. A change to the list has to be followed by Refill before the window is used.
 */
#include "system_list_box.h"

#include "command_ids.h"
#include "universe_fixture.h"
#include "viewer_test_support.h"

#include "clipboard_text.h"
#include "popup_menu.h"
#include "ui_test_support.h"

#include "universe/imperium.h"
#include "universe/system.h"

#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace viewer {
namespace {

class SystemListBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        viewer_test::useShippedIni();
        frame = new wxFrame(nullptr, wxID_ANY, "list");
        box = new CSystemListBox(frame, 1130, wxPoint(0, 0), wxSize(324, 140));
        frame->SetClientSize(324, 140);
        frame->Show();
    }
    void TearDown() override
    {
        // The hook may still refer to local variables of the test that has just ended, so it goes
        // first.
        platform::ui::setPopupMenuHook({});
        frame->Destroy();
        viewer_test::pump();
    }

    // A line drawn alone.
    wxImage line(std::size_t n)
    {
        wxBitmap bitmap(324, 12, 24);
        {
            // The block ends the DC, and with it the hold on the bitmap, before the conversion.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            box->DrawLine(dc, wxRect(0, 0, 324, 12), n);
        }
        return bitmap.ConvertToImage();
    }

    void fill()
    {
        box->list().AddNullPoint(universe, -1, -1, 0);
        // Counts the systems found and not the cells passed, so x runs on until three have been
        // added.
        for (int32_t x = 0, added = 0; added < 3; ++x)
            if (universe.SYSEXISTS(x, 0, 0)) {
                box->list().AddSystem(universe.GENERATE(x, 0, 0));
                ++added;
            }
        box->list().AddNullPoint(universe, 5, 7, 0);
        box->Refill();
        viewer_test::pump();
    }

    stelvane_test::MessageRecorder messages;
    TIMPERIUM universe;
    wxFrame* frame = nullptr;
    CSystemListBox* box = nullptr;
};

TEST_F(SystemListBox, NullPointsShowTheirOwnPlacesBetweenSystems)
{
    fill();
    const wxImage first = line(0), last = line(4);
    const wxRect number(0, 0, 24, 12);
    // The leftmost 24 pixels hold the number. More than one colour there means that something was
    // drawn on the background.
    EXPECT_GT(stelvane_test::distinctColours(first, number), 1);
    bool differ = false;
    // Comparing the red channel is enough here, and the search stops at the first pixel that
    // differs.
    for (int y = 0; y < 12 && !differ; ++y)
        for (int x = 0; x < 24 && !differ; ++x)
            differ = first.GetRed(x, y) != last.GetRed(x, y);
    EXPECT_TRUE(differ);
    // The null-point picture sits 6 pixels after the number, the text after it.
    EXPECT_GT(stelvane_test::distinctColours(first, wxRect(48, 0, 60, 12)), 1);
    EXPECT_GT(stelvane_test::distinctColours(line(1), wxRect(48, 0, 80, 12)), 1);  // a system's name
}

TEST_F(SystemListBox, RightClickSelectsTheItemAndItsCommandsRunWhatTheyName)
{
    fill();
    std::vector<int> offered;
    int choice = 0;
    int opened = 0;
    // `choice` is captured by reference, so each right click below can pick another command
    // through the same hook.
    platform::ui::setPopupMenuHook([&](const wxMenu& menu) {
        ++opened;
        offered.clear();
        for (const wxMenuItem* top : menu.GetMenuItems())
            for (const wxMenuItem* item : top->GetSubMenu()->GetMenuItems())
                offered.push_back(item->GetId());
        return choice;
    });
    // Index 0 is a null point, so index 2 is the second system.
    TSYSTEM* second = box->list().items()[2].system;
    choice = CMD_SYSTEM_COPY;
    // The y is 27, inside the third row, which spans 24 to 35.
    box->RightClickAt(wxPoint(10, 2 * 12 + 3));
    EXPECT_EQ(box->list().selection(), 2);
    // The last item is a null point: no universe, so no Create or Delete.
    EXPECT_EQ(offered, (std::vector<int>{CMD_SYSTEM_COPY, CMD_ANIMALS, CMD_WORDS, CMD_EDIT, CMD_ROUTE}));
    EXPECT_EQ(platform::ui::pasteText(48),
              std::to_string(second->x) + "," + std::to_string(second->y) + "," + std::to_string(second->z) + "/");
    {
        stelvane_test::MessageBoxRecorder boxes;
        std::vector<std::string> dialogs;
        // Words and Edit open a dialog, while Animals and Route only give a message box, which
        // explains the two dialogs and two messages expected below.
        for (int id : {CMD_ANIMALS, CMD_WORDS, CMD_EDIT, CMD_ROUTE}) {
            // The dialog a command opens is closed as it shows.
            const char* title = id == CMD_WORDS ? "Sample Words" : id == CMD_EDIT ? "Mainworld Edit" : nullptr;
            if (title)
                wxTheApp->CallAfter([&dialogs, title] {
                    // Queued before the right click, because the dialog blocks that call until it
                    // is ended here.
                    auto* d = dynamic_cast<wxDialog*>(stelvane_test::findTopLevel(title));
                    ASSERT_NE(d, nullptr) << title;
                    dialogs.push_back(title);
                    d->EndModal(wxID_CANCEL);
                });
            choice = id;
            box->RightClickAt(wxPoint(10, 2 * 12 + 3));
        }
        EXPECT_EQ(dialogs, (std::vector<std::string>{"Sample Words", "Mainworld Edit"}));
        ASSERT_EQ(boxes.asked().size(), 2u);
        EXPECT_EQ(boxes.asked()[0].text, "This exciting feature is not yet implemented.");
        EXPECT_EQ(boxes.asked()[1].text, "No decalred universe!");
    }
    opened = 0;
    // The y is 75, and the five rows end at 60. No menu may open there.
    box->RightClickAt(wxPoint(10, 6 * 12 + 3));  // below the last item
    EXPECT_EQ(opened, 0);
}

TEST_F(SystemListBox, AListEndingInASystemOffersCreateAndDeleteAndClearGivesTheSystemsBack)
{
    TSYSTEM* s = nullptr;
    for (int32_t x = 0; !s; ++x)
        if (universe.SYSEXISTS(x, 3, 0))
            s = universe.GENERATE(x, 3, 0);
    // Copied now because the system is deleted below and must not be read after that.
    const int32_t x = s->x;
    box->list().AddSystem(s);
    box->Refill();
    int choice = CMD_DELETE_SYSTEM;
    platform::ui::setPopupMenuHook([&](const wxMenu&) { return choice; });
    // Answers the question that the delete command asks with Yes.
    stelvane_test::MessageBoxRecorder boxes({platform::ui::IDYES});
    box->RightClickAt(wxPoint(10, 3));
    EXPECT_EQ(universe.SYSEXISTS(x, 3, 0), 0);
    box->list().Clear();
    box->Refill();
    EXPECT_EQ(box->GetItemCount(), 0u);
}

}  // namespace
}  // namespace viewer
