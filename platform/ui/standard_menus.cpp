/*
 * Builds the standard menus and adds items to menus a program already has. Each make function
 * returns a new menu, which is the caller's until a menu bar or parent menu takes it. In an item's
 * text, & marks the mnemonic letter and the part after the tab is its shortcut key; the last
 * argument is the help text a frame can show in its status bar.
 */
#include "standard_menus.h"

#include "command_map.h"

#include <wx/menu.h>

namespace platform::ui {

// Print and Print Preview need both flags. With printing alone, Print Setup stands by itself
// between two separators; with neither flag, New, Open and Exit remain.
wxMenu* makeFileMenu(bool withDocument, bool withPrinting)
{
    auto* m = new wxMenu;
    m->Append(wxID_NEW, "&New\tCtrl+N", "Create a new document");
    m->Append(wxID_OPEN, "&Open...\tCtrl+O", "Open an existing document");
    if (withDocument) {
        m->Append(kFileClose, "&Close", "Close the active document");
        m->Append(wxID_SAVE, "&Save\tCtrl+S", "Save the active document");
        m->Append(kFileSaveAs, "Save &As...", "Save the active document with a new name");
    }
    if (withPrinting) {
        m->AppendSeparator();
        if (withDocument) {
            m->Append(wxID_PRINT, "&Print...\tCtrl+P", "Print the active document");
            m->Append(wxID_PREVIEW, "Print Pre&view", "Display full pages");
        }
        m->Append(wxID_PRINT_SETUP, "P&rint Setup...", "Change the printer and printing options");
    }
    m->AppendSeparator();
    // A frame has to handle this id itself, as SdiFrame::onCommand() does by closing.
    m->Append(kAppExit, "E&xit", "Quit the application; prompts to save documents");
    return m;
}

wxMenu* makeEditMenu()
{
    auto* m = new wxMenu;
    m->Append(wxID_UNDO, "&Undo\tCtrl+Z", "Undo the last action");
    m->AppendSeparator();
    m->Append(wxID_CUT, "Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard");
    m->Append(wxID_COPY, "&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard");
    m->Append(wxID_PASTE, "&Paste\tCtrl+V", "Insert Clipboard contents");
    return m;
}

void appendCommand(wxMenu& menu, int id, const char* text, const char* prompt)
{
    // Finding the item again, to enable or tick it, takes the id as mapped by menuItemId().
    menu.Append(menuItemId(id), wxString::FromUTF8(text), wxString::FromUTF8(prompt));
}

void appendBarItems(wxMenu& view)
{
    // Both items start unticked, so the program has to set the ticks to match the bars it shows.
    view.AppendCheckItem(kViewToolbar, "&Toolbar", "Show or hide the toolbar");
    view.AppendCheckItem(kViewStatusBar, "&Status Bar", "Show or hide the status bar");
}

wxMenu* makeWindowMenu()
{
    auto* m = new wxMenu;
    m->Append(kWindowNew, "&New Window", "Open another window for the active document");
    m->Append(wxID_MDI_WINDOW_CASCADE, "&Cascade", "Arrange windows so they overlap");
    m->Append(wxID_MDI_WINDOW_TILE_HORZ, "&Tile", "Arrange windows as non-overlapping tiles");
    m->Append(wxID_MDI_WINDOW_ARRANGE_ICONS, "&Arrange Icons", "Arrange icons at the bottom of the window");
    return m;
}

}  // namespace platform::ui
