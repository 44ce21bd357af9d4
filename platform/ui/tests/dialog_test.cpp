/*
 * Tests the dialog layer from unit scaling and data exchange to message boxes, help, settings and
 * the system menu. Calls that block in a modal loop, such as ShowModal and messageBox without a
 * hook, are handled alike: CallAfter queues a lambda first, the loop runs it, and it presses
 * buttons or starts timers that end the dialog. Where a MessageBoxRecorder is alive, messageBox
 * gets its answer from the recorder instead. The tests that look for files by the program's name
 * set that name first.
 */
#include "application.h"
#include "data_exchange.h"
#include "dialog.h"
#include "dialog_units.h"
#include "help.h"
#include "message_box.h"
#include "program_name.h"
#include "test_support.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include <algorithm>
#include <fstream>

namespace {

using namespace platform::ui;

TEST(DialogUnits, ScaleByTheSixByThirteenBase)
{
    // Across, a unit is 6/4 pixel and down it is 13/8, rounded to the nearest with halves going
    // up: 113 units make 169.5 and so 170 across, and 183.6 and so 184 down.
    const struct {
        int units, x, y;
    } table[] = {{0, 0, 0}, {1, 2, 2}, {4, 6, 7}, {8, 12, 13}, {10, 15, 16}, {113, 170, 184}, {275, 413, 447}};
    for (const auto& c : table) {
        EXPECT_EQ(unitsToPixelsX(c.units), c.x) << c.units;
        EXPECT_EQ(unitsToPixelsY(c.units), c.y) << c.units;
    }
}

// A dialog with a number field, for the exchange checks.
class NumberDialog : public Dialog {
public:
    static constexpr int kField = 100;
    NumberDialog() : Dialog(nullptr, {"Numbers", 100, 40, false, {}}, Resources("."))
    {
        new wxTextCtrl(this, kField, "");
    }
    int count = 7;
    double weight = 0;
    bool useWeight = false;

protected:
    void doDataExchange(DataExchange& dx) override
    {
        // One field serves both number types, so a test must set useWeight before the exchange. In
        // either branch the number is read before its range is checked.
        if (useWeight) {
            dx.number(kField, weight);
            dx.range(kField, weight, 0.5, 2.5);
        } else {
            dx.number(kField, count);
            dx.range(kField, count, 1, 12);
        }
    }
};

TEST(DataExchange, ChecksWithTheStandardMessages)
{
    // Spaces around a number are accepted, but text left after it is not: 5x fails as an integer
    // and 1,5 as a decimal number. A value that reads well but lies outside gets the message with
    // the limits.
    const struct {
        bool useWeight;
        const char* text;
        const char* message;  // empty: accepted
    } table[] = {
        {false, "5", ""},
        {false, " 12 ", ""},
        {false, "abc", "Please enter an integer."},
        {false, "5x", "Please enter an integer."},
        {false, "", "Please enter an integer."},
        {false, "13", "Please enter an integer between 1 and 12."},
        {true, "1.5", ""},
        {true, "1,5", "Please enter a number."},
        {true, "3", "Please enter a number between 0.5 and 2.5."},
    };
    for (const auto& c : table) {
        stelvane_test::MessageBoxRecorder boxes;
        NumberDialog dlg;
        dlg.useWeight = c.useWeight;
        dlg.setItemText(NumberDialog::kField, c.text);
        const bool ok = dlg.updateData(true);
        EXPECT_EQ(ok, *c.message == '\0') << c.text;
        if (*c.message) {
            ASSERT_EQ(boxes.asked().size(), 1u) << c.text;
            EXPECT_EQ(boxes.asked()[0].text, c.message);
            EXPECT_EQ(boxes.asked()[0].style, MB_OK | MB_ICONEXCLAMATION);
        } else {
            EXPECT_TRUE(boxes.asked().empty()) << c.text;
        }
    }
    NumberDialog dlg;
    dlg.count = 42;
    // 42 is above the limit of 12 and is still shown: the range holds when reading from the
    // control, not when writing to it.
    EXPECT_TRUE(dlg.updateData(false));
    EXPECT_EQ(dlg.itemText(NumberDialog::kField), "42");
}

TEST(Dialog, ShortControlsGrowCentredAndRadioGroupsStartUnset)
{
    Dialog dlg(nullptr,
               {"Grow",
                100,
                60,
                false,
                {{ControlKind::AutoRadioButton, 10, 4, 4, 60, 10, "One", kGroup},
                 {ControlKind::AutoRadioButton, 11, 4, 16, 60, 10, "Two"},
                 {ControlKind::AutoRadioButton, 12, 4, 28, 60, 10, "Other group", kGroup},
                 {ControlKind::PushButton, 13, 4, 40, 40, 8, "Push"}}},
               Resources("."));
    // Even the 8-unit button, 13 pixels by the template, must come out taller, because a control
    // does not shrink below its least height.
    for (int id = 10; id <= 13; ++id)
        EXPECT_GT(dlg.item(id)->GetSize().y, unitsToPixelsY(8));
    stelvane_test::expectPlacedAt(*dlg.item(10), 4, 4, 60, 10);
    stelvane_test::expectPlacedAt(*dlg.item(13), 4, 40, 40, 8);
    auto radio = [&](int id) { return dynamic_cast<wxRadioButton*>(dlg.item(id))->GetValue(); };
    // kGroup on 10 and 12 makes two groups, 10 with 11 and 12 alone. Nothing is chosen at the
    // start, and choosing 11 must leave 12 as it was.
    EXPECT_FALSE(radio(10) || radio(11) || radio(12));
    dynamic_cast<wxRadioButton*>(dlg.item(11))->SetValue(true);
    EXPECT_TRUE(radio(11));
    EXPECT_FALSE(radio(12));
}

TEST(Dialog, LabelsAlignTheirTextLeftCentredOrRight)
{
    const struct {
        unsigned style;
        int inkLeft, inkRight;  // where the text's ink may lie, in pixels of the 150-pixel label
    } table[] = {{0, 0, 40}, {kCentred, 50, 100}, {kRightAligned, 110, 150}};
    Dialog dlg(nullptr,
               {"Align",
                100,
                50,
                false,
                {{ControlKind::Label, 10, 0, 2, 100, 10, "Mm", table[0].style},
                 {ControlKind::Label, 11, 0, 18, 100, 10, "Mm", table[1].style},
                 {ControlKind::Label, 12, 0, 34, 100, 10, "Mm", table[2].style}}},
               Resources("."));
    const wxImage picture = stelvane_test::renderedPicture(dlg, stelvane_test::home() / "align.png");
    for (int k = 0; k < 3; ++k) {
        const wxRect place = dlg.item(10 + k)->GetRect();
        // The extremes start crossed, so a label without ink keeps left at its width and right at
        // -1 and fails the check below.
        int left = place.width, right = -1;
        for (int y = place.y; y < place.GetBottom(); ++y)
            for (int x = 0; x < place.width; ++x)
                if (picture.GetRed(place.x + x, y) < 100) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_LE(left, right) << k;  // some ink
        EXPECT_GE(left, table[k].inkLeft) << k;
        EXPECT_LT(right, table[k].inkRight) << k;
    }
}

TEST(MessageBox, HookAnswersAndCaptionDefaultsToTheProgram)
{
    stelvane_test::MessageBoxRecorder boxes({IDRETRY});
    EXPECT_EQ(messageBox(nullptr, "Disk full", MB_RETRYCANCEL | MB_ICONHAND), IDRETRY);
    EXPECT_EQ(messageBox(nullptr, "Again", MB_OK, "Own caption"), IDOK);
    ASSERT_EQ(boxes.asked().size(), 2u);
    EXPECT_EQ(boxes.asked()[0].caption, programName());
    EXPECT_EQ(boxes.asked()[0].style, MB_RETRYCANCEL | MB_ICONHAND);
    EXPECT_EQ(boxes.asked()[1].caption, "Own caption");
}

// The shown message box, or null.
wxDialog* shownMessageBox()
{
    // Found by window name, since the caption may differ from call to call.
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsShown() && d->GetName() == MESSAGE_BOX_NAME)
            return d;
    return nullptr;
}

