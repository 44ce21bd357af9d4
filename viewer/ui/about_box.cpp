/*
 * Lays out the About box and animates its icon. The constructor loads the bitmaps and binds the
 * timer, and onInitDialog starts it; from then on Tick asks aboutIcon for the picture of the
 * current frame, shows it and advances the counter. That counter is a function's static, shared by
 * successive dialogs rather than held in one.
 */
#include "about_box.h"

#include "about_animation.h"

#include "icon_static.h"

namespace viewer {
namespace {

using platform::ui::ControlKind;

platform::ui::DialogTemplate aboutTemplate()
{
    return {"About StelView",
            217,
            55,
            false,
            {
                {ControlKind::Icon, CAboutDlg::ICON_ITEM, 11, 17, 20, 20, {}},
                {ControlKind::Label, platform::ui::kNoId, 40, 10, 119, 8, "StelView Version 1.6"},
                {ControlKind::Label, platform::ui::kNoId, 40, 25, 119, 8, "Written by the Stelvane suite team"},
                {ControlKind::DefaultPushButton, platform::ui::kOkButton, 176, 6, 32, 14, "OK"},
            }};
}

// 137-152: rows B and C, the rest frame, row A.
constexpr int FIRST_ICON = 137;
// Bitmap ids map to icons_ by subtracting FIRST_ICON, so this one is element 142 - 137 = 5.
constexpr int START_ICON = 142;

int& frameCounter()
{
    static int f = 0;
    return f;
}

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent)
    : Dialog(parent, aboutTemplate(), platform::ui::programResources("stelview")), timer_(this, 1)
{
    for (std::size_t k = 0; k < icons_.size(); ++k)
        icons_[k] = resources().bitmap(FIRST_ICON + static_cast<int>(k));
    iconItem(ICON_ITEM)->setIcon(START_ICON, icons_[START_ICON - FIRST_ICON]);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
}

CAboutDlg::~CAboutDlg() { timer_.Stop(); }

void CAboutDlg::onInitDialog() { timer_.Start(TICK_MS); }

void CAboutDlg::Tick()
{
    int& f = frameCounter();
    const int icon = aboutIcon(f);
    iconItem(ICON_ITEM)->setIcon(icon, icons_[static_cast<std::size_t>(icon - FIRST_ICON)]);
    // Wraps from ABOUT_TICKS - 1 to 0; f is a reference, so the step outlives this dialog.
    f = (f + 1) % ABOUT_TICKS;
}

int CAboutDlg::shownIcon() const { return iconItem(ICON_ITEM)->iconId(); }

int CAboutDlg::frame() { return frameCounter(); }

}  // namespace viewer
