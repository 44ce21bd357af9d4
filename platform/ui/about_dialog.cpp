/*
 * Builds the About box from a fixed template into which the caption and version line are filled.
 * The base class makes the controls from that template, and the constructor then puts in the icon.
 */
#include "about_dialog.h"

#include "icon_static.h"

namespace platform::ui {
namespace {

DialogTemplate aboutTemplate(const std::string& caption, const std::string& versionLine)
{
    return {caption,
            217,
            55,
            false,
            {
                {ControlKind::Icon, AboutDialog::kIconItem, 11, 17, 20, 20, {}},
                {ControlKind::Label, AboutDialog::kVersionItem, 40, 10, 119, 8, versionLine},
                {ControlKind::Label, AboutDialog::kAuthorsItem, 40, 25, 119, 8, "Written by the Stelvane suite team"},
                {ControlKind::DefaultPushButton, kOkButton, 176, 6, 32, 14, "OK"},
            }};
}

}  // namespace

AboutDialog::AboutDialog(wxWindow* parent, const Resources& resources, int iconId, const std::string& caption,
                         const std::string& versionLine)
    : Dialog(parent, aboutTemplate(caption, versionLine), resources)
{
    // The template leaves the icon item empty, so this has to wait until the base constructor has
    // created the control.
    iconItem(kIconItem)->setIcon(iconId, resources.bitmap(iconId));
}

}  // namespace platform::ui
