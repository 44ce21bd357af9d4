#include "quick_dialogs.h"

#include "stelaid_templates.h"

#include <wx/textctrl.h>

namespace stelaid {
namespace {

void readOnly(platform::ui::Dialog& dialog, int id)
{
    if (auto* edit = dynamic_cast<wxTextCtrl*>(dialog.item(id)))
        edit->SetEditable(false);
}

}  // namespace

CQuickWordsDlg::CQuickWordsDlg(wxWindow* parent, const std::string& text)
    : Dialog(parent, quickWordsTemplate(), stelaidPictures())
{
    setItemText(124, text);
    readOnly(*this, 124);
}

CQuickNpcDlg::CQuickNpcDlg(wxWindow* parent, const merchant::QuickNpc& npc)
    : Dialog(parent, quickNpcTemplate(), stelaidPictures())
{
    setItemText(127, npc.upp);
    setItemText(128, npc.age);
    setItemText(126, npc.skills);
    for (int id : {127, 128, 126})
        readOnly(*this, id);
    onCommand(129, [this] { EndModal(wxID_CANCEL); });
}

}  // namespace stelaid
