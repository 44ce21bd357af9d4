/*
 * Starts a single-frame wxWidgets program. The constructor records the name, and OnInit() sets up
 * logging, image formats and message boxes before it calls the derived initInstance(), which can
 * therefore use them.
 */
#include "document_program.h"

#include "dialog.h"
#include "program_name.h"
#include "sdi_frame.h"

#include <wx/image.h>

namespace platform::ui {

DocumentProgram::DocumentProgram(std::string name) { setProgramName(std::move(name)); }

bool DocumentProgram::OnInit()
{
    installAssertLogger();
    SetAppName(wxString::FromUTF8(programName()));
    wxInitAllImageHandlers();
    installMessageBoxSink();
    SdiFrame* frame = initInstance();
    // Returning false makes wxWidgets quit without entering the event loop.
    if (!frame)
        return false;
    SetTopWindow(frame);
    return true;
}

void DocumentProgram::setDialogBkColor() { setDialogColours(wxColour(192, 192, 192), *wxBLACK); }

void DocumentProgram::loadStdProfileSettings(int maxRecentFiles) { settings_ = readStandardSettings(maxRecentFiles); }

}  // namespace platform::ui
