#include "cargo_list_dlg.h"

#include "stelaid_templates.h"

#include <wx/listbox.h>

namespace stelaid {
namespace {

wxListBox& listBox(const platform::ui::Dialog& dialog) { return *dynamic_cast<wxListBox*>(dialog.item(103)); }

}  // namespace

CCargoListDlg::CCargoListDlg(wxWindow* parent, merchant::ShipDocument& document, merchant::ListMode mode)
    : Dialog(parent, cargoListTemplate(), stelaidPictures()), list_(document, mode)
{
    SetTitle(wxString::FromUTF8(list_.Caption()));
    setItemText(wxID_OK, list_.ButtonText());
    setItemText(102, list_.Location());
    onCommand(wxID_OK, [this] { ProcessSelection(); });
    onDoubleClick(103, [this] { ProcessSelection(); });
    onChange(103, [this] { UpdateTotals(); });
    onCommand(114, [this] {
        list_.SelectAll();
        fill();
        UpdateTotals();
    });
}

void CCargoListDlg::onInitDialog()
{
    fill();
    UpdateTotals();
}

void CCargoListDlg::fill()
{
    wxListBox& box = listBox(*this);
    box.Clear();
    for (const auto& line : list_.lines()) {
        const int at = box.Append(wxString::FromUTF8(line.text));
        if (line.selected)
            box.SetSelection(at);
    }
}

void CCargoListDlg::readSelection()
{
    const wxListBox& box = listBox(*this);
    for (std::size_t i = 0; i < list_.lines().size(); ++i)
        list_.Select(i, box.IsSelected(int(i)));
}

void CCargoListDlg::UpdateTotals()
{
    readSelection();
    const merchant::CargoList::Totals t = list_.UpdateTotals();
    setItemText(115, merchant::figureText(t.selectedTons));
    setItemText(116, merchant::figureText(t.selectedValue));
    setItemText(117, merchant::figureText(t.availableTons));
    setItemText(118, merchant::figureText(t.cash));
}

void CCargoListDlg::ProcessSelection()
{
    readSelection();
    list_.ProcessSelection();
    fill();
    UpdateTotals();
}

}  // namespace stelaid
