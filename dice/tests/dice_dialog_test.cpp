/*
 * Drives the real dice dialog with scripted faces and checks its layout, rolls, system menu, help
 * message and drawn pixels. Each dialog takes its draws from the queue made by faces. InitDialog
 * makes the opening roll and so uses up the first two faces; later clicks take the ones that
 * follow. Tests that care about a later roll must therefore list the opening faces first.
 */
#include "dice_dialog.h"
#include "icon_static.h"
#include "message_box.h"
#include "test_support.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/radiobut.h>

#include <deque>

namespace {

using platform::ui::IconStatic;

// Draws that give the rolled faces (1-6) in order, then ones.
dice::DiceRoller::Draw faces(std::deque<int> rolled)
{
    // std::function needs a copyable callable, and the shared pointer makes all copies of the draw
    // consume one queue.
    auto queue = std::make_shared<std::deque<int>>(std::move(rolled));
    return [queue] {
        // Zero is the face one, so tests that ignore the roll can pass an empty list.
        if (queue->empty())
            return 0;
        const int f = queue->front();
        queue->pop_front();
        return f - 1;
    };
}

// Reads the icon ids from the controls and not from the roller, so it shows that the roll reached
// the screen.
std::vector<int> slotIcons(const CDiceDlg& dlg)
{
    std::vector<int> icons;
    for (int k = 0; k < dice::kSlots; ++k)
        icons.push_back(dlg.iconItem(CDiceDlg::kFirstSlotItem + k)->iconId());
    return icons;
}

TEST(DiceDialog, ControlsSitWhereTheTemplatePutsThem)
{
    CDiceDlg dlg(faces({}));
    EXPECT_EQ(dlg.GetLabel(), "Stelvane Dice Roller");
    // Template units become pixels at 3/2 across and 13/8 down: 126 gives 189, and 113 gives
    // 183.6, rounded to 184.
    EXPECT_EQ(dlg.GetClientSize(), wxSize(189, 184));
    const struct {
        int id;
        int x, y, cx, cy;
        const char* text;
    } controls[] = {
        {1002, 4, 4, 64, 10, "Easy (1½)"},
        {1003, 4, 16, 64, 10, "Average (2)"},
        {1004, 4, 28, 64, 10, "Difficult (2½)"},
        {1005, 4, 40, 64, 10, "Formidable (3)"},
        {1006, 4, 52, 76, 10, "Staggering (3½)"},
        {1007, 4, 64, 64, 10, "Impossible (4)"},
        {1012, 4, 76, 50, 14, "&Roll"},
        {1013, 76, 80, 40, 8, "Total"},
        {1021, 4, 96, 118, 8, "..."},
    };
    for (const auto& c : controls) {
        wxWindow* w = dlg.item(c.id);
        ASSERT_NE(w, nullptr) << c.id;
        EXPECT_EQ(dlg.itemText(c.id), c.text);
        stelvane_test::expectPlacedAt(*w, c.x, c.y, c.cx, c.cy);
    }
    // Slot 1014 at 68, 4 lands at 102, 6.5, rounded to 102, 7. The size is 32 by 32 pixels, not
    // the 30 by 32.5 that the template's 20 by 20 units would give.
    const wxPoint slots[] = {{102, 7}, {132, 7}, {102, 46}, {132, 46}};
    for (int k = 0; k < dice::kSlots; ++k) {
        IconStatic* slot = dlg.iconItem(CDiceDlg::kFirstSlotItem + k);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->IsShown(), k < 4);
        if (k < 4) {
            EXPECT_EQ(slot->GetRect(), wxRect(slots[k], wxSize(32, 32)));
        }
    }
}

TEST(DiceDialog, StartsWithTwoDiceAndNoDifficultySet)
{
    // Two ones match the starting two dice, giving total 2 and, since every whole die is a one,
    // the success message.
    CDiceDlg dlg(faces({1, 1}));
    dlg.InitDialog();
    for (int id = 1002; id <= 1007; ++id)
        EXPECT_FALSE(dynamic_cast<wxRadioButton*>(dlg.item(id))->GetValue()) << id;
    EXPECT_EQ(slotIcons(dlg), (std::vector<int>{129, 129, 141, 141, 141, 141, 141}));
    EXPECT_EQ(dlg.itemText(CDiceDlg::kTotalItem), "2");
    EXPECT_EQ(dlg.itemText(CDiceDlg::kMessageItem), "Spectacular Success!");
}

TEST(DiceDialog, DifficultyButtonsRollAndRollRepeatsTheLastChoice)
{
    CDiceDlg dlg(faces({3, 4, 6, 1, 6, 1, 2, 5, 3, 6}));
    dlg.InitDialog();  // 3 and 4
    EXPECT_EQ(dlg.itemText(CDiceDlg::kTotalItem), "7");
    EXPECT_EQ(dlg.itemText(CDiceDlg::kMessageItem), "");

    // Impossible takes the next four faces, 6, 1, 6, 1: the sum is 14, and two sixes bring the
    // failure message.
    stelvane_test::click(dlg.item(1007));
    EXPECT_EQ(slotIcons(dlg), (std::vector<int>{134, 129, 134, 129, 141, 141, 141}));
    EXPECT_EQ(dlg.itemText(CDiceDlg::kTotalItem), "14");
    EXPECT_EQ(dlg.itemText(CDiceDlg::kMessageItem), "Spectacular Failure!");

    stelvane_test::click(dlg.item(1002));  // 2 and a half die of 5
    // The 2 shows as 129 + 1 = 130. The half die's 5 shows as 135 + 4 = 139 but counts 3, so the
    // total is 2 + 3 = 5.
    EXPECT_EQ(slotIcons(dlg), (std::vector<int>{130, 139, 141, 141, 141, 141, 141}));
    EXPECT_EQ(dlg.itemText(CDiceDlg::kTotalItem), "5");

    stelvane_test::click(dlg.item(CDiceDlg::kRollButton));  // Easy again: 3 and a half die of 6
    EXPECT_EQ(slotIcons(dlg), (std::vector<int>{131, 140, 141, 141, 141, 141, 141}));
    EXPECT_EQ(dlg.itemText(CDiceDlg::kTotalItem), "6");
}