TEST(MessageBox, IsGreyLikeTheDialogsAndAnswersByItsButtons)
{
    setDialogColours(wxColour(192, 192, 192), *wxBLACK);
    // Closing the box counts as No, Cancel or OK, depending on which buttons it has.
    const struct {
        unsigned style;
        const char* press;  // a button's label, or null to close the box
        int answer;
    } cases[] = {
        {MB_YESNO, "&No", IDNO},
        {MB_OKCANCEL, nullptr, IDCANCEL},
        {MB_YESNO, nullptr, IDNO},
        {MB_ABORTRETRYIGNORE, "&Retry", IDRETRY},
        {MB_OK | MB_ICONEXCLAMATION, nullptr, IDOK},
    };
    for (const auto& c : cases) {
        wxColour background;
        std::vector<std::string> labels;
        // Queued before messageBox blocks; it runs in the box's own loop and must end the box, or
        // the call would never return.
        wxTheApp->CallAfter([&] {
            wxDialog* box = shownMessageBox();
            ASSERT_NE(box, nullptr);
            background = box->GetBackgroundColour();
            wxButton* chosen = nullptr;
            for (wxWindow* w : box->GetChildren())
                if (auto* b = dynamic_cast<wxButton*>(w)) {
                    labels.push_back(b->GetLabel().utf8_string());
                    if (c.press && b->GetLabel() == c.press)
                        chosen = b;
                }
            if (chosen)
                stelvane_test::click(chosen);
            else
                box->Close();
        });
        EXPECT_EQ(messageBox(nullptr, "Sure?", c.style), c.answer) << c.style;
        EXPECT_EQ(background, wxColour(192, 192, 192));
        EXPECT_FALSE(labels.empty());
    }
}

