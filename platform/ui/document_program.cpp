#include "document_program.h"

#include "dialog.h"
#include "message_box.h"
#include "message_sink.h"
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
    platform::setMessageSink([](std::string_view text, platform::MessageButtons buttons) {
        const bool withCancel = buttons == platform::MessageButtons::OkCancel;
        const int answer = messageBox(nullptr, text, (withCancel ? MB_OKCANCEL : MB_OK) | MB_ICONEXCLAMATION);
        return answer == IDCANCEL ? platform::MessageAnswer::Cancel : platform::MessageAnswer::Ok;
    });
    SdiFrame* frame = initInstance();
    if (!frame)
        return false;
    SetTopWindow(frame);
    return true;
}

void DocumentProgram::setDialogBkColor() { setDialogColours(wxColour(192, 192, 192), *wxBLACK); }

void DocumentProgram::loadStdProfileSettings(int maxRecentFiles) { settings_ = readStandardSettings(maxRecentFiles); }

}  // namespace platform::ui
