/*
 * Builds the main window, which starts with the menu bar for no open document. The bars and icon
 * come from Create rather than the constructor, so that a failure can be returned to the caller.
 */
#include "main_frame.h"

#include "menus.h"
#include "resources.h"

#include <wx/icon.h>

namespace langtext::ui {

CMainFrame::CMainFrame(platform::ui::MdiDocManager& documents)
    : MdiFrame(documents, "Steltext Windows Application", makeMenuBarWithoutDocument())
{
}

bool CMainFrame::Create()
{
    const std::vector<platform::ui::ToolButton> buttons = {
        {wxID_NEW, "Create a new document"},
        {wxID_OPEN, "Open an existing document"},
        {wxID_SAVE, "Save the active document"},
        {},
        {wxID_CUT, "Cut the selection and put it on the Clipboard"},
        {wxID_COPY, "Copy the selection and put it on the Clipboard"},
        {wxID_PASTE, "Insert Clipboard contents"},
        {},
        {wxID_PRINT, "Print the active document"},
        {wxID_ABOUT, "Display program information, version number and copyright"},
    };
    const platform::ui::Resources pictures = platform::ui::programResources("steltext");
    wxIcon icon;
    icon.CopyFromBitmap(pictures.bitmap(128));
    SetIcon(icon);
    // The toolbar comes first, and the status bar is not attempted when it fails.
    return createToolbar(pictures.bitmap(2), wxSize(16, 15), buttons) && createStatusBar();
}

}  // namespace langtext::ui
