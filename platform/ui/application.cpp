/*
 * Gives dialog-based wx programs their common start and run sequence. The constructor sets the
 * program name, which the INI file name and the log lines depend on; OnInit() installs the
 * assertion and message handlers, and OnRun() hands over to initInstance().
 */
#include "application.h"

#include "dialog.h"
#include "message_box.h"
#include "message_sink.h"
#include "private_profile.h"
#include "recent_file_list.h"
#include "program_name.h"
#include "render.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform::ui {

StandardSettings readStandardSettings(int maxRecentFiles)
{
    const std::string ini = programName() + ".ini";
    StandardSettings s;
    // A negative count is raised to 0 first, since the cast would turn it into a huge size.
    s.recentFiles = platform::RecentFileList(ini, static_cast<std::size_t>(std::max(maxRecentFiles, 0))).files();
    s.previewPages = platform::getProfileInt("Settings", "PreviewPages", 0, ini);
    return s;
}

void installAssertLogger()
{
    wxSetAssertHandler(
        [](const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
            std::fprintf(stderr, "%s: wx assertion failed at %s:%d in %s: %s %s\n", programName().c_str(),
                         file.utf8_str().data(), line, func.utf8_str().data(), cond.utf8_str().data(),
                         msg.utf8_str().data());
        });
}

void installMessageBoxSink()
{
    platform::setMessageSink([](std::string_view text, platform::MessageButtons buttons) {
        const bool withCancel = buttons == platform::MessageButtons::OkCancel;
        const int answer = libraryMessageBox(text, (withCancel ? MB_OKCANCEL : MB_OK) | MB_ICONEXCLAMATION);
        // Any answer other than Cancel counts as Ok.
        return answer == IDCANCEL ? platform::MessageAnswer::Cancel : platform::MessageAnswer::Ok;
    });
}

DialogProgram::DialogProgram(std::string name) { setProgramName(std::move(name)); }

bool DialogProgram::OnInit()
{
    // Comes first, so that assertions during the rest of the start are logged too.
    installAssertLogger();
    SetAppName(wxString::FromUTF8(programName()));
    installMessageBoxSink();
    return true;
}

int DialogProgram::OnRun()
{
    // The base class's OnRun() is not called: the modal dialog runs its own event loop, and the
    // program ends after it with exit code 0.
    initInstance();
    return 0;
}

void DialogProgram::setDialogBkColor() { setDialogColours(wxColour(192, 192, 192), *wxBLACK); }

void DialogProgram::loadStdProfileSettings(int maxRecentFiles) { settings_ = readStandardSettings(maxRecentFiles); }

int DialogProgram::runMainDialog(Dialog& dialog)
{
    SetTopWindow(&dialog);
    if (const char* png = std::getenv(kRenderVariable); png && *png) {
        const std::string file = png;
        // The queued call runs only once ShowModal() below is handling events, which EndModal()
        // needs. The file name is copied, while the dialog may be held by reference because
        // ShowModal() keeps this function from returning. The dialog closes even if the picture
        // can't be written.
        CallAfter([&dialog, file] {
            if (!renderToPng(dialog, file))
                std::fprintf(stderr, "%s: cannot write %s\n", programName().c_str(), file.c_str());
            dialog.EndModal(wxID_CANCEL);
        });
    }
    return dialog.ShowModal();
}

}  // namespace platform::ui
