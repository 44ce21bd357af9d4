/*
 * Shows a small form for a place in the map, filled from a starting position, and ties its number
 * fields to the three coordinates through one data exchange, so that the caller can read the place
 * back once the dialog has closed with OK.
 */
#include "goto_point_dlg.h"

#include "data_exchange.h"

namespace viewer {
namespace {

using platform::ui::ControlKind;
using platform::ui::kNoId;

platform::ui::DialogTemplate gotoTemplate()
{
    return {"Goto Point",
            135,
            58,
            false,
            {
                {ControlKind::Label, kNoId, 6, 6, 12, 8, "&X:"},
                {ControlKind::Edit, CGotoPointDlg::X_EDIT, 20, 4, 50, 12, {}},
                {ControlKind::Label, kNoId, 6, 23, 12, 8, "&Y:"},
                {ControlKind::Edit, CGotoPointDlg::Y_EDIT, 20, 21, 50, 12, {}},
                {ControlKind::Label, CGotoPointDlg::Z_LABEL, 6, 40, 12, 8, "&Z:"},
                {ControlKind::Edit, CGotoPointDlg::Z_EDIT, 20, 38, 50, 12, {}},
                {ControlKind::DefaultPushButton, platform::ui::kOkButton, 80, 6, 50, 14, "OK"},
                {ControlKind::PushButton, wxID_CANCEL, 80, 28, 50, 14, "Cancel"},
            }};
}

}  // namespace

CGotoPointDlg::CGotoPointDlg(wxWindow* parent, const Position& start, int dimensionality)
    : Dialog(parent, gotoTemplate(), platform::ui::programResources("stelview")),
      x_(start.x),
      y_(start.y),
      z_(start.z),
      dimensionality_(dimensionality)
{
}

void CGotoPointDlg::onInitDialog()
{
    // Any dimensionality but 3 hides the pair. They are hidden and not left out of the template
    // because doDataExchange names Z_EDIT in every case.
    if (dimensionality_ != 3) {
        item(Z_LABEL)->Hide();
        item(Z_EDIT)->Hide();
    }
}

void CGotoPointDlg::doDataExchange(platform::ui::DataExchange& dx)
{
    dx.number(X_EDIT, x_);
    dx.number(Y_EDIT, y_);
    dx.number(Z_EDIT, z_);
}

}  // namespace viewer
