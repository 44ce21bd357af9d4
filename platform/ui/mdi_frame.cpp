/*
 * Runs the main window and its child frames: command routing, titles, menu bars and closing. Menu
 * and update events enter through TryBefore() of either frame class and meet in routeCommand(),
 * which tries the command maps in turn. Child frames enter themselves in children_ when built and
 * leave it when destroyed; that list feeds the titles and the Window menu. refresh() runs on idle
 * and compares a text of titles and recent files with menuState_, so the menus are rebuilt only
 * after a change. Menu bars made for templates are kept until the frame goes.
 */
#include "mdi_frame.h"

#include "mdi_doc_manager.h"
#include "mdi_document.h"
#include "mdi_template.h"
#include "mdi_view.h"
#include "print_commands.h"
#include "standard_menus.h"

#include <wx/dnd.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

namespace platform::ui {
namespace {

// Items the frame adds to menus: the recent files before Exit and the open
// windows at the end of the Window menu, each run led by a separator.
constexpr int kRecentSeparator = 0x5E10;
constexpr int kWindowSeparator = 0x5E11;
constexpr int kWindowListFirst = 0x5E20;
// Nine entries fit the ids wxID_FILE1 to wxID_FILE9 and the single-digit keys 1 to 9; window
// entries use 0x5E20 to 0x5E28.
constexpr int kListed = 9;

// The empty second value means the command has no check mark, so routeCommand() leaves the item's
// mark alone.
CommandMap::State enabledIf(bool on) { return {on, std::nullopt}; }

// Each id is looked up first because a menu may hold fewer than `count` of them, or none before
// the first fill.
void removeItems(wxMenu& menu, int first, int count, int separator)
{
    for (int id = first; id < first + count; ++id)
        if (menu.FindChildItem(id))
            menu.Destroy(id);
    if (menu.FindChildItem(separator))
        menu.Destroy(separator);
}

// Finds a menu by the id of an item in it, so the menu's title and place in the bar don't matter.
wxMenu* menuHolding(wxMenuBar& bar, int id)
{
    wxMenu* menu = nullptr;
    return bar.FindItem(id, &menu) ? menu : nullptr;
}

class FileDrop : public wxFileDropTarget {
public:
    explicit FileDrop(MdiDocManager& manager) : manager_(manager) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override
    {
        // A file that fails to open does not stop the ones after it.
        for (const wxString& file : files)
            manager_.openDocument(file.utf8_string());
        return true;
    }

private:
    MdiDocManager& manager_;
};

}  // namespace

MdiFrame::MdiFrame(MdiDocManager& manager, const std::string& title, wxMenuBar* menuBar)
    : wxMDIParentFrame(nullptr, wxID_ANY, wxString::FromUTF8(title), wxDefaultPosition, wxSize(900, 680)),
      manager_(manager),
      title_(title),
      noDocumentMenu_(menuBar)
{
    manager_.setFrame(this);
    if (menuBar)
        SetMenuBar(menuBar);
    setStandardAccelerators(*this);
    addFrameCommands();
    Bind(wxEVT_CLOSE_WINDOW, &MdiFrame::onClose, this);
    // Skip() lets wx go on with its own idle work, such as updating the toolbar.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& e) {
        refresh();
        updateKeyPanes(*this);
        e.Skip();
    });
    refresh();
}

MdiFrame::~MdiFrame()
{
    // The frame deletes the menu bar it shows; the others are kept here.
    wxMenuBar* shown = GetMenuBar();
    if (noDocumentMenu_ != shown)
        delete noDocumentMenu_;
    for (const auto& [type, bar] : documentMenus_)
        if (bar != shown)
            delete bar;
    // The base class destroys the child windows after this class's members are gone. Without
    // detach() their destructors would call removeChild() on a dead list.
    for (wxMDIChildFrame* child : children_)
        if (auto* frame = dynamic_cast<MdiChildFrame*>(child))
            frame->detach();
    // Another frame may have taken the manager's slot meanwhile; that one must stay.
    if (manager_.frame() == this)
        manager_.setFrame(nullptr);
}

bool MdiFrame::createToolbar(const wxBitmap& strip, wxSize button, const std::vector<ToolButton>& buttons)
{
    return createToolbarStrip(*this, strip, button, buttons);
}

bool MdiFrame::createStatusBar() { return createKeyStatusBar(*this); }

void MdiFrame::setMessageText(const std::string& text) { setStatusMessage(*this, text); }

