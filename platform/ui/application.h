#pragma once

#include <wx/app.h>

#include <string>
#include <vector>

namespace platform::ui {

class Dialog;

// The framework's standard settings, kept in the program's own INI file
// ("<program>.ini" in the settings folder).
struct StandardSettings {
    std::vector<std::string> recentFiles;  // [Recent File List] File1..
    int previewPages = 0;                  // [Settings] PreviewPages
};

StandardSettings readStandardSettings(int maxRecentFiles);

// Logs wx assertions to stderr; never opens a dialog.
void installAssertLogger();

// The library's messages go to message boxes (OK, or OK and Cancel).
void installMessageBoxSink();

// Base of a program whose main window is one modal dialog: initInstance() runs
// it, and the program ends when it returns. Setting kRenderVariable makes the
// main dialog save its picture and close as soon as it is shown.
class DialogProgram : public wxApp {
public:
    explicit DialogProgram(std::string name);

    bool OnInit() override;
    int OnRun() override;

protected:
    virtual void initInstance() = 0;

    // Grey dialogs (RGB 192, 192, 192) with black text.
    void setDialogBkColor();
    void loadStdProfileSettings(int maxRecentFiles = 4);
    const StandardSettings& standardSettings() const { return settings_; }
    // Runs `dialog` modally as the main window; returns the id that ended it.
    int runMainDialog(Dialog& dialog);

private:
    StandardSettings settings_;
};

}  // namespace platform::ui
