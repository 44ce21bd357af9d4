/*
 * Drives the generator's real window, panel and dialogs with dice whose faces are fixed in
 * advance, then checks session data, widget state and rendered pixels. Two fixtures each build a
 * main window per test and destroy it afterwards. A modal dialog blocks the test body until it
 * ends, so a test first queues its clicks and checks with whenShown and only then makes the call
 * that opens the dialog; the dialog's own event loop runs the queued part.
 */
#include "character_panel.h"
#include "choice_dialog.h"
#include "commands.h"
#include "dice_dialog.h"
#include "entry_dialogs.h"
#include "gen_main_window.h"
#include "history_window.h"
#include "program_name.h"
#include "roll.h"
#include "scripted.h"
#include "test_support.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace cmd = chargen::command;

// Characteristics 7 8 4 12 2 9 10 and the homeworld A 665 603 9.
std::unique_ptr<chargen_test::ScriptedDice> resetDice()
{
    // Two faces make one characteristic: the first fourteen pair up as 3+4=7, 5+3=8, 2+2=4,
    // 6+6=12, 1+1=2, 4+5=9 and 6+4=10. The other fourteen go to the homeworld, so adding or
    // dropping a roll in the reset shifts everything behind it.
    return std::make_unique<chargen_test::ScriptedDice>(
        std::initializer_list<int>{3, 4, 5, 3, 2, 2, 6, 6, 1, 1, 4, 5, 6, 4, 3, 3, 4, 4, 3, 4, 5, 2, 4, 3, 2, 3, 4, 2});
}

// The program's pictures are found by its name.
const bool kNamed = [] {
    platform::ui::setProgramName("zeb_main");
    return true;
}();

// The modal dialog shown now, of type T.
template <typename T>
T* shownModal()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<T*>(w); d && d->IsModal())
            return d;
    return nullptr;
}

// Runs `inside` once the next modal dialog of type T is up.
template <typename T>
void whenShown(std::function<void(T&)> inside)
{
    // Must be called before the dialog opens: the call is queued here and runs in the modal loop.
    // ASSERT_NE leaves just the lambda, so `inside` never receives a null dialog.
    wxTheApp->CallAfter([inside] {
        T* d = shownModal<T>();
        ASSERT_NE(d, nullptr);
        inside(*d);
    });
}

class ChargenWindowTest : public ::testing::Test {
protected:
    ChargenWindowTest() : window(new TGenMainWindow(resetDice()))
    {
        window->Show();
        wxYield();
    }
    ~ChargenWindowTest() override
    {
        // Destroy only queues a top-level window for deletion. The idle pass deletes it here, so
        // the next test does not find it in wxTopLevelWindows.
        window->Destroy();
        wxTheApp->ProcessIdle();
    }

    wxImage picture(wxWindow& w, const char* name)
    {
        return stelvane_test::renderedPicture(w, stelvane_test::home() / (std::string(name) + ".png"));
    }

    TGenMainWindow* window;
};

TEST_F(ChargenWindowTest, StartsWithAFreshCharacterBesideItsHistory)
{
    EXPECT_EQ(window->GetTitle(), "Archstelvane Character Generator");
    EXPECT_EQ(window->GetClientSize().x, 640);
    EXPECT_EQ(window->panel()->GetRect(), wxRect(0, 0, 371, window->clientHeight() - 101));
    EXPECT_EQ(window->history()->GetRect(), wxRect(371, 0, 268, window->clientHeight() - 101));
    EXPECT_EQ(window->session().homeworld.profile, "A 665 603 9");
    EXPECT_EQ(window->sheetFile().name, "CHAR.TXT");
    EXPECT_TRUE(window->session().history.lines().empty());
}