// The window takes ownership of its drop target, so nothing here deletes it.
void MdiFrame::dragAcceptFiles() { SetDropTarget(new FileDrop(manager_)); }

MdiView* MdiFrame::activeView() const
{
    auto* child = dynamic_cast<MdiChildFrame*>(GetActiveChild());
    return child ? child->view() : nullptr;
}

MdiDocument* MdiFrame::activeDocument() const
{
    MdiView* view = activeView();
    return view ? view->document() : nullptr;
}

void MdiFrame::addFrameCommands()
{
    // Looked up afresh at each update. The actions below test for a document again, because
    // routeCommand() runs a menu event without asking for the state first.
    const auto withDocument = [this] { return enabledIf(activeDocument() != nullptr); };
    commands_.on(wxID_NEW, [this] { manager_.newDocument(); });
    commands_.on(wxID_OPEN, [this] { manager_.openWithDialog(); });
    commands_.on(
        kFileClose,
        [this] {
            // wx asks the document through OnSaveModified() first, and a refusal keeps it open.
            if (MdiDocument* doc = activeDocument())
                manager_.CloseDocument(doc);
        },
        withDocument);
    commands_.on(
        wxID_SAVE,
        [this] {
            if (MdiDocument* doc = activeDocument())
                doc->Save();
        },
        withDocument);
    commands_.on(
        kFileSaveAs,
        [this] {
            if (MdiDocument* doc = activeDocument())
                doc->SaveAs();
        },
        withDocument);
    commands_.on(
        wxID_PRINT, [this] { printActiveView(false); }, withDocument);
    commands_.on(
        wxID_PREVIEW, [this] { printActiveView(true); }, withDocument);
    commands_.on(wxID_PRINT_SETUP, [this] { printSetup(this); });
    commands_.on(kAppExit, [this] { Close(); });
    for (int i = 0; i < kListed; ++i)
        commands_.on(wxID_FILE1 + i, [this, i] { manager_.openRecentFile(static_cast<std::size_t>(i)); });

    // Builds the action for either bar from its getter. The bar is fetched at each run, so it may
    // be created after the commands are added; the size event makes the frame lay out the space
    // again.
    const auto toggle = [this](auto bar) {
        return [this, bar] {
            if (wxWindow* w = (this->*bar)()) {
                w->Show(!w->IsShown());
                SendSizeEvent();
            }
        };
    };
    // A bar that was never created gives a disabled, unchecked item.
    const auto shown = [this](auto bar) {
        return [this, bar] {
            wxWindow* w = (this->*bar)();
            return CommandMap::State{w != nullptr, w && w->IsShown()};
        };
    };
    using ToolBarGetter = wxToolBar* (wxFrame::*)() const;
    using StatusBarGetter = wxStatusBar* (wxFrame::*)() const;
    commands_.on(kViewToolbar, toggle(static_cast<ToolBarGetter>(&wxFrame::GetToolBar)),
                 shown(static_cast<ToolBarGetter>(&wxFrame::GetToolBar)));
    commands_.on(kViewStatusBar, toggle(static_cast<StatusBarGetter>(&wxFrame::GetStatusBar)),
                 shown(static_cast<StatusBarGetter>(&wxFrame::GetStatusBar)));

    commands_.on(
        kWindowNew,
        [this] {
            MdiDocument* doc = activeDocument();
            if (!doc || !doc->GetDocumentTemplate())
                return;
            // The template makes one more view on the same document, not a second document.
            // refresh() then numbers the titles at once instead of at the next idle.
            if (auto* view = dynamic_cast<MdiView*>(doc->GetDocumentTemplate()->CreateView(doc)))
                view->initialUpdate();
            refresh();
        },
        withDocument);
    commands_.on(
        wxID_MDI_WINDOW_CASCADE, [this] { Cascade(); }, withDocument);
    commands_.on(
        wxID_MDI_WINDOW_TILE_HORZ, [this] { Tile(); }, withDocument);
    commands_.on(
        wxID_MDI_WINDOW_ARRANGE_ICONS, [this] { ArrangeIcons(); }, withDocument);
    for (int i = 0; i < kListed; ++i)
        commands_.on(kWindowListFirst + i, [this, i] {
            // The number is a position in children_ at the time of the click, and the list may
            // have become shorter since the menu was built.
            if (static_cast<std::size_t>(i) < children_.size())
                children_[static_cast<std::size_t>(i)]->Activate();
        });
}

