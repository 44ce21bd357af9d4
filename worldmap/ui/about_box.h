#pragma once

#include "dialog.h"

namespace worldmap {

// The About box (dialog 100): the version line and OK.
class CAboutDlg : public platform::ui::Dialog {
public:
    static constexpr int kDialogId = 100;

    explicit CAboutDlg(wxWindow* parent);
};

}  // namespace worldmap
