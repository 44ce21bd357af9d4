/*
 * Starts the program: initInstance loads the profile settings, creates the main frame with an .ini
 * file named after the program, and shows it.
 */
#include "main_frame.h"

#include "document_program.h"
#include "program_name.h"

namespace viewer {
namespace {

class CStelViewApp : public platform::ui::DocumentProgram {
public:
    CStelViewApp() : DocumentProgram("stelview") {}

protected:
    platform::ui::SdiFrame* initInstance() override
    {
        setDialogBkColor();
        loadStdProfileSettings();
        auto* frame = new CMainFrame;
        if (!frame->Create(platform::ui::programName() + ".ini")) {
            // The frame must go here, since the caller gets only null.
            frame->Destroy();
            return nullptr;
        }
        frame->Show();
        return frame;
    }
};

}  // namespace
}  // namespace viewer

wxIMPLEMENT_APP(viewer::CStelViewApp);
