#include "aide_view.h"

#include "stelaid_doc.h"
#include "stelaid_templates.h"
#include "view_figures.h"

#include <wx/listbox.h>

#include <algorithm>

namespace stelaid {

AideView::AideView() : FormView(aideViewForm()) {}

CStelAidDoc& AideView::doc() const { return *static_cast<CStelAidDoc*>(document()); }

void AideView::onInitialUpdate() { Refresh(); }

void AideView::onUpdate(platform::ui::MdiView*, long hint, const std::any& object)
{
    if (hint != 1) {
        Refresh();
        return;
    }
    auto* list = dynamic_cast<wxListBox*>(item(119));
    const auto* text = std::any_cast<std::string>(&object);
    if (!list || !text)
        return;
    list->Insert(wxString::FromUTF8(*text), 0);
    while (list->GetCount() > unsigned(maxAnnouncements))
        list->Delete(unsigned(maxAnnouncements));
}

void AideView::Refresh()
{
    const merchant::ShipDocument& ship = doc().ship();
    const merchant::ViewTexts t = merchant::Refresh(ship);
    setItemText(113, t.shipName);
    setItemText(103, t.currentLine);
    setItemText(105, t.destinationLine);
    setItemText(104, t.cargoOnDock);
    setItemText(106, t.freightOnDock);
    setItemText(107, t.high);
    setItemText(108, t.middle);
    setItemText(109, t.low);
    setItemText(110, t.date);
    setItemText(111, t.cash);
    setItemText(112, t.spaceInHold);

    wxWindow* tank = item(120);
    wxWindow *jump = item(121), *fuel = item(117), *unrefined = item(118);
    if (tank && jump && fuel && unrefined) {
        const wxRect r = tank->GetRect();
        const merchant::Place& a = ship.current;
        const merchant::Place& b = ship.destination;
        const int32_t distance = ship.universe().DIST(a.x, a.y, a.z, b.x, b.y, b.z);
        const merchant::FuelGauge g = merchant::GaugeWidths(ship.figures, distance, r.width);
        jump->SetSize(r.x, r.y, std::max(g.jump, 0), r.height);
        const wxRect f = fuel->GetRect();
        fuel->SetSize(f.x, f.y, std::max(g.fuel, 0), f.height);
        unrefined->SetSize(f.x + std::max(g.fuel, 0), f.y, std::max(g.unrefined, 0), f.height);
    }
    if (window())
        window()->Refresh();
}

}  // namespace stelaid
