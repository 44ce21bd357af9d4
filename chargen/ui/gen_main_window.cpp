/*
 * Joins the menus, the two panels and the session into one frame of fixed size. A menu choice or
 * F1 arrives at command by number, goes first to the command table and, if that declines, to the
 * window's own file, help and quit actions. Changes come back the other way: the frame is the
 * session's View and passes each call to the panel or the history. The session is attached only
 * once both exist, and detached when the frame is destroyed.
 */
#include "gen_main_window.h"

#include "about_dialog.h"
#include "character_panel.h"
#include "help.h"
#include "history_window.h"
#include "panel_colours.h"
#include "program_name.h"
#include "reset.h"

#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include <filesystem>

namespace {

namespace cmd = chargen::command;

// Commands of the window itself rather than of the character.
bool ownCommand(int id)
{
    // This list must match the switch in command: an id missing here gets a greyed item, unless
    // the command table has it.
    switch (id) {
    case cmd::Open:
    case cmd::Save:
    case cmd::SaveAs:
    case cmd::Quit:
    case cmd::HelpIndex:
    case cmd::UsingHelp:
    case cmd::About: return true;
    default: return false;
    }
}

}  // namespace

// session_ is built on *dice_ and answers_, so both must be declared before it, and dice must not
// be null. Members are destroyed in reverse order, which ends the session before either of them.
TGenMainWindow::TGenMainWindow(std::unique_ptr<chargen::Dice> dice)
    : wxFrame(nullptr, wxID_ANY, "Archstelvane Character Generator", {0, 0}, {640, 480},
              wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX),
      dice_(std::move(dice)),
      answers_(this),
      session_(*dice_, answers_)
{
    SetCursor(wxCursor(wxCURSOR_CROSS));
    SetBackgroundColour(*wxWHITE);
    buildMenu();
    // Where the platform reports no caption or menu height, 20 stands in. With both at 20 the
    // client area is 440 high and the panels 339, leaving 101 for the choice strip.
    int caption = wxSystemSettings::GetMetric(wxSYS_CAPTION_Y, this);
    if (caption <= 0)
        caption = 20;
    const int menu = GetMenuBar()->GetSize().y > 0 ? GetMenuBar()->GetSize().y : 20;
    clientHeight_ = 480 - caption - menu;
    SetClientSize(640, clientHeight_);
    SetMinClientSize({640, clientHeight_});
    SetMaxClientSize({640, clientHeight_});
    const int lineHeight = LineHeight();
    panel_ = new TCharacterPanel(this, session_, clientHeight_ - 101, lineHeight);
    history_ = new THistoryWindow(this, session_, clientHeight_ - 101, lineHeight);
    // Attached after both panels are made and before the reset below, so that what the reset
    // reports can reach them.
    session_.setView(this);
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) { command(e.GetId()); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Destroy(); });
    wxAcceleratorEntry help(wxACCEL_NORMAL, WXK_F1, cmd::HelpIndex);
    SetAcceleratorTable(wxAcceleratorTable(1, &help));
    chargen::ResetCharacter(session_);
}

// Detaches first, since the session outlives this body and must not call a view whose overrides
// are gone.
TGenMainWindow::~TGenMainWindow() { session_.setView(nullptr); }

