#pragma once

#include "mdi_frame.h"

namespace langtext::ui {

// The program's main frame: the toolbar and the status bar with the key
// indicators around the documents' windows.
class CMainFrame : public platform::ui::MdiFrame {
public:
    explicit CMainFrame(platform::ui::MdiDocManager& documents);

    // Makes the bars; false when either cannot be made.
    bool Create();
};

}  // namespace langtext::ui
