#pragma once

#include "application.h"
#include "command_map.h"

#include <wx/app.h>

#include <memory>
#include <string>

namespace platform::ui {

class HandOverServer;
class MdiDocManager;
class MdiFrame;

// Base of a multiple-document program: initInstance() registers the
// document template with documents() and makes the main frame; the program
// ends when that frame closes.
class MdiProgram : public wxApp {
public:
    explicit MdiProgram(std::string name);
    ~MdiProgram() override;

    bool OnInit() override;
    int OnExit() override;

    MdiDocManager& documents() { return *documents_; }
    // The program's own commands (About, ...), the last stop of a command.
    CommandMap& commands() { return commands_; }

protected:
    // The main frame, shown, or null when the program cannot start.
    virtual MdiFrame* initInstance() = 0;

    // Grey dialogs (RGB 192, 192, 192) with black text.
    void setDialogBkColor();
    // The recent-file list (of `maxRecentFiles`) and the preview page count.
    void loadStdProfileSettings(int maxRecentFiles = 4);
    const StandardSettings& standardSettings() const { return settings_; }
    // The arguments after the program's name, joined by blanks.
    std::string commandLine() const;

    // One running copy: when a copy of the program runs already, hands it
    // `file` (empty: it only comes to the front) and returns false, and the
    // program ends once initInstance() returns. Otherwise serves later starts:
    // their files open here and the main frame comes to the front.
    bool enableShellOpen(const std::string& file);
    // Registers the first template's document type with the desktop, opened
    // with this executable.
    void registerShellFileTypes();

private:
    std::unique_ptr<MdiDocManager> documents_;
    std::unique_ptr<HandOverServer> handOver_;
    bool handedOver_ = false;
    CommandMap commands_;
    StandardSettings settings_;
};

}  // namespace platform::ui
