/*
 * Describes the dialog as plain template data, one label and a default OK button, which the
 * constructor passes to the Dialog base together with the program's resources.
 */
#include "about_box.h"

namespace worldmap {

namespace {

using platform::ui::ControlKind;

platform::ui::DialogTemplate aboutTemplate()
{
    return {"About Stelmap",
            217,
            55,
            false,
            {
                {ControlKind::Label, platform::ui::kNoId, 14, 10, 140, 8, "Stelmap Application Version 1.0"},
                {ControlKind::DefaultPushButton, platform::ui::kOkButton, 176, 6, 32, 14, "OK"},
            }};
}

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent) : Dialog(parent, aboutTemplate(), platform::ui::programResources("stelmap")) {}

}  // namespace worldmap
