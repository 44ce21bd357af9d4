/*
 * Starts the dice roller: dialog colour and profile settings come first, then CDiceDlg runs as the
 * main dialog.
 */
#include "application.h"
#include "dice_dialog.h"

namespace {

class CDiceApp : public platform::ui::DialogProgram {
public:
    CDiceApp() : DialogProgram("steldice") {}

protected:
    void initInstance() override
    {
        setDialogBkColor();
        loadStdProfileSettings();
        CDiceDlg dlg;
        runMainDialog(dlg);
    }
};

}  // namespace

wxIMPLEMENT_APP(CDiceApp);