TEST_F(ChargenWindowTest, MenusOfferWhatHasAHandler)
{
    wxMenuBar* bar = window->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 4u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(bar->GetMenuLabel(3), "&Help");
    EXPECT_EQ(bar->FindItem(cmd::FirstRace + chargen::Quessar)->GetItemLabel(), "&Quessar");
    EXPECT_EQ(bar->FindItem(cmd::Gharrok)->GetItemLabel(), "Gharrok");
    EXPECT_EQ(bar->FindItem(cmd::HelpIndex)->GetItemLabel(), "&Index\tF1");
    for (int id : {cmd::New, cmd::Open, cmd::Save, cmd::SaveAs, cmd::ShowAllSkills, cmd::Quit, cmd::Name, 120, 129, 130,
                   cmd::SetWpp, cmd::CharacterUpp, cmd::College, cmd::GenerationMethod, cmd::Male, cmd::HelpIndex,
                   cmd::UsingHelp, cmd::About})
        EXPECT_TRUE(bar->IsEnabled(id)) << id;
    EXPECT_TRUE(bar->IsEnabled(cmd::ServiceAdvanced));
    EXPECT_TRUE(bar->IsEnabled(cmd::ServiceSimple));
    for (int id : {cmd::Age, cmd::Height, cmd::Weight, cmd::HelpKeyboard, cmd::HelpCommands, cmd::HelpProcedures})
        EXPECT_FALSE(bar->IsEnabled(id)) << id;
}

TEST_F(ChargenWindowTest, MenuCommandsReachTheCharacterByNumber)
{
    wxCommandEvent female(wxEVT_MENU, cmd::Female);
    window->ProcessWindowEvent(female);
    EXPECT_EQ(window->session().character.sex, 1);
    wxCommandEvent rhassi(wxEVT_MENU, cmd::FirstRace + chargen::Rhassi);
    window->ProcessWindowEvent(rhassi);
    // STR was rolled as 7, so the race command also adjusts the characteristics, here by +2.
    EXPECT_EQ(window->session().character.stat(chargen::STR), 9);

    // Queued before the Eyes command, which does not return until the dialog has closed; that is
    // why the new value can be read straight after it.
    whenShown<TTextDialog>([](TTextDialog& d) {
        auto* edit = dynamic_cast<wxTextCtrl*>(d.item(TTextDialog::kEdit));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->GetValue(), "-");
        EXPECT_EQ(d.itemText(TTextDialog::kPrompt), "Description of eyes");
        edit->SetValue("Amber");
        stelvane_test::click(d.item(wxID_OK));
    });
    window->command(cmd::Eyes);
    EXPECT_EQ(window->session().character.eyes, "Amber");
}

