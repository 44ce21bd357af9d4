/*
 * Builds the two menu bars, one for the frame without a document and one for a document's window.
 * The File, Edit and Window menus start from shared builders, and the program's own commands are
 * added with ids that the document and the view handle. A menu passes to the bar it is appended
 * to, so the menus are made anew for each bar.
 */
#include "menus.h"

#include "command_ids.h"
#include "standard_menus.h"

#include <wx/menu.h>

namespace langtext::ui {
namespace {

using platform::ui::appendBarItems;
using platform::ui::appendCommand;

// Both bars need this menu, and a wxMenu can belong to only one bar, hence a new one per call.
wxMenu* helpMenu()
{
    auto* help = new wxMenu;
    help->Append(wxID_ABOUT, "&About Steltext...", "Display program information, version number and copyright");
    return help;
}

}  // namespace

wxMenuBar* makeMenuBarWithoutDocument()
{
    auto* bar = new wxMenuBar;
    bar->Append(platform::ui::makeFileMenu(false, true), "&File");
    auto* view = new wxMenu;
    appendBarItems(*view);
    bar->Append(view, "&View");
    bar->Append(helpMenu(), "&Help");
    return bar;
}

wxMenuBar* makeDocumentMenuBar()
{
    auto* bar = new wxMenuBar;
    bar->Append(platform::ui::makeFileMenu(true, true), "&File");

    wxMenu* edit = platform::ui::makeEditMenu();
    edit->AppendSeparator();
    // The part after the tab is the keyboard shortcut.
    appendCommand(*edit, ID_ADD_WORD, "Add &word\tCtrl+W", "Add a word from language");
    appendCommand(*edit, ID_ADD_SENTENCE, "Add &sentence", "Add a sentance");
    appendCommand(*edit, ID_ADD_PARAGRAPH, "Add p&aragraph");
    bar->Append(edit, "&Edit");

    auto* lang = new wxMenu;
    // This font is the language's and is handled by the document, while ID_VIEW_FONT below changes
    // the font of a single view.
    appendCommand(*lang, ID_LANG_FONT, "&Font...", "Set font for local display");
    bar->Append(lang, "&Lang");

    auto* view = new wxMenu;
    appendCommand(*view, ID_VIEW_ENGLISH, "&English", "View document in english");
    appendCommand(*view, ID_VIEW_ROMAN, "&Lang (Roman)", "View in language mode with roman script");
    appendCommand(*view, ID_VIEW_SCRIPT, "L&ang (Script)", "View language with script font");
    view->AppendSeparator();
    appendCommand(*view, ID_VIEW_REFRESH, "&Refresh", "Refresh display");
    appendCommand(*view, ID_VIEW_FONT, "&Font...", "Set view font");
    view->AppendSeparator();
    appendBarItems(*view);
    bar->Append(view, "&View");

    bar->Append(platform::ui::makeWindowMenu(), "&Window");
    bar->Append(helpMenu(), "&Help");
    return bar;
}

}  // namespace langtext::ui