TEST(DiceDialog, SystemMenuCarriesAboutAndRunsIt)
{
    CDiceDlg dlg(faces({}));
    dlg.InitDialog();
    const auto& items = dlg.systemMenu().items();
    ASSERT_GE(items.size(), 2u);
    // The entry before About is the separator, which has id 0.
    EXPECT_EQ(items[items.size() - 2].id, 0);
    EXPECT_EQ(items.back().id, CDiceDlg::kAboutCommand);
    EXPECT_EQ(items.back().text, "&About steldice...");

    std::vector<std::string> seen;
    // These are the two ends of the id range that onSysCommand accepts.
    for (int command : {16, 31}) {
        // systemCommand does not return while the About box is open, so the check is queued
        // beforehand and runs inside the box's own event loop. It must end the box, or the test
        // would hang there.
        wxTheApp->CallAfter([&seen] {
            auto* about = dynamic_cast<platform::ui::Dialog*>(stelvane_test::findTopLevel("About steldice"));
            ASSERT_NE(about, nullptr);
            seen.push_back(about->itemText(1001));
            seen.push_back(about->itemText(1002));
            about->EndModal(wxID_OK);
        });
        dlg.systemCommand(command);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"steldice Version 1.0", "Written by the Stelvane suite team",
                                              "steldice Version 1.0", "Written by the Stelvane suite team"}));
}

TEST(DiceDialog, HelpWithoutAHelpFileSaysSo)
{
    // The recorder is set up before the key event so that it can capture the message box the event
    // leads to.
    stelvane_test::MessageBoxRecorder boxes;
    CDiceDlg dlg(faces({}));
    wxKeyEvent f1(wxEVT_CHAR_HOOK);
    f1.m_keyCode = WXK_F1;
    f1.SetEventObject(&dlg);
    dlg.ProcessWindowEvent(f1);
    ASSERT_EQ(boxes.asked().size(), 1u);
    EXPECT_NE(boxes.asked()[0].text.find(".hlp"), std::string::npos);
}

TEST(DiceDialog, RendersGreyWithTheRolledFaces)
{
    // The colours are fixed before the dialog is built, so the pixel checks below have known
    // values to compare with.
    platform::ui::setDialogColours(wxColour(192, 192, 192), *wxBLACK);
    // The first two ones go to the opening roll; the other four faces fill the slots when
    // Impossible is clicked.
    CDiceDlg dlg(faces({1, 1, 6, 1, 6, 1}));
    dlg.InitDialog();
    stelvane_test::click(dlg.item(1007));
    const wxImage picture = stelvane_test::renderedPicture(dlg, stelvane_test::home() / "dice.png");
    ASSERT_TRUE(picture.IsOk());
    EXPECT_EQ(picture.GetSize(), wxSize(189, 184));
    // This point lies in the bottom right corner, beyond the message label, which ends at about x
    // 183 and y 169, so it shows plain background.
    EXPECT_EQ(picture.GetRed(186, 180), 192);
    EXPECT_EQ(picture.GetGreen(186, 180), 192);
    EXPECT_EQ(picture.GetBlue(186, 180), 192);
    const wxBitmap six = dlg.resources().bitmap(134), one = dlg.resources().bitmap(129);
    EXPECT_TRUE(stelvane_test::showsPicture(picture, {102, 7}, six));
    EXPECT_TRUE(stelvane_test::showsPicture(picture, {102, 46}, six));
    EXPECT_TRUE(stelvane_test::showsPicture(picture, {132, 46}, one));
    // The top right slot holds a one, which proves that showsPicture can tell faces apart.
    EXPECT_FALSE(stelvane_test::showsPicture(picture, {132, 7}, six));
    // The message is drawn in black on grey.
    EXPECT_GE(stelvane_test::distinctColours(picture, dlg.item(CDiceDlg::kMessageItem)->GetRect()), 2);
    // Unchecked and checked radio circles stand out of the grey: white inside,
    // a dark frame; the checked one has its dot; every label is whole.
    for (int id : {1002, 1007}) {
        // Only the leftmost 16 pixels are scanned, which hold the circle and not the label.
        const wxRect r = dlg.item(id)->GetRect();
        int white = 0, dark = 0;
        for (int x = r.x; x < r.x + 16; ++x)
            for (int y = r.y; y < r.GetBottom(); ++y) {
                // White needs a sum above 720 and dark one below 240; the grey background, 3 * 192
                // = 576, counts as neither.
                const int sum = picture.GetRed(x, y) + picture.GetGreen(x, y) + picture.GetBlue(x, y);
                white += sum > 3 * 240;
                dark += sum < 3 * 80;
            }
        EXPECT_GT(white, 20) << id;
        // The checked button, 1007, must have more dark pixels than the unchecked one because of
        // its dot.
        EXPECT_GT(dark, id == 1007 ? 30 : 15) << id;
    }
    // A best size no wider than the control means that the label fits without being cut off.
    for (int id = 1002; id <= 1007; ++id)
        EXPECT_LE(dlg.item(id)->GetBestSize().x, dlg.item(id)->GetSize().x) << id;
    dlg.Hide();
}

}  // namespace
