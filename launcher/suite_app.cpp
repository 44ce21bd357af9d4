/*
 * Runs the launcher as a dialog program; the dialog is a local, so it lives only during
 * initInstance.
 */
#include "application.h"
#include "suite_dialog.h"

namespace {

class CSuiteApp : public platform::ui::DialogProgram {
public:
    CSuiteApp() : DialogProgram("stelsuit") {}

protected:
    void initInstance() override
    {
        loadStdProfileSettings();
        CSuiteDlg dlg;
        runMainDialog(dlg);
    }
};

}  // namespace

wxIMPLEMENT_APP(CSuiteApp);
