#pragma once

#include "application.h"

#include <wx/app.h>

#include <string>

namespace platform::ui {

class SdiFrame;

// Base of a single-document program: initInstance() makes the main frame,
// and the program ends when that frame closes.
class DocumentProgram : public wxApp {
public:
    explicit DocumentProgram(std::string name);

    bool OnInit() override;

protected:
    // The main frame, shown, or null when the program cannot start.
    virtual SdiFrame* initInstance() = 0;

    // Grey dialogs (RGB 192, 192, 192) with black text.
    void setDialogBkColor();
    void loadStdProfileSettings(int maxRecentFiles = 4);
    const StandardSettings& standardSettings() const { return settings_; }

private:
    StandardSettings settings_;
};

}  // namespace platform::ui
