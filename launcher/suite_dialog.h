#pragma once

#include "dialog.h"

// The launcher's main dialog: the title picture with fourteen picture buttons.
class CSuiteDlg : public platform::ui::Dialog {
public:
    static constexpr int kBackgroundBitmap = 129;
    static constexpr int kAppIcon = 128;
    static constexpr int kAboutCommand = 16;

    CSuiteDlg();

protected:
    void onInitDialog() override;
    bool onSysCommand(int id) override;
};
