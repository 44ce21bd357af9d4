#include "stelaid_menus.h"

#include "stelaid_ids.h"
#include "standard_menus.h"

#include <wx/menu.h>

namespace stelaid {
namespace {

using platform::ui::appendCommand;

wxMenu* helpMenu()
{
    auto* help = new wxMenu;
    help->Append(wxID_ABOUT, "&About STELAID...", "Display program information, version number and copyright");
    return help;
}

wxMenu* barsMenu()
{
    auto* view = new wxMenu;
    platform::ui::appendBarItems(*view);
    return view;
}

}  // namespace

wxMenuBar* makeDocumentMenu()
{
    auto* bar = new wxMenuBar;
    bar->Append(platform::ui::makeFileMenu(true, false), "&File");

    auto* edit = new wxMenu;
    appendCommand(*edit, ID_EDIT_DESTINATION, "Set &Destination...", "Select next destination");
    appendCommand(*edit, ID_EDIT_JUMP, "&Jump", "Jump to Destination");
    appendCommand(*edit, ID_EDIT_NEXTDAY, "&Next day", "Skip to next day");
    appendCommand(*edit, ID_EDIT_BUYFUEL, "Buy &Fuel", "Tank up on fuel");
    appendCommand(*edit, ID_EDIT_MAINTENANCE, "Buy &Annual Maintenance", "Pay for starship's annual maintenance.");
    bar->Append(edit, "&Edit");

    auto* admin = new wxMenu;
    appendCommand(*admin, ID_ADMIN_SHIPSTATS, "&Ship Stats...", "Ship Constants");
    appendCommand(*admin, ID_ADMIN_SHIPVALUES, "Ship &Values...", "Current Ship Values");
    appendCommand(*admin, ID_ADMIN_CREWSKILLS, "&Crew Skills...", "Set crew skill levels");
    appendCommand(*admin, ID_ADMIN_CLEARACCOUNTS, "Clear &Accounts");
    bar->Append(admin, "&Admin");

    auto* view = new wxMenu;
    appendCommand(*view, ID_VIEW_CARGO, "&Cargo...", "List available Cargo");
    appendCommand(*view, ID_VIEW_FREIGHT, "&Freight...", "List available freight");
    appendCommand(*view, ID_VIEW_HOLD, "&Hold...", "List contents of hold");
    appendCommand(*view, ID_VIEW_ACCOUNTS, "&Accounts...", "List Accounts");
    platform::ui::appendBarItems(*view);
    bar->Append(view, "&View");

    auto* quick = new wxMenu;
    appendCommand(*quick, ID_QUICK_WORDS, "&Words", "Generate local words");
    appendCommand(*quick, ID_QUICK_NPC, "&NPC", "Generate a quick NPC");
    appendCommand(*quick, ID_QUICK_PATRON, "&Patron", "Generate a quick Patron");
    appendCommand(*quick, ID_QUICK_URBAN, "&Urban Encounter", "Generate an Urban Encounter");
    appendCommand(*quick, ID_QUICK_WILDERNESS, "W&ilderness Encounter", "Generate a quick Wilderness encounter");
    appendCommand(*quick, ID_QUICK_SPACE, "&Space Encounter", "Generate a Space Encounter");
    bar->Append(quick, "&Quick");

    bar->Append(platform::ui::makeWindowMenu(), "&Window");
    bar->Append(helpMenu(), "&Help");
    return bar;
}

wxMenuBar* makeNoDocumentMenu()
{
    auto* bar = new wxMenuBar;
    bar->Append(platform::ui::makeFileMenu(false, false), "&File");
    bar->Append(barsMenu(), "&View");
    bar->Append(helpMenu(), "&Help");
    return bar;
}

std::vector<platform::ui::ToolButton> toolbarButtons()
{
    return {{wxID_NEW, "Create a new document"},
            {wxID_OPEN, "Open an existing document"},
            {wxID_SAVE, "Save the active document"},
            {},
            {ID_VIEW_CARGO, "List available Cargo"},
            {ID_VIEW_FREIGHT, "List available freight"},
            {ID_VIEW_HOLD, "List contents of hold"},
            {},
            {ID_VIEW_ACCOUNTS, "List Accounts"},
            {wxID_ABOUT, "Display program information, version number and copyright"},
            {},
            {ID_EDIT_DESTINATION, "Select next destination"},
            {ID_EDIT_JUMP, "Jump to Destination"},
            {ID_EDIT_NEXTDAY, "Skip to next day"},
            {ID_EDIT_BUYFUEL, "Tank up on fuel"}};
}

}  // namespace stelaid
