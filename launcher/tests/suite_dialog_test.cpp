/*
 * Checks the launcher's dialog as it looks and as it is used: places and sizes of the buttons, the
 * command each one starts, pressed and focused faces, the About box and the artwork. Tests that
 * start commands write an INI file into their own directory and wait for a recorder script's
 * output. The drawing tests compare pixels with the program's own bitmaps, and the last test runs
 * the built program as a separate process.
 */
#include "bitmap_button.h"
#include "dialog_units.h"
#include "program_name.h"
#include "suite_buttons.h"
#include "suite_dialog.h"
#include "test_support.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>

#include <cstdlib>
#include <fstream>

namespace {

using platform::ui::BitmapButton;

// The fourteen buttons of the dialog: id, place in dialog units, picture stem, key.
const launcher::SuiteButton kButtons[] = {
    {1000, 12, 88, "IMPBTN", "Book1"},    {1001, 12, 100, "IMPBTN", "Book2"},    {1002, 12, 112, "IMPBTN", "Book3"},
    {1003, 12, 124, "IMPBTN", "LibData"}, {1004, 12, 136, "IMPBTN", "Starmap"},  {1005, 128, 88, "IMPBTN", "Chars"},
    {1007, 128, 100, "IMPBTN", "Ships"},  {1008, 128, 112, "IMPBTN", "Animals"}, {1006, 192, 88, "IMPBTN", "Npcs"},
    {1009, 192, 100, "IMPBTN", "Plans"},  {1010, 192, 112, "IMPBTN", "Maps"},    {1011, 192, 124, "IMPBTN", "Handouts"},
    {1012, 192, 136, "IMPBTN", "Trade"},  {1013, 260, 168, "DICE", "Dice"},
};

class SuiteDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = stelvane_test::home() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    std::filesystem::path dir;
};

TEST_F(SuiteDialogTest, ButtonsTakeTheirPicturesSizeAtTheirPlaces)
{
    CSuiteDlg dlg;
    EXPECT_EQ(dlg.GetLabel(), "Stelvane Suite");
    // The template's 275 by 183 units at 1.5 pixels across and 1.625 down give 412.5 and 297.375,
    // rounded to 413 by 297.
    EXPECT_EQ(dlg.GetClientSize(), wxSize(413, 297));
    for (const auto& b : kButtons) {
        const wxWindow* w = dlg.item(b.id);
        ASSERT_NE(w, nullptr);
        // Before InitDialog the buttons still have the template's size of 10 by 10 units.
        EXPECT_EQ(w->GetRect(), platform::ui::unitsToPixels(b.x, b.y, 10, 10)) << b.id;
    }
    dlg.InitDialog();
    for (const auto& b : kButtons) {
        const wxPoint at(platform::ui::unitsToPixelsX(b.x), platform::ui::unitsToPixelsY(b.y));
        // Loading the pictures changes the size to 15 by 15 pixels but must leave the top left
        // corner in place.
        EXPECT_EQ(dlg.item(b.id)->GetRect(), wxRect(at, wxSize(15, 15))) << b.id;
    }
}

TEST_F(SuiteDialogTest, EachButtonStartsItsKeysCommandLine)
{
    const auto script = stelvane_test::writeArgumentRecorder(dir, "record");
    std::string ini = "[WinExecs]\n";
    // Each command passes its own key as the argument, so the output tells which button was
    // pressed.
    for (const auto& b : kButtons)
        ini += std::string(b.key) + "=" + script.string() + " " + std::string(b.key) + "\n";
    std::ofstream(dir / "stelsuit.ini") << ini;
    CSuiteDlg dlg;
    dlg.InitDialog();
    for (const auto& b : kButtons) {
        stelvane_test::click(dlg.item(b.id));
        EXPECT_EQ(stelvane_test::waitForFile(script.string() + ".out"), std::string(b.key) + "\n");
        // Cleared so that the next button's wait can be met only by its own start.
        std::filesystem::remove(script.string() + ".out");
    }
}

TEST_F(SuiteDialogTest, MouseClickPressesTheButton)
{
    const auto script = stelvane_test::writeArgumentRecorder(dir, "record");
    std::ofstream(dir / "stelsuit.ini") << "[WinExecs]\nDice=" << script.string() << " dice\n";
    CSuiteDlg dlg;
    dlg.Show();
    auto* dice = dlg.bitmapButton(1013);
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    // The middle of a 15 by 15 button, so both the press and the release fall inside it.
    down.SetPosition({7, 7});
    dice->ProcessWindowEvent(down);
    EXPECT_EQ(dice->face(), BitmapButton::Face::Down);
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetPosition({7, 7});
    dice->ProcessWindowEvent(up);
    // Only the pressed look is ruled out; which other face follows is left open.
    EXPECT_NE(dice->face(), BitmapButton::Face::Down);
    EXPECT_EQ(stelvane_test::waitForFile(script.string() + ".out"), "dice\n");
    dlg.Hide();
}

