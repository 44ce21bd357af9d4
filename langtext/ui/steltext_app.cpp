/*
 * Starts the text program: the frame and its commands are set up before a document is opened, and
 * the window shows last. Either early return hands back a null frame before that point.
 */
#include "main_frame.h"
#include "program_setup.h"

#include "mdi_doc_manager.h"
#include "mdi_program.h"

namespace langtext::ui {
namespace {

class CStelTextApp : public platform::ui::MdiProgram {
public:
    CStelTextApp() : MdiProgram("steltext") {}

protected:
    platform::ui::MdiFrame* initInstance() override
    {
        setDialogBkColor();
        loadStdProfileSettings();
        const std::string file = commandLine();
        if (!enableShellOpen(file))
            return nullptr;
        CMainFrame* frame = setUpProgram(documents(), commands());
        if (!frame)
            return nullptr;
        registerShellFileTypes();
        // An empty command line gives a new document; otherwise the whole text is opened as one
        // file.
        if (file.empty())
            documents().newDocument();
        else
            documents().openDocument(file);
        frame->dragAcceptFiles();
        frame->Show();
        return frame;
    }
};

}  // namespace
}  // namespace langtext::ui

wxIMPLEMENT_APP(langtext::ui::CStelTextApp);
