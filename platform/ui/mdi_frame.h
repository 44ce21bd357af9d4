#pragma once

#include "command_map.h"
#include "frame_bars.h"

#include <wx/docmdi.h>
#include <wx/mdi.h>

#include <map>
#include <string>
#include <vector>

class wxMenuBar;

namespace platform::ui {

class MdiDocManager;
class MdiDocument;
class MdiView;

// The main frame of a multiple-document program. Each view lives in a child
// frame shown as a tab. The frame shows the menu bar of the active
// document's template, or its own when no document is open; an optional
// toolbar and the status bar with the key indicators.
//
// A command (menu, toolbar, key) goes to the active view, then its document,
// then the frame's own commands (the framework's File, View and Window
// commands), then the program's. A command that none of them handles shows
// disabled.
class MdiFrame : public wxMDIParentFrame {
public:
    // `menuBar` (owned; may be null) is the menu without a document.
    MdiFrame(MdiDocManager& manager, const std::string& title, wxMenuBar* menuBar);
    ~MdiFrame() override;

    MdiDocManager& manager() const { return manager_; }
    const std::string& title() const { return title_; }

    bool createToolbar(const wxBitmap& strip, wxSize button, const std::vector<ToolButton>& buttons);
    bool createStatusBar();
    void setMessageText(const std::string& text);
    // Files dropped on the frame are opened.
    void dragAcceptFiles();

    CommandMap& commands() { return commands_; }
    // The program's commands, the last stop of a command's road.
    void setProgramCommands(const CommandMap* commands) { programCommands_ = commands; }

    MdiView* activeView() const;
    MdiDocument* activeDocument() const;

    // Runs the command as a menu would; false when nothing handles it.
    bool runCommand(int id);
    // Whether the command shows enabled now.
    bool commandEnabled(int id);

    // Brings titles and menus (recent files, window list) up to date; also
    // done when idle.
    void refresh();

    // Child frames call these.
    void addChild(wxMDIChildFrame* child);
    void removeChild(wxMDIChildFrame* child);
    bool routeCommand(wxEvent& event);

protected:
    bool TryBefore(wxEvent& event) override;

private:
    void addFrameCommands();
    void onClose(wxCloseEvent& event);
    void refreshMenuBar(wxMenuBar* bar);
    void printActiveView(bool preview);
    std::string childTitle(const wxMDIChildFrame* child) const;

    MdiDocManager& manager_;
    std::string title_;
    CommandMap commands_;
    const CommandMap* programCommands_ = nullptr;
    void showMenuBar();

    std::vector<wxMDIChildFrame*> children_;
    std::string menuState_;
    wxMenuBar* noDocumentMenu_ = nullptr;
    std::map<const wxDocTemplate*, wxMenuBar*> documentMenus_;
};

// A frame showing one view of a document, as a tab of the main frame.
class MdiChildFrame : public wxDocMDIChildFrame {
public:
    MdiChildFrame(MdiDocument* document, MdiView* view, MdiFrame* parent);
    ~MdiChildFrame() override;

    MdiView* view() const;
    // The main frame is going.
    void detach() { mainFrame_ = nullptr; }

protected:
    bool TryBefore(wxEvent& event) override;

private:
    MdiFrame* mainFrame_;
};

}  // namespace platform::ui
