/*
 * Starts and ends the program and lets one running copy serve later starts. OnInit() makes the
 * document manager, then calls initInstance(), which may use enableShellOpen() to pass its file to
 * a running copy. In that case handedOver_ is set and the main loop ends as soon as it can.
 */
#include "mdi_program.h"

#include "desktop_registration.h"
#include "dialog.h"
#include "hand_over.h"
#include "mdi_doc_manager.h"
#include "mdi_frame.h"
#include "mdi_template.h"
#include "program_name.h"

#include <wx/image.h>

#include <cstdio>

namespace platform::ui {

MdiProgram::MdiProgram(std::string name) { setProgramName(std::move(name)); }

MdiProgram::~MdiProgram() = default;

bool MdiProgram::enableShellOpen(const std::string& file)
{
    if (handToRunningCopy(programName(), file)) {
        handedOver_ = true;
        return false;
    }
    // An empty string opens nothing and only brings the frame forward. The callback uses
    // documents_, so the server must not outlive it.
    handOver_ = std::make_unique<HandOverServer>(programName(), [this](const std::string& handed) {
        if (!handed.empty())
            documents_->openDocument(handed);
        if (MdiFrame* frame = documents_->frame()) {
            frame->Iconize(false);
            frame->Raise();
        }
    });
    return true;
}

void MdiProgram::registerShellFileTypes()
{
    const MdiTemplate* t = documents_->firstTemplate();
    if (!t)
        return;
    // With an error code, a failed link read gives an empty path instead of an exception.
    std::error_code ec;
    platform::DocumentType type{t->documentString().typeId,
                                t->documentString().typeName,
                                t->documentString().extension,
                                programName(),
                                documents_->frame() ? documents_->frame()->title() : programName(),
                                std::filesystem::read_symlink("/proc/self/exe", ec)};
    if (!platform::registerDocumentType(type))
        std::fprintf(stderr, "%s: cannot register the document type with the desktop\n", programName().c_str());
}

bool MdiProgram::OnInit()
{
    installAssertLogger();
    SetAppName(wxString::FromUTF8(programName()));
    wxInitAllImageHandlers();
    installMessageBoxSink();
    // Must exist before initInstance(), which registers its template through documents().
    documents_ = std::make_unique<MdiDocManager>(programName() + ".ini");
    MdiFrame* frame = initInstance();
    if (handedOver_) {
        // The main loop is not running yet, so the exit is queued for it. Returning false would
        // count as a failed start.
        CallAfter([this] { ExitMainLoop(); });
        return true;
    }
    if (!frame)
        return false;
    frame->setProgramCommands(&commands_);
    SetTopWindow(frame);
    return true;
}

int MdiProgram::OnExit()
{
    // The server goes first because its callback reaches into documents_.
    handOver_.reset();
    documents_.reset();
    return wxApp::OnExit();
}

void MdiProgram::setDialogBkColor() { setDialogColours(wxColour(192, 192, 192), *wxBLACK); }

void MdiProgram::loadStdProfileSettings(int maxRecentFiles)
{
    settings_ = readStandardSettings(maxRecentFiles);
    // A negative count becomes 0 before the cast, which would otherwise make it huge.
    documents_->setRecentFileCount(static_cast<std::size_t>(std::max(maxRecentFiles, 0)));
}

std::string MdiProgram::commandLine() const
{
    std::string line;
    // Starts at 1 to skip the program's name. Arguments "a" and "b c" give "a b c", so their
    // borders are lost.
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            line += ' ';
        line += argv[i].utf8_string();
    }
    return line;
}

}  // namespace platform::ui
