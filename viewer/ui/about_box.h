#pragma once

#include "dialog.h"

#include <wx/timer.h>

#include <array>

namespace viewer {

// The About box, whose icon runs through its animation every 83 ms; the
// animation goes on from where the last opening left it.
class CAboutDlg : public platform::ui::Dialog {
public:
    static constexpr int ICON_ITEM = 1139;
    static constexpr int TICK_MS = 83;

    explicit CAboutDlg(wxWindow* parent);
    ~CAboutDlg() override;

    // One step of the animation, as the timer makes it.
    void Tick();
    int shownIcon() const;
    static int frame();

private:
    void onInitDialog() override;

    std::array<wxBitmap, 16> icons_;
    wxTimer timer_;
};

}  // namespace viewer