void MdiFrame::printActiveView(bool preview)
{
    MdiView* view = activeView();
    if (!view)
        return;
    if (preview)
        showPrintPreview(this, view->makePrintout(), view->makePrintout());
    else
        printWithDialog(this, view->makePrintout());
}

// Returns true when the event is dealt with and must go no further. Menu events run a command;
// update events only set how its item looks.
bool MdiFrame::routeCommand(wxEvent& event)
{
    const bool menu = event.GetEventType() == wxEVT_MENU;
    if (!menu && event.GetEventType() != wxEVT_UPDATE_UI)
        return false;
    // Windows ask for their own update too; only menus and toolbars take part.
    if (!menu && !dynamic_cast<wxMenu*>(event.GetEventObject()) && !dynamic_cast<wxToolBar*>(event.GetEventObject()))
        return false;
    // Brings the event's id back to the command's id; runCommand() and commandEnabled() go the
    // other way with menuItemId().
    const int id = commandId(event.GetId());
    MdiView* view = activeView();
    MdiDocument* doc = view ? view->document() : nullptr;
    // The array order is the priority: a view that handles an id hides the document's handler for
    // it. Without an active view the first two stops are null and are skipped.
    const CommandMap* stops[] = {view ? &view->commands() : nullptr, doc ? &doc->commands() : nullptr, &commands_,
                                 programCommands_};
    for (const CommandMap* stop : stops) {
        if (!stop)
            continue;
        if (menu) {
            if (stop->run(id))
                return true;
        } else if (const auto state = stop->state(id)) {
            // The first map with a state for the id decides, even when that state is disabled;
            // later maps are not asked.
            auto& update = static_cast<wxUpdateUIEvent&>(event);
            update.Enable(state->enabled);
            if (state->checked)
                update.Check(*state->checked);
            return true;
        }
    }
    // An unhandled menu event is left to wx, but an unhandled update counts as dealt with, so the
    // item stays disabled.
    if (menu)
        return false;
    static_cast<wxUpdateUIEvent&>(event).Enable(false);
    return true;
}

bool MdiFrame::runCommand(int id)
{
    wxCommandEvent event(wxEVT_MENU, menuItemId(id));
    event.SetEventObject(this);
    return routeCommand(event);
}

bool MdiFrame::commandEnabled(int id)
{
    // routeCommand() ignores updates that don't come from a menu or toolbar, so an empty menu
    // poses as the source.
    wxUpdateUIEvent event(menuItemId(id));
    wxMenu dummy;
    event.SetEventObject(&dummy);
    routeCommand(event);
    return event.GetEnabled();
}

// Called by wx before the frame's own event handlers, so the command maps come first.
bool MdiFrame::TryBefore(wxEvent& event) { return routeCommand(event) || wxMDIParentFrame::TryBefore(event); }

void MdiFrame::onClose(wxCloseEvent& event)
{
    // A close that cannot be vetoed skips the questions. Otherwise one cancelled document keeps
    // the whole program open, with no document closed yet.
    if (event.CanVeto() && !manager_.saveAllModified()) {
        event.Veto();
        return;
    }
    manager_.closeAllDocuments();
    Destroy();
}

void MdiFrame::addChild(wxMDIChildFrame* child) { children_.push_back(child); }

void MdiFrame::removeChild(wxMDIChildFrame* child) { std::erase(children_, child); }

// Adds the view's number, from 1, only when the document has several: two views of "Virada1" show
// as "Virada1:1" and "Virada1:2", a single one as "Virada1".
std::string MdiFrame::childTitle(const wxMDIChildFrame* child) const
{
    const auto* frame = dynamic_cast<const MdiChildFrame*>(child);
    MdiView* view = frame ? frame->view() : nullptr;
    MdiDocument* doc = view ? view->document() : nullptr;
    if (!doc)
        return {};
    const auto views = doc->views();
    std::string title = doc->title();
    if (views.size() > 1)
        title += ":" + std::to_string(std::find(views.begin(), views.end(), view) - views.begin() + 1);
    return title;
}