// Items are switched on or off once, at the end, so the command table must be filled by then; as a
// member it is already built. Menus pass to their parents and the bar to the frame, so nothing is
// deleted here.
void TGenMainWindow::buildMenu()
{
    auto* file = new wxMenu;
    file->Append(cmd::New, "&New");
    file->Append(cmd::Open, "&Open");
    file->Append(cmd::Save, "&Save");
    file->Append(cmd::SaveAs, "Save&As");
    file->AppendSeparator();
    file->Append(cmd::ShowAllSkills, "Show all skills");
    file->AppendSeparator();
    file->Append(cmd::Quit, "&Quit");

    auto* human = new wxMenu;
    // A race item's id is FirstRace plus the race's value, so those ids must not run into other
    // commands.
    human->Append(cmd::FirstRace + chargen::Heliani, "&Heliani");
    human->Append(cmd::FirstRace + chargen::Duraki, "&Duraki");
    human->Append(cmd::FirstRace + chargen::Quessar, "&Quessar");
    human->Append(cmd::FirstRace + chargen::MixedHuman, "&Mixed");
    auto* lupar = new wxMenu;
    lupar->Append(cmd::FirstRace + chargen::Lupar, "&Normal");
    lupar->Append(cmd::Gharrok, "Gharrok");
    auto* race = new wxMenu;
    race->Append(cmd::FirstRace + chargen::Rhassi, "&Rhassi");
    race->Append(cmd::FirstRace + chargen::Ozzith, "Ozz&ith");
    race->AppendSubMenu(human, "&Human");
    race->Append(cmd::FirstRace + chargen::Hyumian, "H&yumian");
    race->Append(cmd::FirstRace + chargen::Tvarra, "&T'varra");
    race->AppendSubMenu(lupar, "&Lupar");
    race->Append(cmd::OtherRace, "&Other");
    auto* sex = new wxMenu;
    sex->Append(cmd::Male, "&Male");
    sex->Append(cmd::Female, "Female");
    auto* homeworld = new wxMenu;
    homeworld->Append(cmd::HomeworldName, "&Name");
    homeworld->Append(cmd::SetWpp, "&Set WPP");
    homeworld->Append(cmd::RandomWpp, "&Random WPP");
    auto* background = new wxMenu;
    background->Append(cmd::Name, "&Name");
    background->AppendSubMenu(race, "&Race");
    background->AppendSubMenu(sex, "Se&x");
    background->AppendSubMenu(homeworld, "Ho&meworld");
    background->AppendSeparator();
    background->Append(cmd::CharacterUpp, "Character UPP");
    background->AppendSeparator();
    background->Append(cmd::Age, "&Age");
    background->Append(cmd::Skin, "&Skin");
    background->Append(cmd::Hair, "Ha&ir");
    background->Append(cmd::Eyes, "&Eyes");
    background->Append(cmd::Height, "&Height");
    background->Append(cmd::Weight, "&Weight");

    auto* enter = new wxMenu;
    enter->Append(cmd::GenerationMethod, "&Generation Method");
    enter->Append(cmd::College, "&College");
    enter->Append(cmd::ServiceAdvanced, "Service (&Advanced)");
    enter->Append(cmd::ServiceSimple, "&Service (Simple)");

    auto* help = new wxMenu;
    help->Append(cmd::HelpIndex, "&Index\tF1");
    help->Append(cmd::HelpKeyboard, "&Keyboard");
    help->Append(cmd::HelpCommands, "&Commands");
    help->Append(cmd::HelpProcedures, "&Procedures");
    help->Append(cmd::UsingHelp, "&Using help");
    help->AppendSeparator();
    help->Append(cmd::About, "&About...");

    auto* bar = new wxMenuBar;
    bar->Append(file, "&File");
    bar->Append(background, "&Background");
    bar->Append(enter, "Enter");
    bar->Append(help, "&Help");
    SetMenuBar(bar);
    // What has no handler is not offered.
    for (wxMenu* m : {file, background, race, human, lupar, sex, homeworld, enter, help})
        for (wxMenuItem* item : m->GetMenuItems())
            if (!item->IsSeparator() && !item->IsSubMenu())
                item->Enable(ownCommand(item->GetId()) || commands_.has(item->GetId()));
}

// The table has first say: an id it handles never reaches the switch. Ids that neither knows are
// ignored.
void TGenMainWindow::command(int id)
{
    if (commands_.run(session_, id))
        return;
    switch (id) {
    case cmd::Open: open(); break;
    case cmd::Save: save(); break;
    case cmd::SaveAs: saveAs(); break;
    case cmd::Quit: Destroy(); break;
    case cmd::HelpIndex:
    case cmd::UsingHelp: platform::ui::showHelp(this); break;
    case cmd::About: {
        platform::ui::AboutDialog about(this, platform::ui::programResources(platform::ui::programName()), 128,
                                        "About ZEB_MAIN", "Archstelvane Character Generator Version 1.0");
        about.ShowModal();
        break;
    }
    default: break;
    }
}

void TGenMainWindow::open()
{
    wxFileDialog dialog(this, "Open", {}, {}, "*.ZEB|*.ZEB", wxFD_OPEN);
    if (dialog.ShowModal() == wxID_OK)
        chargen::OpenSheetFile(session_, file_, dialog.GetPath().utf8_string());
}

void TGenMainWindow::save()
{
    if (file_.name.empty())
        saveAs();
    else
        chargen::SaveSheetFile(session_, file_);
}

void TGenMainWindow::saveAs()
{
    // The dialog opens on the present file: games/hero.zeb gives the folder games and the name
    // hero.zeb, and an empty name gives two empty strings. Cancelling leaves file_ as it is.
    const std::filesystem::path current = file_.name;
    wxFileDialog dialog(this, "Save As", wxString::FromUTF8(current.parent_path().string()),
                        wxString::FromUTF8(current.filename().string()), "*.*|*", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() == wxID_OK)
        chargen::SaveSheetFileAs(session_, file_, dialog.GetPath().utf8_string());
}

// The pointers are null until the constructor has made the windows, so a call that comes earlier
// is dropped; the two history methods do likewise.
void TGenMainWindow::redraw(chargen::Region region)
{
    if (panel_)
        panel_->redraw(region);
}

void TGenMainWindow::historyAdded()
{
    if (history_)
        history_->lineAdded();
}

void TGenMainWindow::historyCleared()
{
    if (history_)
        history_->cleared();
}
