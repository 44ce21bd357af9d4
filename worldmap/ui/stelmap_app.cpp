/*
 * Starts the program: registers the map document type, builds the main frame and opens the first
 * document. The template ties each new CStelMapDoc to a CStelMapView and the map menu, so it is
 * created before any document is requested. Returning null from initInstance reports that no main
 * frame was made.
 */
#include "about_box.h"
#include "mdi_doc_manager.h"
#include "mdi_frame.h"
#include "mdi_program.h"
#include "mdi_template.h"
#include "resources.h"
#include "stelmap_doc.h"
#include "stelmap_ids.h"
#include "stelmap_menus.h"
#include "stelmap_view.h"

namespace {

class CStelMapApp : public platform::ui::MdiProgram {
public:
    CStelMapApp() : MdiProgram("stelmap") {}

protected:
    platform::ui::MdiFrame* initInstance() override
    {
        using namespace worldmap;
        setDialogBkColor();
        loadStdProfileSettings();
        new platform::ui::MdiTemplate(
            documents(), kMapDocumentString, [] { return new CStelMapDoc; }, [] { return new CStelMapView; },
            makeMapMenu);
        const std::string file = commandLine();
        if (!enableShellOpen(file))
            return nullptr;
        auto* frame = new platform::ui::MdiFrame(documents(), kMainFrameTitle, makeNoMapMenu());
        const wxBitmap strip = platform::ui::programResources("stelmap").bitmap(IDR_MAINFRAME);
        if (!frame->createToolbar(strip, {16, 15}, toolButtons()) || !frame->createStatusBar()) {
            // A wx window is disposed of through Destroy rather than delete.
            frame->Destroy();
            return nullptr;
        }
        commands().on(wxID_ABOUT, [frame] {
            CAboutDlg about(frame);
            about.ShowModal();
        });
        registerShellFileTypes();
        frame->dragAcceptFiles();
        frame->Show();
        // With no file named on the command line, the program starts on a new map.
        if (file.empty())
            documents().newDocument();
        else
            documents().openDocument(file);
        return frame;
    }
};

}  // namespace

wxIMPLEMENT_APP(CStelMapApp);
