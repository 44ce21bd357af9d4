/*
 * Builds the About dialog from a fixed template of an icon, a version line and an OK button, and
 * then fills in the icon.
 */
#include "about_box.h"

#include "icon_static.h"

namespace shipdesign {

namespace {

constexpr int kIconItem = 1000;
constexpr int kAppIcon = 128;

platform::ui::DialogTemplate aboutTemplate()
{
    using platform::ui::ControlKind;
    return {"About Kpw",
            217,
            55,
            false,
            {
                {ControlKind::Icon, kIconItem, 11, 17, 20, 20, {}},
                {ControlKind::Label, platform::ui::kNoId, 40, 25, 119, 8, "Kpw Application Version 1.0"},
                {ControlKind::DefaultPushButton, platform::ui::kOkButton, 176, 6, 32, 14, "OK"},
            }};
}

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent) : Dialog(parent, aboutTemplate(), platform::ui::programResources("kpw"))
{
    // The template only reserves the icon's place. The picture can be set once the base class has
    // created the controls.
    iconItem(kIconItem)->setIcon(kAppIcon, resources().bitmap(kAppIcon));
}

}  // namespace shipdesign
