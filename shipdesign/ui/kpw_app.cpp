#include "main_frame.h"

#include "mdi_doc_manager.h"
#include "mdi_frame.h"
#include "mdi_program.h"

namespace shipdesign {

namespace {

// KPW: one design document made at start; the command line is ignored and
// nothing is registered with the desktop.
class CKpwApp : public platform::ui::MdiProgram {
public:
    CKpwApp() : MdiProgram("kpw") {}

protected:
    platform::ui::MdiFrame* initInstance() override
    {
        setDialogBkColor();
        loadStdProfileSettings();
        registerDesignTemplate(documents());
        platform::ui::MdiFrame* frame = createMainFrame(documents(), commands());
        if (!frame) {
            return nullptr;
        }
        frame->Show();
        documents().newDocument();
        return frame;
    }
};

}  // namespace

}  // namespace shipdesign

wxIMPLEMENT_APP(shipdesign::CKpwApp);
