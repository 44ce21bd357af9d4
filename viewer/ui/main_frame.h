#pragma once

#include "sdi_frame.h"

#include <string>

namespace viewer {

class CStelDoc;
class CStelView;

// The viewer's main frame: menu, toolbar and status bar around the view.
class CMainFrame : public platform::ui::SdiFrame {
public:
    static constexpr const char* TITLE = "Stelview Windows Application";

    CMainFrame();

    // Makes the bars, the document and the view and starts a new document;
    // false when a bar cannot be made.
    bool Create(const std::string& iniFile);

    CStelView* view() const;
    CStelDoc* stelDoc() const;

private:
    void onCommand(wxCommandEvent& event);
    void onUpdateBars(wxUpdateUIEvent& event);
};

}  // namespace viewer
