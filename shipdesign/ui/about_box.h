#pragma once

#include "dialog.h"

namespace shipdesign {

// About Kpw (dialog 100): the icon, the version line and OK.
class CAboutDlg : public platform::ui::Dialog {
public:
    explicit CAboutDlg(wxWindow* parent);
};

}  // namespace shipdesign