TEST(Help, ShowsTheProgramsHelpFileOrSaysThereIsNone)
{
    setProgramName("helptest");
    {
        stelvane_test::MessageBoxRecorder boxes;
        EXPECT_FALSE(showHelp(nullptr));
        ASSERT_EQ(boxes.asked().size(), 1u);
        EXPECT_EQ(boxes.asked()[0].text, "Cannot find the help file helptest.hlp.");
    }
    // The file's case differs from helptest.hlp, so finding it needs a search that ignores case.
    const auto file = executableFolder() / "HelpTest.HLP";
    std::ofstream(file) << "Roll the dice.";
    stelvane_test::MessageBoxRecorder boxes;
    EXPECT_TRUE(showHelp(nullptr));
    // Removed before the ASSERT_NE below, which could leave the test early with the file still
    // there and upset a later run.
    std::filesystem::remove(file);
    EXPECT_TRUE(boxes.asked().empty());
    wxWindow* window = stelvane_test::findTopLevel("helptest Help");
    ASSERT_NE(window, nullptr);
    // The help window outlives showHelp, so the test has to destroy it.
    window->Destroy();
}

TEST(StandardSettings, ReadFromTheProgramsIniFile)
{
    setProgramName("settingstest");
    stelvane_test::writeHomeFile("SETTINGSTEST.INI",
                                 "[Recent File List]\nFile1=a.sve\nFile2=b.sve\nFile4=d.sve\n"
                                 "[Settings]\nPreviewPages=2\n");
    const StandardSettings s = readStandardSettings(4);
    // The list ends at the first gap: File3 is absent, so File4 is not taken although four entries
    // were asked for.
    EXPECT_EQ(s.recentFiles, (std::vector<std::string>{"a.sve", "b.sve"}));
    EXPECT_EQ(s.previewPages, 2);
}

TEST(SystemMenu, StandardItemsThenTheProgramsWithDefaultHandling)
{
    Dialog dlg(nullptr, {"Menu", 100, 40, false, {}}, Resources("."));
    dlg.systemMenu().appendSeparator();
    dlg.systemMenu().append(16, "&About...");
    const auto& items = dlg.systemMenu().items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].id, SC_MINIMIZE);
    EXPECT_EQ(items[1].id, SC_CLOSE);
    EXPECT_EQ(items[3].id, 16);
    dlg.Show();
    dlg.systemCommand(16);  // not handled: nothing happens
    EXPECT_TRUE(dlg.IsShown());
    // The pop-up's items (wx asserts on ids it cannot keep) carry their commands back.
    const auto menu = dlg.systemMenu().build();
    ASSERT_EQ(menu->GetMenuItemCount(), 4u);
    // Position 1 is Close, whose menu id is 0x7060. The dialog has to turn it back into SC_CLOSE,
    // 0xF060, for the command to hide it.
    wxCommandEvent chosen(wxEVT_MENU, menu->FindItemByPosition(1)->GetId());
    dlg.ProcessWindowEvent(chosen);
    EXPECT_FALSE(dlg.IsShown());
}

// The route search advances on a timer of the window behind a modal dialog.
TEST(Dialog, TimersOfOuterWindowsRunWhileItIsModal)
{
    // Declared before the timers that name them as owners, the windows are destroyed after them.
    wxFrame outer(nullptr, wxID_ANY, "outer");
    Dialog dlg(&outer, {"Modal", 60, 20, false, {}}, Resources("."));
    int ticks = 0;
    wxTimer outerTimer(&outer);
    // Five ticks at 10 ms need about 50 ms, far below the 5000 ms of the safety timer, so a result
    // of wxID_OK shows that the outer timer ran.
    outer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (++ticks == 5)
            dlg.EndModal(wxID_OK);
    });
    // Should the outer timer stop, this one ends the dialog.
    wxTimer safety(&dlg);
    dlg.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { dlg.EndModal(wxID_CANCEL); });
    // Started from inside the modal loop, so the ticks are counted while the dialog is modal.
    wxTheApp->CallAfter([&] {
        outerTimer.Start(10);
        safety.StartOnce(5000);
    });
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_EQ(ticks, 5);
}

TEST(Dialog, StartShowsTheMembersAndOkClosesOnlyWhenTheChecksPass)
{
    NumberDialog dlg;
    dlg.count = 5;
    // The button needs the id kOkButton, by which the dialog recognises OK; its template makes
    // none.
    auto* ok = new wxButton(&dlg, kOkButton, "OK");
    stelvane_test::MessageBoxRecorder boxes;
    std::string shown;
    bool stillOpen = false;
    wxTheApp->CallAfter([&] {
        shown = dlg.itemText(NumberDialog::kField);
        // One above the limit, so OK is refused with one message; 12, the limit itself, is
        // accepted below.
        dlg.setItemText(NumberDialog::kField, "13");
        stelvane_test::click(ok);
        stillOpen = dlg.IsModal();
        dlg.setItemText(NumberDialog::kField, "12");
        stelvane_test::click(ok);
    });
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_EQ(shown, "5");
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(boxes.asked().size(), 1u);
    EXPECT_EQ(dlg.count, 12);
}

}  // namespace