// Titles are set only when they differ, since this runs at each idle and needless changes would
// redraw the frames.
void MdiFrame::refresh()
{
    std::string state;
    for (wxMDIChildFrame* child : children_) {
        const wxString title = wxString::FromUTF8(childTitle(child));
        if (child->GetTitle() != title)
            child->SetTitle(title);
        state += title.utf8_string() + '\n';
    }
    MdiDocument* doc = activeDocument();
    const wxString title = wxString::FromUTF8(doc ? title_ + " - " + doc->title() : title_);
    if (GetTitle() != title)
        SetTitle(title);
    // Must come before the comparison below: it may make a new menu bar and clear menuState_,
    // which forces the rebuild that fills that bar.
    showMenuBar();
    // Items that nothing handles show disabled, so that their keys reach the controls.
    if (wxMenuBar* bar = GetMenuBar())
        bar->UpdateMenus();
    for (const std::string& file : manager_.recentFiles())
        state += file + '\n';
    if (state == menuState_)
        return;
    menuState_ = state;
    // Bars not on show are filled too, so that switching documents later brings up current lists.
    refreshMenuBar(noDocumentMenu_);
    for (const auto& [type, bar] : documentMenus_)
        refreshMenuBar(bar);
}

void MdiFrame::showMenuBar()
{
    wxMenuBar* wanted = noDocumentMenu_;
    if (MdiDocument* doc = activeDocument()) {
        const wxDocTemplate* type = doc->GetDocumentTemplate();
        auto it = documentMenus_.find(type);
        if (it == documentMenus_.end()) {
            const auto* t = dynamic_cast<const MdiTemplate*>(type);
            // A null bar is stored as well, so a type without a menu is asked once and its
            // documents keep the frame's own bar.
            it = documentMenus_.emplace(type, t ? t->makeMenuBar() : nullptr).first;
            menuState_.clear();
        }
        if (it->second)
            wanted = it->second;
    }
    if (wanted && wanted != GetMenuBar())
        SetMenuBar(wanted);
}

void MdiFrame::refreshMenuBar(wxMenuBar* bar)
{
    if (!bar)
        return;
    if (wxMenu* file = menuHolding(*bar, kAppExit)) {
        // The old entries go first, so repeated calls don't pile up duplicates, and an empty list
        // leaves no stray separator.
        removeItems(*file, wxID_FILE1, kListed, kRecentSeparator);
        const auto& files = manager_.recentFiles();
        const std::size_t count = std::min<std::size_t>(files.size(), kListed);
        if (count > 0) {
            std::size_t at = 0;
            // Finds Exit's position, counted after the removal. With Exit at 6 and two files, the
            // files go to 6 and 7, the separator to 8, and Exit moves to 9.
            while (at < file->GetMenuItemCount() && file->FindItemByPosition(at)->GetId() != kAppExit)
                ++at;
            for (std::size_t i = 0; i < count; ++i)
                file->Insert(at + i, wxID_FILE1 + static_cast<int>(i),
                             wxString::Format("&%zu %s", i + 1, wxString::FromUTF8(files[i])), "Open this document");
            file->Insert(at + count, new wxMenuItem(file, kRecentSeparator, "", "", wxITEM_SEPARATOR));
        }
    }
    if (wxMenu* window = menuHolding(*bar, kWindowNew)) {
        removeItems(*window, kWindowListFirst, kListed, kWindowSeparator);
        const std::size_t count = std::min<std::size_t>(children_.size(), kListed);
        if (count > 0)
            window->Append(new wxMenuItem(window, kWindowSeparator, "", "", wxITEM_SEPARATOR));
        // Position i carries id kWindowListFirst + i, which the window commands use to index
        // children_; the first entry reads like "&1 Virada1".
        for (std::size_t i = 0; i < count; ++i)
            window->Append(kWindowListFirst + static_cast<int>(i),
                           wxString::Format("&%zu %s", i + 1, wxString::FromUTF8(childTitle(children_[i]))),
                           "Activate this window");
    }
}

// `parent` must not be null: its client size is read and the child enters itself in its list. A
// null document only gives an empty title.
MdiChildFrame::MdiChildFrame(MdiDocument* document, MdiView* view, MdiFrame* parent)
    : wxDocMDIChildFrame(document, view, parent, wxID_ANY, wxString::FromUTF8(document ? document->title() : ""),
                         wxDefaultPosition, parent->GetClientSize()),
      mainFrame_(parent)
{
    mainFrame_->addChild(this);
}

MdiChildFrame::~MdiChildFrame()
{
    // Null after detach(), when the main frame is already being destroyed.
    if (mainFrame_)
        mainFrame_->removeChild(this);
}

MdiView* MdiChildFrame::view() const { return dynamic_cast<MdiView*>(GetView()); }

bool MdiChildFrame::TryBefore(wxEvent& event)
{
    // Events that start inside a child take the same road as those of the main frame; after
    // detach() only wx's own handling is left.
    return (mainFrame_ && mainFrame_->routeCommand(event)) || wxMDIChildFrame::TryBefore(event);
}

}  // namespace platform::ui
