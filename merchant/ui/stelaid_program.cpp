#include "stelaid_program.h"

#include "about_dialog.h"
#include "aide_view.h"
#include "command_line.h"
#include "mdi_doc_manager.h"
#include "mdi_frame.h"
#include "mdi_template.h"
#include "resources.h"
#include "stelaid_doc.h"
#include "stelaid_menus.h"
#include "stelaid_templates.h"

namespace stelaid {

void makeShipTemplate(platform::ui::MdiDocManager& documents)
{
    new platform::ui::MdiTemplate(
        documents, documentString, [] { return new CStelAidDoc; }, [] { return new AideView; }, makeDocumentMenu);
}

platform::ui::MdiFrame* makeMainFrame(platform::ui::MdiDocManager& documents, platform::ui::CommandMap& program)
{
    auto* frame = new platform::ui::MdiFrame(documents, appTitle, makeNoDocumentMenu());
    const platform::ui::Resources pictures = stelaidPictures();
    if (!frame->createToolbar(pictures.bitmap(2), {16, 15}, toolbarButtons()) || !frame->createStatusBar()) {
        frame->Destroy();
        return nullptr;
    }
    frame->dragAcceptFiles();
    program.on(wxID_ABOUT, [frame, pictures] {
        platform::ui::AboutDialog about(frame, pictures, 128, "About Stelvane's Aide", "Stelvane's Aide Version 1.0");
        about.ShowModal();
    });
    return frame;
}

platform::ui::MdiFrame* CStelAidApp::initInstance()
{
    setDialogBkColor();
    loadStdProfileSettings();
    makeShipTemplate(documents());
    const std::string file = merchant::StartupFile(commandLine());
    if (!enableShellOpen(file))
        return nullptr;  // the running copy opens it
    platform::ui::MdiFrame* frame = makeMainFrame(documents(), commands());
    if (!frame)
        return nullptr;
    registerShellFileTypes();
    frame->Show();
    if (!file.empty())
        documents().openDocument(file);
    return frame;
}

}  // namespace stelaid