// What the window shows on the screen now.
wxImage onScreen(wxWindow& window)
{
    // Ten rounds of event handling and 10 ms sleeps, at least 100 ms in all, give pending paints
    // time to reach the screen.
    for (int i = 0; i < 10; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    wxClientDC screen(&window);
    wxBitmap shot(window.GetClientSize());
    wxMemoryDC memory(shot);
    memory.Blit(0, 0, shot.GetWidth(), shot.GetHeight(), &screen, 0, 0);
    // The bitmap has to be released from the memory DC before its pixels are read.
    memory.SelectObject(wxNullBitmap);
    return shot.ConvertToImage();
}

TEST_F(SuiteDialogTest, AButtonThatLosesTheFocusIsDrawnWithoutItsFocusFace)
{
    CSuiteDlg dlg;
    dlg.Show();
    dlg.Raise();
    BitmapButton* first = dlg.bitmapButton(1000);
    BitmapButton* second = dlg.bitmapButton(1001);
    const wxBitmap up = dlg.resources().bitmap("IMPBTNU");
    const wxBitmap focused = dlg.resources().bitmap("IMPBTNF");
    first->SetFocus();
    // The test stops here if the focus face never appeared, since its loss could then prove
    // nothing.
    ASSERT_TRUE(stelvane_test::showsPicture(onScreen(dlg), first->GetPosition(), focused));
    second->SetFocus();
    const wxImage shown = onScreen(dlg);
    EXPECT_TRUE(stelvane_test::showsPicture(shown, first->GetPosition(), up));
    EXPECT_TRUE(stelvane_test::showsPicture(shown, second->GetPosition(), focused));
    dlg.Hide();
}

TEST_F(SuiteDialogTest, SystemMenuCarriesAbout)
{
    CSuiteDlg dlg;
    dlg.InitDialog();
    EXPECT_EQ(dlg.systemMenu().items().back().text, "&About StelSuit...");
    std::string version;
    // systemCommand blocks while the About box is open, so this check is queued beforehand and
    // runs inside the box's event loop. It reads the version and closes the box, which lets
    // systemCommand return.
    wxTheApp->CallAfter([&version] {
        auto* about = dynamic_cast<platform::ui::Dialog*>(stelvane_test::findTopLevel("About StelSuit"));
        ASSERT_NE(about, nullptr);
        // This 1001 is an item of the About box, not the launcher's button with the same id.
        version = about->itemText(1001);
        about->EndModal(wxID_OK);
    });
    dlg.systemCommand(CSuiteDlg::kAboutCommand);
    EXPECT_EQ(version, "StelSuit Version 1.0");
}

TEST_F(SuiteDialogTest, RendersTheArtworkUnderTheButtons)
{
    CSuiteDlg dlg;
    const wxImage picture = stelvane_test::renderedPicture(dlg, stelvane_test::home() / "suite.png");
    ASSERT_TRUE(picture.IsOk());
    const wxImage art = dlg.resources().bitmap(CSuiteDlg::kBackgroundBitmap).ConvertToImage();
    ASSERT_EQ(art.GetSize(), wxSize(480, 300));
    // The label beside each button is the artwork's, unchanged, with its text.
    for (const auto& b : kButtons) {
        // A label rectangle beside the dice would run from 409 to 449 pixels across, beyond the
        // client width of 413.
        if (b.key == "Dice")
            continue;
        // The 19 pixels step over the 15-pixel button and a gap of 4.
        const wxRect label(platform::ui::unitsToPixelsX(b.x) + 19, platform::ui::unitsToPixelsY(b.y), 40, 15);
        // Four or more colours show that something is drawn here; the comparison below would also
        // pass on a blank area.
        EXPECT_GE(stelvane_test::distinctColours(picture, label), 4) << b.key;
        EXPECT_TRUE(stelvane_test::showsPicture(picture, label.GetPosition(), wxBitmap(art.GetSubImage(label))))
            << b.key;
    }
    const wxBitmap diceUp = dlg.resources().bitmap("DICEU");
    const wxBitmap diceFocused = dlg.resources().bitmap("DICEF");
    const wxPoint dice(platform::ui::unitsToPixelsX(260), platform::ui::unitsToPixelsY(168));
    // The dice may hold the focus when the picture is taken, so either face will do.
    EXPECT_TRUE(stelvane_test::showsPicture(picture, dice, diceUp) ||
                stelvane_test::showsPicture(picture, dice, diceFocused));
    dlg.Hide();
}

TEST_F(SuiteDialogTest, ProgramRendersItsDialogWhenAsked)
{
    const auto png = stelvane_test::home() / "program.png";
    const auto exe = platform::ui::executableFolder() / "stelsuit";
    // The variable is set for this one command only, and the quotes keep paths with spaces whole.
    const std::string command = "STELVANE_RENDER_PNG='" + png.string() + "' '" + exe.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // wxImage can load a PNG only with its handler registered, so one is added if none is there.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage picture(png.string(), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(picture.IsOk());
    EXPECT_EQ(picture.GetSize(), wxSize(413, 297));
    // The label beside the first button: 12 units across are 18 pixels, plus 19 gives 37, and 88
    // units down are 143.
    EXPECT_GE(stelvane_test::distinctColours(picture, wxRect(37, 143, 100, 15)), 4);
}

}  // namespace
