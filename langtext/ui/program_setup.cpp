/*
 * Assembles the program: script font, document template, main frame and About command, in that
 * order. The frame is returned only once its bars exist.
 */
#include "program_setup.h"

#include "about_dialog.h"
#include "main_frame.h"
#include "mdi_doc_manager.h"
#include "mdi_template.h"
#include "menus.h"
#include "resources.h"
#include "script_font.h"
#include "stel_text_doc.h"
#include "stel_text_view.h"

namespace langtext::ui {
namespace {

constexpr int APP_ICON = 128;

}  // namespace

CMainFrame* setUpProgram(platform::ui::MdiDocManager& documents, platform::ui::CommandMap& programCommands)
{
    // Comes before a document can be made, because a document creates its script font in its
    // constructor. A false result does not stop the start.
    loadScriptFont();
    new platform::ui::MdiTemplate(
        documents, DOCUMENT_STRING, [] { return new CStelTextDoc; }, [] { return new CStelTextView; },
        makeDocumentMenuBar);
    auto* frame = new CMainFrame(documents);
    if (!frame->Create()) {
        frame->Destroy();
        return nullptr;
    }
    // The handler keeps the frame pointer, so the frame must outlive it.
    programCommands.on(wxID_ABOUT, [frame] {
        platform::ui::AboutDialog about(frame, platform::ui::programResources("steltext"), APP_ICON, "About Steltext",
                                        "Steltext Application Version 1.0");
        about.ShowModal();
    });
    return frame;
}

}  // namespace langtext::ui
