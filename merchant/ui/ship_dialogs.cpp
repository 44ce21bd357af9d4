#include "ship_dialogs.h"

#include "data_exchange.h"
#include "stelaid_ids.h"
#include "stelaid_templates.h"

#include <wx/listbox.h>

#include <utility>

namespace stelaid {
namespace {

using platform::ui::DataExchange;

// OK closes the dialog once its values pass their checks.
void closeOnValidOk(platform::ui::Dialog& dialog)
{
    dialog.onCommand(wxID_OK, [&dialog] {
        if (dialog.updateData(true))
            dialog.EndModal(wxID_OK);
    });
}

// A count the dialog holds in 16 bits that cannot be negative.
void count16(DataExchange& dx, int id, int32_t& value)
{
    int v = value;
    dx.number(id, v);
    dx.range(id, v, 0, 32767);
    if (dx.saving() && !dx.failed())
        value = v;
}

void long32(DataExchange& dx, int id, int32_t& value)
{
    int v = value;
    dx.number(id, v);
    if (dx.saving() && !dx.failed())
        value = v;
}

wxListBox* listBox(const platform::ui::Dialog& dialog, int id) { return dynamic_cast<wxListBox*>(dialog.item(id)); }

}  // namespace

CShipStatsDlg::CShipStatsDlg(wxWindow* parent, std::string shipName, const merchant::ShipFigures& values)
    : Dialog(parent, shipStatsTemplate(), stelaidPictures()), name(std::move(shipName)), figures(values)
{
    closeOnValidOk(*this);
}

void CShipStatsDlg::onInitDialog() { updateData(false); }

void CShipStatsDlg::doDataExchange(DataExchange& dx)
{
    merchant::ShipFigures& f = figures;
    dx.text(113, name);
    long32(dx, 116, f.crewCabins);
    count16(dx, 114, f.passengerCabins);
    count16(dx, 115, f.berths);
    long32(dx, 120, f.maxFuel);
    long32(dx, 117, f.fuelPerJump1);
    long32(dx, 119, f.refiningRate);
    long32(dx, 126, f.jump);
    long32(dx, 127, f.holdSize);
    long32(dx, 123, f.shipValue);
    long32(dx, 121, f.loan);
    long32(dx, 122, f.payment);
    long32(dx, 111, f.cash);
    long32(dx, 110, f.date);
    long32(dx, 118, f.crewSalary);
    long32(dx, 124, f.monthlyCredit);
    long32(dx, 125, f.monthlyDebit);
    int scout = f.scoutShip != 0, naval = f.navalShip != 0;
    dx.check(130, scout);
    dx.check(131, naval);
    if (dx.saving() && !dx.failed()) {
        f.scoutShip = scout;
        f.navalShip = naval;
    }
}

CCrewSkillsDlg::CCrewSkillsDlg(wxWindow* parent, const merchant::ShipFigures& values)
    : Dialog(parent, crewSkillsTemplate(), stelaidPictures()), figures(values)
{
    closeOnValidOk(*this);
}

void CCrewSkillsDlg::onInitDialog() { updateData(false); }

void CCrewSkillsDlg::doDataExchange(DataExchange& dx)
{
    static constexpr int ids[merchant::skillCount] = {120, 103, 104, 105, 106, 107, 108};
    for (int s = 0; s < merchant::skillCount; ++s) {
        int v = figures.skills[std::size_t(s)];
        dx.number(ids[s], v);
        dx.range(ids[s], v, 0, 8);
        if (dx.saving() && !dx.failed())
            figures.skills[std::size_t(s)] = v;
    }
}

CDestinationDlg::CDestinationDlg(wxWindow* parent, merchant::ShipDocument& document)
    : Dialog(parent, destinationTemplate(), stelaidPictures()), list_(document)
{
    onCommand(wxID_OK, [this] { choose(); });
    onDoubleClick(101, [this] { choose(); });
}

void CDestinationDlg::onInitDialog()
{
    wxListBox* box = listBox(*this, 101);
    for (const auto& line : list_.lines())
        box->Append(wxString::FromUTF8(line.text));
}

void CDestinationDlg::choose()
{
    list_.Choose(listBox(*this, 101)->GetSelection());
    EndModal(wxID_OK);
}

CAccountsDlg::CAccountsDlg(wxWindow* parent, std::deque<std::string> lines)
    : Dialog(parent, accountsTemplate(), stelaidPictures()), lines_(std::move(lines))
{
}

void CAccountsDlg::onInitDialog()
{
    wxListBox* box = listBox(*this, 123);
    for (const std::string& line : lines_)
        box->Append(wxString::FromUTF8(line));
}

CUndeliveredDlg::CUndeliveredDlg(wxWindow* parent, const std::string& line, const std::string& cost)
    : Dialog(parent, undeliveredTemplate(), stelaidPictures())
{
    setItemText(121, line);
    setItemText(122, cost);
    onCommand(ID_DITCH, [this] { EndModal(ID_DITCH); });
}

}  // namespace stelaid
