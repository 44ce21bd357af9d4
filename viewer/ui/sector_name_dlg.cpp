/*
 * Asks for a sector or subsector name: the kind picks the texts, and name_ carries the old name in
 * and the edited one out.
 */
#include "sector_name_dlg.h"

#include "data_exchange.h"

#include <wx/textctrl.h>

namespace viewer {
namespace {

using platform::ui::ControlKind;

platform::ui::DialogTemplate nameTemplate(NameKind kind)
{
    const bool sector = kind == NameKind::Sector;
    return {sector ? "Sector" : "Subsector",
            174,
            50,
            false,
            {
                {ControlKind::Label, platform::ui::kNoId, 6, 3, 104, 8,
                 sector ? "Enter new Sector Name:" : "Enter new Subsector Name:"},
                {ControlKind::Edit, CSectorNameDlg::NAME_EDIT, 6, 16, 104, 12, {}},
                {ControlKind::DefaultPushButton, platform::ui::kOkButton, 118, 4, 50, 14, "OK"},
                {ControlKind::PushButton, wxID_CANCEL, 118, 26, 50, 14, "Cancel"},
            }};
}

}  // namespace

CSectorNameDlg::CSectorNameDlg(wxWindow* parent, NameKind kind, std::string name)
    : Dialog(parent, nameTemplate(kind), platform::ui::programResources("stelview")), name_(std::move(name))
{
    // The limit applies to what the user types; if the control is not a wxTextCtrl, it is not set.
    if (auto* edit = dynamic_cast<wxTextCtrl*>(item(NAME_EDIT)))
        edit->SetMaxLength(NAME_LENGTH);
}

// One exchange serves both directions, filling the edit from name_ and reading it back.
void CSectorNameDlg::doDataExchange(platform::ui::DataExchange& dx) { dx.text(NAME_EDIT, name_); }

}  // namespace viewer
