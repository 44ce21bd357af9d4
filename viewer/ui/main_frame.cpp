/*
 * Builds the window around the map view and routes its menu and toolbar commands. Create must run
 * after the constructor: it makes the menu, the toolbar and the status bar first, then hands the
 * document and a maker for the view to the base frame. One handler receives all menu events,
 * passes the view commands on to the view, deals with the About box and the two bars itself and
 * leaves the rest to the base class. Command numbers go through toWxId on the way into the menus
 * and buttons and back through fromWxId in the handler.
 */
#include "main_frame.h"

#include "about_box.h"
#include "command_ids.h"
#include "stel_doc.h"
#include "stel_view.h"
#include "wx_ids.h"

#include "resources.h"
#include "standard_menus.h"

#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

namespace viewer {
namespace {

// The Toolbar and Status Bar items (59392 and 59393), below wx's last id.
constexpr int ID_VIEW_TOOLBAR = 59392 - 2 * WX_ID_SHIFT;
constexpr int ID_VIEW_STATUS_BAR = 59393 - 2 * WX_ID_SHIFT;

// The keys in the Edit menu's texts are labels only, not accelerators.
wxMenuBar* makeMenuBar()
{
    // None of these objects is deleted here: each menu belongs to the bar once appended, and the
    // bar to the frame after SetMenuBar.
    auto* file = new wxMenu;
    file->Append(wxID_PRINT, "&Print...\tCtrl+P");
    file->Append(wxID_PREVIEW, "Print Pre&view");
    file->Append(wxID_PRINT_SETUP, "P&rint Setup...");
    file->AppendSeparator();
    file->Append(platform::ui::kAppExit, "E&xit");
    auto* edit = new wxMenu;
    edit->Append(toWxId(CMD_VIEW_LEFT), "&Left    Ctrl+H", "Move View Left");
    edit->Append(toWxId(CMD_VIEW_RIGHT), "&Right    Ctrl+L");
    edit->Append(toWxId(CMD_VIEW_UP), "&Up    Ctrl+K", "Move View Down");
    edit->Append(toWxId(CMD_VIEW_DOWN), "&Down    Ctrl+J");
    edit->AppendSeparator();
    edit->Append(toWxId(CMD_VIEW_GOTO), "&Goto", "Goto point");
    auto* view = new wxMenu;
    view->AppendCheckItem(ID_VIEW_TOOLBAR, "&Toolbar");
    view->AppendCheckItem(ID_VIEW_STATUS_BAR, "&Status Bar");
    auto* help = new wxMenu;
    help->Append(wxID_ABOUT, "&About Stelview...");
    auto* bar = new wxMenuBar;
    bar->Append(file, "&File");
    bar->Append(edit, "&Edit");
    bar->Append(view, "&View");
    bar->Append(help, "&Help");
    return bar;
}

}  // namespace

CMainFrame::CMainFrame() : SdiFrame(std::string("Untitled - ") + TITLE)
{
    // Bound without an id, so every menu event of the frame comes here first; the second binding
    // takes just the two bar items, whose ids are neighbours and form the range.
    Bind(wxEVT_MENU, &CMainFrame::onCommand, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::onUpdateBars, this, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR);
}

bool CMainFrame::Create(const std::string& iniFile)
{
    SetMenuBar(makeMenuBar());
    platform::ui::setStandardAccelerators(*this);
    const platform::ui::Resources resources = platform::ui::programResources("stelview");
    wxIcon icon;
    icon.CopyFromBitmap(resources.bitmap(128));
    SetIcon(icon);
    const std::vector<platform::ui::ToolButton> buttons = {
        {toWxId(CMD_VIEW_LEFT), "Move View Left"},
        {toWxId(CMD_VIEW_DOWN), ""},
        {toWxId(CMD_VIEW_UP), "Move View Down"},
        {toWxId(CMD_VIEW_RIGHT), ""},
        {0, ""},
        {wxID_PRINT, "Print"},
        {wxID_ABOUT, "About"},
    };
    if (!createToolbar(resources.bitmap(2), wxSize(16, 15), buttons) || !createStatusBar())
        return false;
    auto document = std::make_unique<CStelDoc>(iniFile);
    // Taken before the move below. The document keeps its address when the unique_ptr is moved, so
    // the view can hold on to this reference.
    CStelDoc& doc = *document;
    return start(std::move(document),
                 [&doc, iniFile](wxWindow* parent) { return new CStelView(parent, doc, iniFile); });
}

// Null when there is no view window or it is of another type, so callers test the result.
CStelView* CMainFrame::view() const { return dynamic_cast<CStelView*>(viewWindow()); }
CStelDoc* CMainFrame::stelDoc() const { return static_cast<CStelDoc*>(document()); }

void CMainFrame::onCommand(wxCommandEvent& event)
{
    const int id = fromWxId(event.GetId());
    // Relies on the view commands being numbered without foreign ids between CMD_VIEW_LEFT and
    // CMD_VIEW_RADIUS. With no view the id falls through to the switch and is skipped.
    if (id >= CMD_VIEW_LEFT && id <= CMD_VIEW_RADIUS && view()) {
        view()->RunCommand(id);
        return;
    }
    switch (id) {
    case wxID_ABOUT: {
        CAboutDlg about(this);
        about.ShowModal();
        return;
    }
    case ID_VIEW_TOOLBAR:
        if (wxToolBar* bar = GetToolBar())
            bar->Show(!bar->IsShown());
        // Showing or hiding a bar does not lay out the frame again; the size event does, so the
        // view takes or gives up the space.
        SendSizeEvent();
        return;
    case ID_VIEW_STATUS_BAR:
        if (wxStatusBar* bar = GetStatusBar())
            bar->Show(!bar->IsShown());
        SendSizeEvent();
        return;
    // Without Skip the catch-all binding would swallow commands such as Exit and Print before
    // another handler sees them.
    default: event.Skip(); return;
    }
}

void CMainFrame::onUpdateBars(wxUpdateUIEvent& event)
{
    wxWindow* bar = event.GetId() == ID_VIEW_TOOLBAR ? static_cast<wxWindow*>(GetToolBar())
                                                     : static_cast<wxWindow*>(GetStatusBar());
    event.Check(bar && bar->IsShown());
}

}  // namespace viewer
