/*
 * Sets up the program's MDI window and ties the design document class to its view and menu.
 * registerDesignTemplate gives the document manager the factories for a document, its view and the
 * menu bar that goes with them. createMainFrame makes the frame with the smaller menu bar, then
 * adds the bars, icon, size and About command, and gives up with null if a bar fails.
 */
#include "main_frame.h"

#include "about_box.h"
#include "command_map.h"
#include "dialog_units.h"
#include "form_template.h"
#include "kpw_doc.h"
#include "kpw_view.h"
#include "mdi_doc_manager.h"
#include "mdi_frame.h"
#include "mdi_template.h"
#include "resources.h"
#include "standard_menus.h"

#include <wx/menu.h>

namespace shipdesign {

namespace {

constexpr const char* kDocumentString = "\nKpw\nKpw Document\n\n\nKpw.Document\nKpw Document";
constexpr const char* kTitle = "Kpw Windows Application";
constexpr int kToolbar = 2;
constexpr int kAppIcon = 128;

// Makes a new menu on each call, because a wxMenuBar owns the menus appended to it and one wxMenu
// cannot hang on two bars.
wxMenu* viewMenu()
{
    auto* view = new wxMenu;
    platform::ui::appendBarItems(*view);
    return view;
}

wxMenu* helpMenu()
{
    auto* help = new wxMenu;
    help->Append(wxID_ABOUT, "&About Kpw...", "Display program information, version number and copyright");
    return help;
}

// Menu 3: a design open.
wxMenuBar* designMenu()
{
    auto* bar = new wxMenuBar;
    bar->Append(platform::ui::makeFileMenu(true, true), "&File");
    bar->Append(platform::ui::makeEditMenu(), "&Edit");
    bar->Append(viewMenu(), "&View");
    bar->Append(platform::ui::makeWindowMenu(), "&Window");
    bar->Append(helpMenu(), "&Help");
    return bar;
}

// Menu 2: no design open.
wxMenuBar* noDesignMenu()
{
    auto* bar = new wxMenuBar;
    bar->Append(platform::ui::makeFileMenu(false, true), "&File");
    bar->Append(viewMenu(), "&View");
    bar->Append(helpMenu(), "&Help");
    return bar;
}

}  // namespace

void registerDesignTemplate(platform::ui::MdiDocManager& documents)
{
    // The lambdas and designMenu are passed uncalled, so no document, view or menu is made here.
    new platform::ui::MdiTemplate(
        documents, kDocumentString, [] { return new CKpwDoc; }, [] { return new CKpwView; }, designMenu);
}

platform::ui::MdiFrame* createMainFrame(platform::ui::MdiDocManager& documents,
                                        platform::ui::CommandMap& programCommands)
{
    auto* frame = new platform::ui::MdiFrame(documents, kTitle, noDesignMenu());
    const platform::ui::Resources resources = platform::ui::programResources("kpw");
    const std::vector<platform::ui::ToolButton> buttons = {
        {wxID_NEW, "New"},     {wxID_OPEN, "Open"},   {wxID_SAVE, "Save"},   {0, ""},
        {wxID_CUT, "Cut"},     {wxID_COPY, "Copy"},   {wxID_PASTE, "Paste"}, {0, ""},
        {wxID_PRINT, "Print"}, {wxID_ABOUT, "About"},
    };
    // A failure leaves before programCommands is touched, so no handler is left holding the
    // destroyed frame.
    if (!frame->createToolbar(resources.bitmap(kToolbar), wxSize(16, 15), buttons) || !frame->createStatusBar()) {
        frame->Destroy();
        return nullptr;
    }
    wxIcon icon;
    icon.CopyFromBitmap(resources.bitmap(kAppIcon));
    frame->SetIcon(icon);
    // Room for a whole form under the tabs and bars.
    const platform::ui::DialogTemplate& form = designFormTemplate();
    // The form's size is in dialog units and is converted first; the margins of 24 and 100 are
    // pixels.
    frame->SetClientSize(platform::ui::unitsToPixelsX(form.cx) + 24, platform::ui::unitsToPixelsY(form.cy) + 100);
    // The handler keeps the bare frame pointer, so it may run only while the frame exists.
    programCommands.on(wxID_ABOUT, [frame] {
        CAboutDlg about(frame);
        about.ShowModal();
    });
    frame->setProgramCommands(&programCommands);
    return frame;
}

}  // namespace shipdesign
