/*
 * Finds the program's help file, reads it whole and shows it in a read-only, resizable window. The
 * window is modeless: showHelp() returns while it is still open, and the window deletes itself
 * when closed.
 */
#include "help.h"

#include "dialog_units.h"
#include "message_box.h"
#include "program_name.h"
#include "resources.h"
#include "settings_folder.h"

#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace platform::ui {
namespace {

std::optional<std::filesystem::path> findHelpFile(const std::string& name)
{
    // The executable's folder is searched first, so a file there wins over one in the data folder.
    for (const auto& dir : {executableFolder(), dataFolder()}) {
        const auto p = platform::findNoCase(dir, name);
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec))
            return p;
    }
    return std::nullopt;
}

}  // namespace

bool showHelp(wxWindow* parent)
{
    const std::string name = programName() + ".hlp";
    const auto file = findHelpFile(name);
    // With no file found the path is empty and the stream fails to open; a file that exists but
    // cannot be read ends in the same message.
    std::ifstream in(file.value_or(std::filesystem::path()), std::ios::binary);
    if (!file || !in) {
        messageBox(parent, "Cannot find the help file " + name + ".", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // 300 by 200 dialog units make 450 by 325 pixels.
    auto* window =
        new wxDialog(parent, wxID_ANY, wxString::FromUTF8(programName() + " Help"), wxDefaultPosition,
                     wxSize(unitsToPixelsX(300), unitsToPixelsY(200)), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    auto* view = new wxTextCtrl(window, wxID_ANY, wxString::FromUTF8(text.str()), wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(view, 1, wxEXPAND);
    window->SetSizer(sizer);
    // By default closing a modeless dialog only hides it, so each Help command would leave a
    // window behind.
    window->Bind(wxEVT_CLOSE_WINDOW, [window](wxCloseEvent&) { window->Destroy(); });
    window->Show();
    return true;
}

}  // namespace platform::ui
