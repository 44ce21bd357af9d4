/*
 * Runs the generator's dialog as a program and seeds its dice from the clock, so starts within one
 * second make the same world.
 */
#include "animal_dialog.h"
#include "application.h"

#include <ctime>

namespace {

class CStelAnimApp : public platform::ui::DialogProgram {
public:
    CStelAnimApp() : DialogProgram("stelanim") {}

protected:
    void initInstance() override
    {
        setDialogBkColor();
        loadStdProfileSettings();
        CAnimalDlg dlg(static_cast<int32_t>(std::time(nullptr)));
        runMainDialog(dlg);
    }
};

}  // namespace

wxIMPLEMENT_APP(CStelAnimApp);