TEST_F(ChargenWindowTest, SaveRightAfterStartWritesCharTxtInTheCurrentFolder)
{
    const auto dir = stelvane_test::home() / "cwd";
    std::filesystem::create_directories(dir);
    // CHAR.TXT is a relative name, so the current folder decides where it lands. The old folder is
    // put back before the checks, so later tests start from there.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    window->command(cmd::Save);
    std::filesystem::current_path(before);
    // Binary mode keeps each \r\n as written; text mode could turn it into \n on Windows and break
    // both comparisons.
    std::ifstream in(dir / "CHAR.TXT", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The 46 characters are 8 for the name line, 19 for the race line, and 19 that end inside the
    // homeworld profile, ahead of its remaining digits.
    EXPECT_EQ(text.str().substr(0, 46), "Name: \r\nRace: Mixed Human\r\nHomeworld: - (A 665");
    EXPECT_NE(text.str().find("\r\n\r\nHistory:\r\n"), std::string::npos);
}

TEST_F(ChargenWindowTest, PanelShowsTheRecordInItsRegions)
{
    window->session().character.skill(130) = 2;
    window->session().side.decorations[1] = 2;
    window->panel()->Refresh();
    const wxImage image = picture(*window->panel(), "panel");
    auto colourAt = [&image](int x, int y) {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    EXPECT_EQ(colourAt(200, 300), wxColour(192, 192, 192)) << "the identity box is light grey";
    EXPECT_EQ(colourAt(60, 200), wxColour(255, 255, 255));
    // Values are blue: the homeworld profile, the characteristics.
    EXPECT_GT(stelvane_test::distinctColours(image, wxRect(92, 277, 80, 14)), 2);
    // Glyph shapes depend on the font, so search the right part of the first characteristic box
    // for one bluish pixel instead of testing a fixed point.
    bool blue = false;
    for (int x = 40; x < 62 && !blue; ++x)
        for (int y = 110; y < 126 && !blue; ++y)
            blue = colourAt(x, y).Blue() > 150 && colourAt(x, y).Red() < 100;
    EXPECT_TRUE(blue) << "the STR value is drawn in blue";
    // Skills and decorations show their rows in black.
    EXPECT_GT(stelvane_test::distinctColours(image, wxRect(230, 5, 130, 12)), 1);
    // Decoration rows are 16 high from y = 128. The first rectangle lies inside row one, the
    // second inside row two, which must be a single flat colour.
    EXPECT_GT(stelvane_test::distinctColours(image, wxRect(74, 129, 140, 14)), 1);
    EXPECT_EQ(stelvane_test::distinctColours(image, wxRect(74, 146, 140, 14)), 1) << "only one decoration is held";
}

TEST_F(ChargenWindowTest, HistoryKeepsTheNewestLineInView)
{
    for (int i = 0; i < 100; ++i)
        chargen::AddHistoryLine(window->session(), "line " + std::to_string(i));
    THistoryWindow* history = window->history();
    const int first = history->GetViewStart().y;
    EXPECT_EQ(first, 99 - history->linesPerPage() + 2);
    chargen::ClearHistory(window->session());
    EXPECT_EQ(history->GetViewStart().y, 0);
}

class ChargenChoiceTest : public ::testing::Test {
protected:
    ChargenChoiceTest() : window(new TGenMainWindow(resetDice())) { window->Show(); }
    ~ChargenChoiceTest() override
    {
        window->Destroy();
        wxTheApp->ProcessIdle();
    }
    TGenMainWindow* window;
};

TEST_F(ChargenChoiceTest, TheStripPlacesItsButtonsAndClosesOnlyThroughThem)
{
    std::vector<chargen::ChoiceItem> items = {
        {"Yes", true}, {"No", true}, {"Off", false}, {"One", true}, {"Two", true}};
    whenShown<TChoiceDialog>([this](TChoiceDialog& d) {
        EXPECT_EQ(d.GetScreenPosition(), window->GetScreenPosition() + wxPoint(0, 380));
        EXPECT_EQ(d.GetSize(), wxSize(640, 100));
        EXPECT_EQ(d.button(1)->GetRect(), wxRect(0, 16, 53, 30));
        EXPECT_EQ(d.button(5)->GetRect(), wxRect(4 * 53, 16, 53, 30));
        EXPECT_FALSE(d.button(3)->IsEnabled());
        EXPECT_EQ(d.GetDefaultItem(), d.button(2));
        // Both ways of leaving are tried before a button is clicked; had either ended the dialog,
        // ask would not return 4.
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        d.ProcessWindowEvent(escape);
        d.Close();
        EXPECT_TRUE(d.IsModal()) << "Escape and Close leave the question open";
        stelvane_test::click(d.button(4));
    });
    TChoiceDialog dialog(window, "Select one", items, 2);
    EXPECT_EQ(dialog.ask(), 4);
}

TEST_F(ChargenChoiceTest, LongQuestionsTurnPagesWithMore)
{
    std::vector<chargen::ChoiceItem> items;
    for (int i = 1; i <= 30; ++i)
        items.push_back({"Skill " + std::to_string(i), true});
    whenShown<TChoiceDialog>([](TChoiceDialog& d) {
        EXPECT_EQ(d.button(25)->GetLabel(), "More...");
        stelvane_test::click(d.button(25));
        // The dialog queues its page turn, so the new buttons do not exist until a later event.
        // Page 1 starts after 24 items, so its third button is 24 + 3 = 27.
        wxTheApp->CallAfter([&d] {
            EXPECT_EQ(d.page(), 1);
            EXPECT_EQ(d.button(3)->GetLabel(), "Skill 27");
            stelvane_test::click(d.button(3));
        });
    });
    TChoiceDialog dialog(window, "Select specialist skill", items, 0);
    EXPECT_EQ(dialog.ask(), 27);
}

TEST_F(ChargenChoiceTest, DiceDialogSetsTheResultAndClosingItFails)
{
    chargen::Session& s = window->session();
    // The cast holds because the fixture gave the window its dice from resetDice; the new faces
    // replace what is left of that script.
    auto* dice = static_cast<chargen_test::ScriptedDice*>(&s.dice());
    dice->faces = {2, 3};
    whenShown<TDiceDialog>([](TDiceDialog& d) {
        EXPECT_EQ(d.GetTitle(), "You need to roll:");
        EXPECT_EQ(d.itemText(TDiceDialog::kNormal), "Normal (2d6)");
        stelvane_test::click(d.item(TDiceDialog::kSuccess));
        // The dice show 2 + 3 = 5, yet choosing success lifts the total to the 10 that is needed.
        // Roll then returns 0, matching 10 - 10, and not the -1 of a dialog closed without OK.
        EXPECT_EQ(d.form().total(), 10);
        stelvane_test::click(d.item(TDiceDialog::kOk));
    });
    EXPECT_EQ(chargen::Roll(s, "Survival", 2, 10), 0);

    // One die showing 6 reaches the target of 4, so the -1 comes from the cancel and not from the
    // roll.
    dice->faces = {6, 1};
    whenShown<TDiceDialog>([](TDiceDialog& d) {
        EXPECT_EQ(d.itemText(TDiceDialog::kHigh), "High (d3+3)");
        d.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(chargen::Roll(s, "Skill", 1, 4), -1) << "closed without OK";
}

TEST_F(ChargenChoiceTest, DiceDialogDrawsTheDiceAndTheResult)
{
    // This test has a session of its own and never shows the dialog modally, so nothing has to be
    // queued. 5 + 6 = 11 beats 10, which calls for picture 400.
    chargen_test::ScriptedDice dice{5, 6};
    chargen_test::ScriptedAnswers answers;
    chargen::Session s(dice, answers);
    chargen::DiceForm form(s, "Survival", 2, 10);
    TDiceDialog dialog(window, form);
    const wxImage shown = stelvane_test::renderedPicture(dialog, stelvane_test::home() / "dice.png");
    const wxBitmap pass = dialog.resources().bitmap(400);
    ASSERT_TRUE(pass.IsOk());
    EXPECT_TRUE(stelvane_test::showsPicture(shown, {240, 34}, pass));
    // Die 1 shows five pips, the centre one at (46 + 108, 48) in black.
    EXPECT_EQ(wxColour(shown.GetRed(46 + 112, 52), shown.GetGreen(46 + 112, 52), shown.GetBlue(46 + 112, 52)),
              *wxBLACK);
    EXPECT_EQ(wxColour(shown.GetRed(92 + 112, 52), shown.GetGreen(92 + 112, 52), shown.GetBlue(92 + 112, 52)), *wxWHITE)
        << "a six has no centre pip";
    stelvane_test::click(dialog.item(TDiceDialog::kFailure));
    const wxImage failed = stelvane_test::renderedPicture(dialog, stelvane_test::home() / "failed.png");
    EXPECT_TRUE(stelvane_test::showsPicture(failed, {240, 34}, dialog.resources().bitmap(401)));
    EXPECT_EQ(wxColour(failed.GetRed(142, 36), failed.GetGreen(142, 36), failed.GetBlue(142, 36)),
              wxColour(128, 128, 128))
        << "the dice are greyed";
}

}  // namespace
