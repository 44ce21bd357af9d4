/*
 * Asks for two radii, starting from the values passed in, which the caller reads back through
 * radiusX and radiusY. The limits are fixed at construction.
 */
#include "view_radius_dlg.h"

#include "data_exchange.h"

namespace viewer {
namespace {

using platform::ui::ControlKind;
using platform::ui::kNoId;

platform::ui::DialogTemplate radiusTemplate()
{
    return {"Set View Radius",
            135,
            42,
            false,
            {
                {ControlKind::Label, kNoId, 6, 6, 12, 8, "X:"},
                {ControlKind::Edit, CViewRadiusDlg::X_EDIT, 20, 4, 40, 12, {}},
                {ControlKind::Label, kNoId, 6, 23, 12, 8, "Y:"},
                {ControlKind::Edit, CViewRadiusDlg::Y_EDIT, 20, 21, 40, 12, {}},
                {ControlKind::DefaultPushButton, platform::ui::kOkButton, 66, 4, 30, 14, "OK"},
                {ControlKind::PushButton, wxID_CANCEL, 100, 4, 30, 14, "Cancel"},
            }};
}

}  // namespace

CViewRadiusDlg::CViewRadiusDlg(wxWindow* parent, int rx, int ry, int maxX, int maxY)
    : Dialog(parent, radiusTemplate(), platform::ui::programResources("stelview")),
      rx_(rx),
      ry_(ry),
      maxX_(maxX),
      maxY_(maxY)
{
}

// Runs in both directions, filling the fields and reading them. Each range check directly follows
// the number it belongs to: with maxX_ at 8, X takes 0 to 8, both ends included.
void CViewRadiusDlg::doDataExchange(platform::ui::DataExchange& dx)
{
    dx.number(X_EDIT, rx_);
    dx.range(X_EDIT, rx_, 0, maxX_);
    dx.number(Y_EDIT, ry_);
    dx.range(Y_EDIT, ry_, 0, maxY_);
}

}  // namespace viewer
