#pragma once

#include "application.h"
#include "command_map.h"

#include <wx/app.h>

#include <memory>
#include <string>

namespace platform::ui {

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

private:
    std::unique_ptr<MdiDocManager> documents_;
    CommandMap commands_;
    StandardSettings settings_;
};

}  // namespace platform::ui
